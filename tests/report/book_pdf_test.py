"""The PDF books glassfin writes itself, read by poppler (pdftotext, pdffonts, pdfinfo, pdftoppm)
and qpdf, against the same book's plain text and .docx (python-docx, LibreOffice)."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import docx

from book_powers import lowered

WRITER = sys.argv.pop(1)
CLI = sys.argv.pop(1)

# The 2003 report through glassfin-cli: complete, with every special a document must escape,
# and stopped by a rule (the text typed until the stop).
REPORTS_2003 = {
    "report2003": {"projectName": "某大厦", "Lbxz": "250"},
    "report2003_specials": {"projectName": "A&B <\"工程\"> 'x' ]]> \u0001\tend", "Lbxz": 250},
    "report2003_stopped": {"a": "0", "Lbxz": "250"},
}
BOOK_2021_CASE = {"projectName": "滨江大厦", "basis": "2021", "windZone": "墙角区", "support": "落地式",
                  "Lbxz": 260}


def run(*args, data=None):
    done = subprocess.run(list(args), input=data, capture_output=True)
    return done.returncode, done.stdout, done.stderr.decode()


def cli_report(case, out, *options):
    return run(CLI, "report", "-", "-o", out, *options, data=json.dumps(case).encode())


def words(text):
    """The text without its blanks, nor the underscores of the lines to sign on."""
    return re.sub(r"[\s_]+", "", text)


# What the plain text says under a figure's caption, where the PDF and the .docx draw it.
FIGURE_NOTE = "(计算简图见 .docx/PDF 计算书)"


def without_contents(body, text):
    """The words without 目录, which runs from its title to the first heading itself, the
    heading's second appearance: the plain text has no pages to list."""
    at = body.find("目录")
    headings = [line for line in text.splitlines() if re.match(r"[一二三四五六七八九十]+、", line)]
    if at < 0 or not headings:
        return body
    first = words(headings[0])
    end = body.find(first, body.find(first, at) + len(first))
    return body[:at] + body[end:] if end >= 0 else body


def pdf_pages(path):
    """The text of each page in the order it is drawn."""
    code, out, err = run("pdftotext", "-raw", path, "-")
    assert code == 0, err
    return out.decode().split("\f")[:-1]


def pdf_info(path):
    code, out, err = run("pdfinfo", path)
    assert code == 0, err
    return dict(line.split(":", 1) for line in out.decode().splitlines() if ":" in line)


def page_count(path):
    return int(pdf_info(path)["Pages"])


def outline(path):
    """(level, title) of every bookmark, depth first."""
    code, out, err = run("qpdf", "--json=2", "--json-key=outlines", path)
    assert code == 0, err

    def walk(items, level):
        for item in items:
            yield level, item["title"]
            yield from walk(item["kids"], level + 1)
    return list(walk(json.loads(out)["outlines"], 1))


def word_boxes(path, page):
    """(text, xMin, yMin, xMax, yMax) of every word pdftotext finds on a page, in points."""
    code, out, err = run("pdftotext", "-bbox", "-f", str(page), "-l", str(page), path, "-")
    assert code == 0, err
    found = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                       out.decode())
    return [(t, float(a), float(b), float(c), float(d)) for a, b, c, d, t in found]


def rendered(path, page, dpi=100):
    """The page as (width, height, RGB bytes), rendered by pdftoppm."""
    code, out, err = run("pdftoppm", "-r", str(dpi), "-f", str(page), "-l", str(page), path)
    assert code == 0, err
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", out)
    return int(header.group(1)), int(header.group(2)), out[header.end():]


def red_pixels(image, box, dpi=100):
    """How many pixels inside a box (in points) are red: red high, green and blue low."""
    width, _, pixels = image
    scale = dpi / 72
    count = 0
    for y in range(int(box[1] * scale), int(box[3] * scale) + 1):
        for x in range(int(box[0] * scale), int(box[2] * scale) + 1):
            r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
            count += r > 160 and g < 110 and b < 110
    return count


