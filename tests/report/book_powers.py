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


def _is_number(s):
    head, _, tail = s.partition(".")
    return head.isdigit() and (tail.isdigit() or "." not in s) and head.isascii() and tail.isascii()


def _is_word(s):
    return s != "" and all(c.isalpha() or not c.isascii() for c in s)


def _is_letter(c):
    return c.isascii() and c.isalpha() or not c.isascii()


def raised(text, after):
    """A raised run as the plain text writes it: "^" and the run, in parentheses unless it is one
    optionally signed number or word that the text after it does not run on into."""
    bare = text[1:] if text[:1] in "-+\u2212" else text
    next_char = after[:1]
    plain = (_is_number(bare) and not ((next_char.isascii() and next_char.isdigit()) or next_char == ".")) or \
            (_is_word(bare) and not (next_char and _is_letter(next_char)))
    return "^" + text if plain else "^(" + text + ")"
