"""Every working of the 2021 book reproduces its printed result from its printed terms: each
"expression = value" whose expression is all numbers is evaluated and held to the value's own
precision, in the plain text, the .docx and (as the same words as the text) the PDF.

    /usr/bin/python3 tests/report/book_arithmetic_test.py build/dev/bin/glassfin-cli data/fy.txt
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

import docx
from docx.oxml.ns import qn

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from book_powers import lowered, raised  # noqa: E402

CASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "book_arithmetic_cases.jsonl")
RELATIVE_SLACK = 1e-9

SUPERSCRIPTS = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁺", "0123456789-+")
# Where a working ends: punctuation of a sentence, a comparison, a remark in full-width
# parentheses, a table's next cell. Commas and semicolons end one only outside parentheses,
# so that max(a, b) stays whole.
ALWAYS_ENDS = set("。：:≤≥<>（）\t、")
ENDS_OUTSIDE = set(",;，；")
# What a numeric working may be written with.
NUMERIC = re.compile(r"^(?:[0-9.\s+\-×·*/^()\[\]√∛,]|max|min)+$")
NUMBER = re.compile(r"\s*([-]?\d+(?:\.\d+)?)(?:×10\^\(?([-]?\d+)\)?)?")
UNIT = re.compile(r"(?:N·mm\^\(?2\)?|mm\^\(?[34]\)?|kN·m|kN/m\^2|N/m\^2|N/mm\^2|N·mm|kN/m|kN|mm|m|g)$")
NOT_FINITE = re.compile(r"(?<![A-Za-z])(?:nan|inf|infinity)(?![A-Za-z])", re.IGNORECASE)


class Unparsed(ValueError):
    pass


class Expression:
    """A numeric working read by recursive descent: + - × · / ^, √ and ∛ of what follows them,
    parentheses and brackets, max(...) and min(...), a number multiplying what it touches."""

    TOKEN = re.compile(r"\s*(\d+(?:\.\d+)?|max|min|[-+×·*/^()\[\]√∛,])")

    def __init__(self, text):
        self.tokens = []
        at = 0
        text = text.rstrip()
        while at < len(text):
            m = self.TOKEN.match(text, at)
            if not m:
                raise Unparsed(f"cannot read {text[at:]!r}")
            self.tokens.append(m.group(1))
            at = m.end()
        self.at = 0

    def value(self):
        v = self.sum()
        if self.at != len(self.tokens):
            raise Unparsed(f"left over: {''.join(self.tokens[self.at:])!r}")
        return v

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else None

    def take(self, expected=None):
        token = self.peek()
        if token is None or (expected is not None and token != expected):
            raise Unparsed(f"expected {expected or 'more'}, found {token!r}")
        self.at += 1
        return token

    def sum(self):
        v = self.product()
        while self.peek() in ("+", "-"):
            v = v + self.product() if self.take() == "+" else v - self.product()
        return v

    def product(self):
        v = self.unary()
        while True:
            token = self.peek()
            if token in ("×", "·", "*"):
                self.take()
                v *= self.unary()
            elif token == "/":
                self.take()
                v /= self.unary()
            elif token in ("(", "[", "√", "∛"):  # 12(1-ν^2): a factor written against another
                v *= self.power()
            else:
                return v

    def unary(self):
        if self.peek() in ("-", "+"):
            return -self.unary() if self.take() == "-" else self.unary()
        return self.power()

    def power(self):
        base = self.primary()
        if self.peek() == "^":
            self.take()
            return base ** self.unary()  # right-associative; binds tighter than a sign before it
        return base

    def primary(self):
        token = self.take()
        if token in ("(", "["):
            v = self.sum()
            self.take(")" if token == "(" else "]")
            return v
        if token in ("√", "∛"):
            v = self.power()
            if v < 0:
                raise Unparsed("root of a negative")
            return math.sqrt(v) if token == "√" else v ** (1 / 3)
        if token in ("max", "min"):
            self.take("(")
            values = [self.sum()]
            while self.peek() == ",":
                self.take()
                values.append(self.sum())
            self.take(")")
            return max(values) if token == "max" else min(values)
        if re.fullmatch(r"\d+(?:\.\d+)?", token):
            return float(token)
        raise Unparsed(f"unexpected {token!r}")


def subscript_comma(line, i):
    """A comma inside a symbol's subscript ("Mcr,0", "λ̄LT,0", "hr,req"): a letter before it
    and no space after it, where a list's comma is followed by a space."""
    before = line[i - 1] if i > 0 else " "
    after = line[i + 1] if i + 1 < len(line) else " "
    return before.isalpha() and not after.isspace()