class Written(unittest.TestCase):
    """The books and reports as written and converted, once for the whole module."""
    folder = None
    pdf = {}
    text = {}
    docx = {}
    libreoffice_pages = {}


def setUpModule():
    Written.folder = tempfile.mkdtemp()
    unittest.addModuleCleanup(shutil.rmtree, Written.folder)
    subprocess.run([WRITER, Written.folder], check=True)
    for name in sorted(os.listdir(Written.folder)):
        if name.endswith(".pdf"):
            stem = os.path.join(Written.folder, name[:-4])
            Written.pdf[name[:-4]] = stem + ".pdf"
            Written.docx[name[:-4]] = stem + ".docx"
            with open(stem + ".txt", encoding="utf-8") as f:
                Written.text[name[:-4]] = f.read()
    cases = dict(REPORTS_2003, book2021_cli=BOOK_2021_CASE)
    for name, case in cases.items():
        stem = os.path.join(Written.folder, name)
        for extension in ("pdf", "txt", "docx"):
            code, _, err = cli_report(case, f"{stem}.{extension}")
            assert code in (0, 1), err
        Written.pdf[name], Written.docx[name] = stem + ".pdf", stem + ".docx"
        with open(stem + ".txt", encoding="utf-8") as f:
            Written.text[name] = f.read()
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    converted = os.path.join(Written.folder, "libreoffice")
    # One LibreOffice process for every file, with a profile of its own.
    subprocess.run([soffice, f"-env:UserInstallation=file://{Written.folder}/profile", "--headless",
                    "--convert-to", "pdf", "--outdir", converted, *Written.docx.values()],
                   check=True, capture_output=True, timeout=300)
    for name in Written.docx:
        Written.libreoffice_pages[name] = page_count(os.path.join(converted, f"{name}.pdf"))


class EveryPdf(Written):
    def test_text_is_the_plain_text_paragraph_by_paragraph(self):
        # State: each book's and report's plain text, one paragraph a line.
        # Action: read the PDF's text in the order it is drawn, page header and footer left out.
        # Expected: every paragraph in the same order, and nothing else but the cover's project
        # line (the .docx has it too).
        for name, path in self.pdf.items():
            with self.subTest(name):
                pages = pdf_pages(path)
                body = ""
                for number, page in enumerate(pages, 1):
                    lines = page.splitlines()
                    if name.startswith(("book", "sample")):
                        self.assertEqual(words(lines[-1]), f"第{number}页共{len(pages)}页")
                        self.assertEqual(words(lines[-2]), "滨江大厦")
                        lines = lines[:-2]
                    body += words("".join(lines))
                left = []
                at = 0
                text = self.text[name]
                if name.startswith(("book", "sample")):
                    text = lowered(text)
                body = without_contents(body, text)
                for paragraph in text.splitlines():
                    paragraph = words(paragraph.replace(FIGURE_NOTE, ""))
                    if not paragraph:
                        continue
                    found = body.find(paragraph, at)
                    self.assertGreaterEqual(found, 0, f"{paragraph!r} not after {body[at - 40:at]!r}")
                    # A figure's labels come before its caption.
                    if not re.match(r"图\d", paragraph):
                        left.append(body[at:found])
                    at = found + len(paragraph)
                left.append(body[at:])
                # A table's header row comes again on each page it runs onto.
                extra = "".join(left)
                for table in docx.Document(self.docx[name]).tables:
                    extra = extra.replace(words("".join(c.text for c in table.rows[0].cells)), "")
                self.assertIn(extra, ("", "滨江大厦"))

    def test_every_font_is_embedded_as_a_subset(self):
        for name, path in self.pdf.items():
            with self.subTest(name):
                code, out, err = run("pdffonts", path)
                self.assertEqual(code, 0, err)
                rows = out.decode().splitlines()[2:]
                self.assertEqual(bool(rows), bool(words(self.text[name])))
                for row in rows:
                    # name type [encoding…] emb sub uni object generation
                    emb, sub, uni = row.split()[-5:-2]
                    self.assertEqual((emb, sub, uni), ("yes", "yes", "yes"), row)

    def test_page_count_within_one_page_of_libreoffice(self):
        for name, path in self.pdf.items():
            with self.subTest(name):
                pages = page_count(path)
                self.assertLessEqual(abs(pages - self.libreoffice_pages[name]), 1,
                                     f"{pages} pages, LibreOffice {self.libreoffice_pages[name]}")

    def test_a4_and_the_properties_of_the_docx(self):
        for name, path in self.pdf.items():
            with self.subTest(name):
                info = pdf_info(path)
                core = docx.Document(self.docx[name]).core_properties
                self.assertEqual(info["Title"].strip(), core.title)
                self.assertEqual(info["Keywords"].strip(), core.keywords)
                self.assertRegex(info["Author"].strip(), r"^glassfin \d+\.\d+\.\d+$")
                self.assertRegex(info["Page size"], r"^\s*595\.2\d* x 841\.8\d* pts \(A4\)")


