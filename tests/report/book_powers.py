"""The powers of a 2021 book's plain text, "(1200)^4" and "10^(1/3)", as the .docx and the PDF
draw them: raised, with no caret and no parentheses of their own."""


def lowered(text):
    """The text with every power written on the line: "(1200)^4" as "(1200)4"."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith("^(", i):
            depth, j = 0, i + 1
            while j < len(text):
                depth += {"(": 1, ")": -1}.get(text[j], 0)
                if depth == 0:
                    break
                j += 1
            out.append(text[i + 2:j])
            i = j + 1
        elif text[i] == "^":
            i += 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)