def clauses(line):
    """The stretches of a line a working can lie in."""
    out, current, depth = [], "", 0
    for i, c in enumerate(line):
        depth += {"(": 1, "[": 1, ")": -1, "]": -1}.get(c, 0)
        if c == "," and subscript_comma(line, i):
            current += c
        elif c in ALWAYS_ENDS or (c in ENDS_OUTSIDE and depth <= 0):
            out.append(current)
            current, depth = "", 0
        else:
            current += c
    out.append(current)
    return [c for c in out if "=" in c]


def normalised(line):
    line = line.replace("\u2212", "-").replace("\u2009", " ").replace("\u00a0", " ")
    # Powers drawn as characters ("]²", "10⁻⁵") read as the caret ones.
    return re.sub(r"[⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁺]+", lambda m: "^(" + m.group().translate(SUPERSCRIPTS) + ")", line)


def numeric(text):
    """The working with its unit taken off, if it is all numbers; None for a symbolic one."""
    text = UNIT.sub("", text.strip()).strip()
    if text and NUMERIC.match(text) and re.search(r"\d", text):
        return text
    return None


def printed_result(text):
    """(value, half a unit of its last digit) of the number a chain ends in, or None when the
    last side is still a working."""
    m = NUMBER.match(text)
    if not m:
        return None
    rest = text[m.end():].lstrip()
    if rest[:1] and rest[:1] in "+-×·*/^":
        return None
    mantissa, exponent = m.group(1), m.group(2)
    decimals = len(mantissa.partition(".")[2])
    scale = 10.0 ** int(exponent) if exponent else 1.0
    return float(mantissa) * scale, 0.5 * 10.0 ** -decimals * scale


def check_line(line):
    """(workings checked, faults) of one line: each fault a description."""
    faults = []
    if NOT_FINITE.search(line):
        faults.append("prints a value that is not a number")
    checked = 0
    for clause in clauses(normalised(line)):
        sides = clause.split("=")
        result = printed_result(sides[-1])
        if result is None:
            continue
        value, half_unit = result
        # The first side is a name, or a working only if it is numbers from its start; the
        # sides between are whole workings.
        workings = sides[1:-1]
        first = numeric(sides[0])
        if first is not None and not re.search(r"[A-Za-z\d]$", sides[0].rstrip()[:-len(first)] or " "):
            workings.insert(0, sides[0])
        for side in workings:
            text = numeric(side)
            if text is None:
                if re.search(r"\d", side) and not re.search(r"[^\W\d_]", side.replace("max", "").replace("min", "")):
                    faults.append(f"cannot read the working {side.strip()!r}")
                continue
            try:
                got = Expression(text).value()
            except (Unparsed, ZeroDivisionError, OverflowError) as e:
                faults.append(f"cannot read the working {side.strip()!r}: {e}")
                continue
            checked += 1
            if isinstance(got, complex) or not math.isfinite(got):
                faults.append(f"{side.strip()} is not a finite number")
            elif abs(got - value) > half_unit + RELATIVE_SLACK * abs(value):
                faults.append(f"{side.strip()} = {got:.6g}, printed {sides[-1].strip()}")
    return checked, faults