class Books(Written):
    def books(self):
        return [name for name in self.pdf if name.startswith(("book", "sample"))]

    def test_outline_holds_every_heading_1_and_2_in_order(self):
        for name in self.books():
            with self.subTest(name):
                document = docx.Document(self.docx[name])
                headings = [(int(p.style.name[-1]), p.text) for p in document.paragraphs
                            if p.style.name in ("Heading 1", "Heading 2")]
                self.assertGreater(len(headings), 2)
                self.assertEqual(outline(self.pdf[name]), headings)

    def test_contents_give_the_page_each_heading_is_on(self):
        # State: a 2021 book, its headings in its .docx.
        # Action: read 目录's lines and the text of the page each names.
        # Expected: one line a heading, in order, each heading's page the one it starts a line on.
        for name in self.books():
            if not name.startswith("book2021"):
                continue
            with self.subTest(name):
                document = docx.Document(self.docx[name])
                headings = [p.text for p in document.paragraphs
                            if p.style.name in ("Heading 1", "Heading 2")]
                pages = pdf_pages(self.pdf[name])
                # Each page's last two lines are its header and its footer.
                lines = [line for page in pages[1:] for line in page.splitlines()[:-2]]
                at = lines.index("目 录")
                entries = [re.fullmatch(r"(.*\S) (\d+)", line) for line in lines[at + 1:at + 1 + len(headings)]]
                self.assertEqual([words(e[1]) for e in entries], [words(h) for h in headings])
                for heading, entry in zip(headings, entries):
                    page = pages[int(entry[2]) - 1]
                    self.assertIn(words(heading), [words(line) for line in page.splitlines()],
                                  f"{heading} not on page {entry[2]}")

    def test_figures_are_drawn_as_vectors_with_their_labels_as_text(self):
        # State: a 2021 book, whose 计算简图 labels its drawings with the case's numbers.
        # Action: list the PDF's images; read the text of the page of 图2.
        # Expected: no image at all, and the fin's depth and the joint's width as text there.
        for name in self.books():
            if not name.startswith("book2021"):
                continue
            with self.subTest(name):
                code, out, err = run("pdfimages", "-list", self.pdf[name])
                self.assertEqual(code, 0, err)
                self.assertEqual(len(out.decode().splitlines()), 2, out.decode())
                page = next(p for p in pdf_pages(self.pdf[name]) if "图2 胶缝处平面节点" in p)
                self.assertRegex(words(page), r"hr=\d+mm")
                self.assertRegex(words(page), r"结构胶w=\d+mm")

    def verdict_boxes(self, name):
        """(page, verdict, box) of each table row's verdict: the words 满足 and 不满足 below the
        header of the sample's table or of the 结论 table, where every row ends in one."""
        path = self.pdf[name]
        header = "验算项目" if name.startswith("book") else "项目"
        below = None
        for page in range(1, page_count(path) + 1):
            boxes = word_boxes(path, page)
            if below is None:
                below = next((b[4] for b in boxes if b[0] == header), None)
                if below is None:
                    continue
            # The table ends where the conclusion's own sentence begins ("结论", ":", …).
            end = next((b[2] for a, b in zip(boxes, boxes[1:])
                        if a[0] == "结论" and b[0] in (":", ":") and b[2] > below), None)
            for text, *box in boxes:
                if text in ("满足", "不满足") and box[1] > below and (end is None or box[1] < end):
                    yield page, text, box
            if end is not None:
                return
            below = 0

    def test_failing_rows_are_red_and_passing_rows_are_not(self):
        # State: the sample's table fails its last row; two 2021 books fail a check, one of
        # them an advisory one too, which is not red.
        # Action: render each page of the table and sample the pixels under each row's verdict.
        # Expected: red under the verdict of every failing row, none under the others.
        failing_books = 0
        for name in self.books():
            if name == "book2021_cli":
                continue  # its verdicts are not written beside it
            with self.subTest(name):
                expected = os.path.join(self.folder, f"{name}.json")
                if os.path.exists(expected):
                    with open(expected, encoding="utf-8") as f:
                        written = json.load(f)
                    # The rows a verdict word stands in, in their order, and which are red.
                    failing = [not r["passes"] and not r["advisory"]
                               for r, v in zip(written["records"], written["verdicts"])
                               if v != "无需验算"]
                    failing_books += any(failing)
                else:
                    failing = None
                images = {}
                verdicts = list(self.verdict_boxes(name))
                if failing is None:
                    failing = [text == "不满足" for _, text, _ in verdicts]
                self.assertEqual(len(verdicts), len(failing))
                self.assertGreater(len(verdicts), 1)
                for (page, text, box), red in zip(verdicts, failing):
                    if page not in images:
                        images[page] = rendered(self.pdf[name], page)
                    if red:
                        self.assertGreater(red_pixels(images[page], box), 10, (page, box))
                    else:
                        self.assertEqual(red_pixels(images[page], box), 0, (page, box))
        self.assertEqual(failing_books, 2)

    def test_superscripts_stand_above_the_baseline_and_subscripts_below(self):
        path = self.pdf["sample"]
        boxes = word_boxes(path, 2)
        line = [b for b in boxes if abs(b[2] - next(x for x in boxes if x[0] == "w")[2]) < 8]
        normal = next(b for b in line if b[0].startswith("=1.700"))
        power = line[line.index(normal) + 1]
        index = next(b for b in line if b[0] == "gz")
        height = normal[4] - normal[2]
        self.assertEqual(power[0], "2")
        self.assertLess(power[4], normal[4] - height / 4, "the power's foot above the line's")
        self.assertGreater(index[4], normal[4], "the index's foot below the line's")
        seven = next(b for b in boxes if b[0] == "7")
        base = next(b for b in boxes if b[0] == "D=1.234×10")
        self.assertLess(seven[4], base[4] - height / 4)