def text_lines(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def docx_text(runs):
    """A paragraph's runs, its powers after "^" as the plain text writes them."""
    pieces = [(r.text, r.font.superscript is True) for r in runs if r.text]
    out = ""
    for i, (text, up) in enumerate(pieces):
        if up:
            after = "".join(t for t, _ in pieces[i + 1:])
            out += raised(text, after)
        else:
            out += text
    return out


def docx_lines(path):
    """Each paragraph, and each table row with its cells separated by tabs, in document order."""
    document = docx.Document(path)
    lines = []
    for element in document.element.body.iterchildren():
        if element.tag == qn("w:p"):
            lines.append(docx_text(docx.text.paragraph.Paragraph(element, document).runs))
        elif element.tag == qn("w:tbl"):
            for tr in element.iter(qn("w:tr")):
                cells = []
                for tc in tr.iter(qn("w:tc")):
                    cells.append("\n".join(docx_text(docx.text.paragraph.Paragraph(p, document).runs)
                                           for p in tc.iter(qn("w:p"))))
                lines.append("\t".join(cells))
    return lines


def words(text):
    return re.sub(r"[\s_]+", "", text)


# What the plain text says under a figure's caption, where the PDF and the .docx draw it.
FIGURE_NOTE = "(计算简图见 .docx/PDF 计算书)"


def pdf_body(path, title):
    """The PDF's words, page by page, without each page's footer (its title and its number)."""
    out = subprocess.run(["pdftotext", "-raw", path, "-"], capture_output=True, check=True).stdout
    pages = out.decode().split("\f")[:-1]
    body = []
    for page in pages:
        lines = page.splitlines()
        if lines and re.fullmatch(r"第\d+页共\d+页", words(lines[-1])):
            lines = lines[:-1]
            if lines and words(lines[-1]) == words(title):
                lines = lines[:-1]
        body.append(words("".join(lines)))
    return body


def pdf_faults(pdf, text):
    """Each line of the text, its powers lowered as the PDF draws them, found in the PDF's words
    in order; a page boundary may fall anywhere."""
    lines = text_lines(text)
    body = "".join(pdf_body(pdf, lines[1].partition("：")[2] or lines[0]))
    faults, at, checked = [], 0, 0
    for number, line in enumerate(lines, 1):
        line_words = words(lowered(line.replace(FIGURE_NOTE, "")))
        if not line_words:
            continue
        found = body.find(line_words, at)
        if found < 0:
            faults.append((number, line, f"not in the PDF after {body[max(at - 30, 0):at]!r}"))
            continue
        checked += 1
        at = found + len(line_words)
    return checked, faults


def write_books(cli, table, folder):
    cases = []
    with open(CASES, encoding="utf-8") as f:
        for raw in f:
            if raw.strip():
                cases.append(json.loads(raw))
    written = []
    for case in cases:
        name = case["label"]
        paths = {}
        for fmt in ("txt", "docx", "pdf"):
            paths[fmt] = os.path.join(folder, f"{name}.{fmt}")
            done = subprocess.run([cli, "report", "-", "-o", paths[fmt], "--table", table],
                                  input=json.dumps(case, ensure_ascii=False).encode(),
                                  capture_output=True)
            if done.returncode != 0 or not os.path.exists(paths[fmt]):
                sys.exit(f"{name}.{fmt} not written: {done.stderr.decode()}")
        written.append((case, paths))
    return written


# Each entry of the lists a 2021 book reads differently, in some case; the default where a
# case leaves the key out.
ENTRIES = {
    "terrain": ({"A类地区", "B类地区", "C类地区", "D类地区"}, "B类地区"),
    "finType": ({"单肋", "双肋"}, "单肋"),
    "finStyle": ({"骑缝或后置式", "平齐或突出式"}, "骑缝或后置式"),
    "support": ({"吊挂式", "落地式"}, "吊挂式"),
    "windZone": ({"墙面区", "墙角区"}, "墙面区"),
    "panelKind": ({"钢化玻璃", "浮法玻璃", "夹层玻璃", "中空玻璃"}, "钢化玻璃"),
    "panelPlyKind": ({"钢化玻璃", "浮法玻璃"}, "钢化玻璃"),
    "finKind": ({"钢化玻璃", "浮法玻璃", "夹层玻璃"}, "钢化玻璃"),
    "finPlyKind": ({"钢化玻璃", "浮法玻璃"}, "钢化玻璃"),
    "topography": ({"平坦", "山峰", "山坡", "盆地", "谷口"}, "平坦"),
}
# The design conditions, each given in some case and left out in another.
CONDITIONS = ("safetyGrade", "workingLife", "topography", "hillHeight", "hillSlope", "topoFactor",
              "windDirFactor", "clampsPerPanel", "clampsPerFin", "clampRatedLoad",
              "selfWeightPath", "sealantType", "coatedGlass", "jointWidth", "jointThickness",
              "sealantDelta", "driftLimit", "movementEdge", "faceGap", "channelGap", "bottomGap",
              "impactZone", "designOrg", "projectNumber")


def coverage_faults(cli, table):
    """What the table of cases is there to cover, as the engine computes it."""
    with open(CASES, encoding="utf-8") as f:
        cases = [json.loads(raw) for raw in f if raw.strip()]
    faults = []
    for key, (entries, default) in ENTRIES.items():
        missing = entries - {case.get(key, default) for case in cases}
        if missing:
            faults.append(f"no case has {key} {sorted(missing)}")
    for key in CONDITIONS:
        if all(key in case for case in cases) or not any(key in case for case in cases):
            faults.append(f"{key} is not both given in a case and left out in another")
    done = subprocess.run([cli, "calc", CASES, "--table", table], capture_output=True, check=True)
    values = [json.loads(line)["values"] for line in done.stdout.decode().splitlines() if line.strip()]
    governing = set()
    for v in values:
        for key in ("q_ns", "q_jgj", "q_gb"):
            if abs(v[key] - v["q_d"]) <= 1e-12 * abs(v["q_d"]) and all(
                    v[key] > v[other] for other in ("q_ns", "q_jgj", "q_gb") if other != key):
                governing.add(key)
    if governing != {"q_ns", "q_jgj", "q_gb"}:
        faults.append(f"the cases govern by {sorted(governing)} only, not by each combination")
    if not any(v["eta_h"] != 1 for v in values) or not any(v["eta_d"] != 1 for v in values):
        faults.append("no case has ηh ≠ 1 and one with ηd ≠ 1")
    return faults


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cli, table = sys.argv[1], sys.argv[2]
    failures = [("cases", "-", 0, "", fault) for fault in coverage_faults(cli, table)]
    counts = {"txt": 0, "docx": 0, "pdf": 0}
    with tempfile.TemporaryDirectory() as folder:
        for case, paths in write_books(cli, table, folder):
            name = case["label"]
            workings = {}
            for fmt, lines in (("txt", text_lines(paths["txt"])), ("docx", docx_lines(paths["docx"]))):
                workings[fmt] = []
                for number, line in enumerate(lines, 1):
                    checked, faults = check_line(line)
                    counts[fmt] += checked
                    if checked:
                        workings[fmt].append(line)
                    failures += [(name, fmt, number, line, fault) for fault in faults]
            if workings["docx"] != workings["txt"]:
                only = [line for line in workings["txt"] if line not in workings["docx"]][:1] or \
                       [line for line in workings["docx"] if line not in workings["txt"]][:1]
                failures.append((name, "docx", 0, only[0] if only else "",
                                 "the .docx's workings are not the text's"))
            checked, faults = pdf_faults(paths["pdf"], paths["txt"])
            counts["pdf"] += checked
            failures += [(name, "pdf", number, line, fault) for number, line, fault in faults]
    for name, fmt, number, line, fault in failures:
        print(f"FAIL {name}.{fmt}:{number}: {fault}\n    {line.strip()}")
    print(f"checked: {counts['txt']} workings in the text, {counts['docx']} in the .docx, "
          f"{counts['pdf']} text lines found in the PDF; {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