class Reports2003(Written):
    def test_song_ti_11_pt_for_every_character(self):
        code, out, err = run("pdffonts", self.pdf["report2003"])
        faces = {row.split()[0].split("+")[-1] for row in out.decode().splitlines()[2:]}
        self.assertEqual(faces, {"UMingCN"})
        boxes = word_boxes(self.pdf["report2003"], 1)
        heights = {round(b[4] - b[2], 1) for b in boxes}
        self.assertEqual(len(heights), 1, heights)

    def test_no_outline_nor_page_frame(self):
        self.assertEqual(outline(self.pdf["report2003"]), [])
        first = pdf_pages(self.pdf["report2003"])[0].splitlines()
        self.assertEqual(words(first[0]), words(self.text["report2003"].splitlines()[0]))


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_source_date_epoch_dates_the_pdf_and_makes_it_reproducible(self):
        written = []
        for name in ("first.pdf", "second.pdf"):
            out = self.path(name)
            done = subprocess.run([CLI, "report", "-", "-o", out], input=json.dumps(BOOK_2021_CASE).encode(),
                                  capture_output=True, env=dict(os.environ, SOURCE_DATE_EPOCH="1798070400"))
            self.assertEqual(done.returncode, 0, done.stderr.decode())
            with open(out, "rb") as f:
                written.append(f.read())
        self.assertEqual(written[0], written[1])
        self.assertEqual(pdf_info(self.path("first.pdf"))["CreationDate"].strip(), "Thu Dec 24 00:00:00 2026 UTC")

    def test_format_option_chooses_over_the_extension(self):
        for option, extension, magic in [("pdf", "out", b"%PDF-"), ("PDF", "docx", b"%PDF-"),
                                         ("docx", "pdf", b"PK\x03\x04"), ("txt", "pdf", "全".encode())]:
            with self.subTest(option):
                out = self.path(f"book.{extension}")
                code, _, err = cli_report(BOOK_2021_CASE, out, "--format", option)
                self.assertEqual(code, 0, err)
                with open(out, "rb") as f:
                    self.assertTrue(f.read().startswith(magic))

    def test_unknown_format_and_extension_are_refused_and_nothing_is_written(self):
        for out, options, said in [(self.path("book.odt"), (), ".pdf"),
                                   (self.path("book.pdf"), ("--format", "odt"), "pdf")]:
            with self.subTest(out, options=options):
                code, _, err = cli_report(BOOK_2021_CASE, out, *options)
                self.assertEqual(code, 2)
                self.assertIn(said, err)
                self.assertFalse(os.path.exists(out))

    def test_upper_case_extension(self):
        out = self.path("BOOK.PDF")
        code, _, err = cli_report(BOOK_2021_CASE, out)
        self.assertEqual(code, 0, err)
        with open(out, "rb") as f:
            self.assertTrue(f.read().startswith(b"%PDF-"))

    def test_the_old_file_stays_whole_when_no_book_is_made(self):
        # State: an older book at the target.
        # Action: report a case with a field that is no number, and a 2021 case a rule stops.
        # Expected: exit 2 and 1; the old file as it was, and no temporary file beside it.
        out = self.path("book.pdf")
        with open(out, "wb") as f:
            f.write(b"old")
        for case, status in [(dict(BOOK_2021_CASE, t1="x"), 2), (dict(BOOK_2021_CASE, a="0"), 1)]:
            with self.subTest(status):
                code, _, err = cli_report(case, out)
                self.assertEqual(code, status, err)
                with open(out, "rb") as f:
                    self.assertEqual(f.read(), b"old")
                self.assertEqual(os.listdir(self.folder.name), ["book.pdf"])

    def test_missing_folder_is_reported(self):
        out = self.path("no/such/book.pdf")
        code, _, err = cli_report(BOOK_2021_CASE, out)
        self.assertEqual(code, 2)
        self.assertIn("book.pdf", err)

    def test_a_character_no_font_has_is_named_in_the_log(self):
        # U+0378 is no character yet: no font can have a glyph for it.
        for case in (dict(BOOK_2021_CASE, projectName="大厦\u0378"), {"projectName": "大厦\u0378", "Lbxz": 250}):
            with self.subTest(case.get("basis", "2003")):
                out = self.path("book.pdf")
                code, _, err = cli_report(case, out)
                self.assertEqual(code, 0, err)
                self.assertIn("warning", err)
                self.assertIn("U+0378", err)
                self.assertTrue(os.path.exists(out))
                code, _, err = cli_report(BOOK_2021_CASE, out)
                self.assertEqual((code, err), (0, ""))


if __name__ == "__main__":
    unittest.main()
