"""glassfin-cli design: the lightest passing build-ups per case, checked against calc itself."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import openpyxl

CLI = sys.argv.pop(1)

SHANGHAI_WALL = {"projectName": "上海 60 m", "city": "上海", "Z": "60", "a": "2.4", "b": "6"}
BUILD_UP_KEYS = ("panelKind", "panelPlyKind", "t1", "t2", "finKind", "finPlyKind", "finT1", "finT2",
                 "finType", "Lbxz")


def run_cli(command, cases, *args):
    text = cases if isinstance(cases, str) else "\n".join(json.dumps(c, ensure_ascii=False) for c in cases)
    done = subprocess.run([CLI, command, "-", *args], input=text.encode(), capture_output=True)
    lines = [json.loads(line) for line in done.stdout.decode().splitlines()]
    return done.returncode, lines, done.stderr.decode()


def catalogue_file(text):
    file = tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8", delete=False)
    file.write(text)
    file.close()
    return file.name


class DesignLines(unittest.TestCase):
    def test_a_top_out_of_range_is_named_in_the_locales_language(self):
        cases = [("0", "zh_CN.UTF-8", "--top：须为 1 到 10000 的整数"),
                 ("10001", "zh_CN.GB18030", "--top：须为 1 到 10000 的整数"),
                 ("2.5", "C", "--top: must be a whole number from 1 to 10000")]
        for top, locale, message in cases:
            done = subprocess.run([CLI, "design", "-", "--top", top], input=b"{}",
                                  capture_output=True, env={**os.environ, "LC_ALL": locale})
            self.assertEqual(done.returncode, 2, top)
            err = done.stderr.decode()
            self.assertEqual(err.splitlines()[0], message, top)
            self.assertEqual(err.splitlines()[1], "用 --help 查看用法。" if locale.startswith("zh")
                             else "Run with --help for more information.", top)

    def test_each_option_is_what_calc_computes_for_its_keys(self):
        cases = [SHANGHAI_WALL, dict(SHANGHAI_WALL, basis="2021", acceleration="0.10g")]
        status, lines, err = run_cli("design", cases, "--top", "3")
        self.assertEqual(status, 0, err)
        self.assertEqual([(l["line"], l["rank"]) for l in lines],
                         [(1, 1), (1, 2), (1, 3), (2, 1), (2, 2), (2, 3)])
        for line in lines:
            self.assertEqual(line["label"], "上海 60 m")
            self.assertTrue(line["passes"])
            case = dict(cases[line["line"] - 1])
            case.update({
k: line[k] for k in BUILD_UP_KEYS if k in line})
            _, [calc], _ = run_cli("calc", [case])
#An option 's records are calc' s, with the combination each strength record's
#load is the largest of.
            self.assertEqual(calc["checks"], line["checks"])
            if case.get("basis") == "2021":
                self.assertIn("combination", {k for c in line["checks"] for k in c})
            self.assertTrue(calc["passes"])
            governing = max((c for c in line["checks"] if not c["advisory"]), key=lambda c: c["ratio"])
            self.assertEqual(line["governing"], {"id": governing["id"], "ratio": governing["ratio"]})
#Panel glass plus fin glass over the spacing, at 25.6 kN / m³.
            blades = 1 if line["finType"] == "单肋" else 2
            lt = float(line["finT1"]) + float(line.get("finT2", 0))
            t = float(line["t1"]) + float(line.get("t2", 0))
            fins = blades * lt * float(line["Lbxz"]) / (1000 * float(case["a"]))
            self.assertAlmostEqual(line["weight"], (t + fins) * 25.6 / 1000, places=12)
        for case_lines in (lines[:3], lines[3:]):
            weights = [l["weight"] for l in case_lines]
            self.assertEqual(weights, sorted(weights))

    def test_a_case_without_a_passing_build_up_names_the_check_that_governs(self):
        status, [line], _ = run_cli("design", [{"basis": "2021", "a": "1.2", "b": "13"}])
        self.assertEqual(status, 0)
        self.assertIsNone(line["rank"])
        self.assertFalse(line["passes"])
        failing = [c for c in line["checks"] if not c["passes"] and not c["advisory"]]
        self.assertIn(line["governing"]["id"], [c["id"] for c in failing])
        status, _, _ = run_cli("design", [{"basis": "2021", "a": "1.2", "b": "13"}], "--fail-on-check")
        self.assertEqual(status, 3)

    def test_a_case_that_stops_says_why(self):
        status, [line], _ = run_cli("design", [{"a": "0"}])
        self.assertEqual(status, 1)
        self.assertTrue(line["stopped"])
        self.assertIsNone(line["rank"])
        status, [line], err = run_cli("design", [{"W0": "abc"}])
        self.assertEqual(status, 2)
        self.assertIn("case 1: field W0:", err)

    def test_own_catalogue(self):
        path = catalogue_file(json.dumps({
            "format": "glassfin-catalogue", "version": 1, "depthStep": 25,
            "panels": [{"panelKind": "钢化玻璃", "t1": "12"}, {"panelKind": "钢化玻璃", "t1": "10"}],
            "fins": [{"finKind": "钢化玻璃", "finT1": "15", "finType": "单肋"}]}, ensure_ascii=False))
        status, lines, err = run_cli("design", [{}], "--catalogue", path)
        self.assertEqual(status, 0, err)
        self.assertEqual([l["t1"] for l in lines], ["10", "12"])
        self.assertTrue(all(float(l["Lbxz"]) % 25 == 0 for l in lines))

    def test_a_malformed_catalogue_is_refused_with_its_line_and_key(self):
        path = catalogue_file('{"format": "glassfin-catalogue", "version": 1,\n'
                              '"panels": [{"panelKind": "钢化玻璃",\n"t1": "thin"}],\n"fins": []}')
        status, lines, err = run_cli("design", [{}], "--catalogue", path)
        self.assertEqual((status, lines), (2, []))
        self.assertIn('line 3: panels[0], key "t1": "thin" is not a thickness', err)


SCHEDULE = ("label,玻璃短边,玻璃长边,地面标高\n"
            "A1 首层大堂,2.0,6.0,6\n"
            "B1 标准层,1.5,3.6,45\n"
            "C1 顶层,1.2,3.0,92\n")
ROW_CASES = [{"a": "2.0", "b": "6.0", "Z": "6"}, {"a": "1.5", "b": "3.6", "Z": "45"},
             {"a": "1.2", "b": "3.0", "Z": "92"}]
BASE = {"basis": "2021", "city": "北京"}


class ScheduleDesign(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.base = self.path("base.gfcase")
        with open(self.base, "w", encoding="utf-8") as f:
            json.dump(dict(BASE, format="glassfin-case", version=1), f, ensure_ascii=False)
        self.schedule = self.path("s.csv")
        with open(self.schedule, "w", encoding="utf-8") as f:
            f.write(SCHEDULE)

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def design(self, *args):
        done = subprocess.run([CLI, "design", self.schedule, "--base", self.base, "--top", "2", *args],
                              capture_output=True)
        return done.returncode, done.stdout, done.stderr.decode()

    def json_lines(self):
        status, out, err = self.design()
        self.assertEqual(status, 0, err)
        return [json.loads(line) for line in out.decode().splitlines()]

    def test_each_row_has_the_options_design_gives_its_case(self):
        lines = self.json_lines()
        calc = subprocess.run([CLI, "calc", self.schedule, "--base", self.base], capture_output=True)
        labels = {l["line"]: l["label"] for l in map(json.loads, calc.stdout.decode().splitlines())}
        self.assertEqual([(l["line"], l["rank"]) for l in lines], [(1, 1), (1, 2), (2, 1), (2, 2), (3, 1), (3, 2)])
        for row, case in enumerate(ROW_CASES, start=1):
            status, alone, err = run_cli("design", [dict(BASE, **case)], "--top", "2")
            self.assertEqual(status, 0, err)
            mine = [l for l in lines if l["line"] == row]
            self.assertEqual([l["label"] for l in mine], [labels[row]] * 2)
            strip = lambda l: {
k: v for k, v in l.items() if k not in ("line", "label")
}
            self.assertEqual([strip(l) for l in mine], [strip(l) for l in alone])

    def test_csv_and_xlsx_hold_the_json_options(self):
        lines = self.json_lines()
        status, out, err = self.design("--format", "csv")
        self.assertEqual(status, 0, err)
        from_csv = list(csv.DictReader(io.StringIO(out.decode("utf-8-sig"), newline="")))
        workbook = self.path("o.xlsx")
        status, out, err = self.design("--format", "xlsx", "-o", workbook)
        self.assertEqual((status, out), (0, b""), err)
        sheet = openpyxl.load_workbook(workbook).active
        header, *rows = [list(r) for r in sheet.iter_rows(values_only=True)]
        self.assertEqual(header, list(from_csv[0].keys()))
        self.assertEqual(header[:3], ["line", "label", "rank"])
        self.assertEqual(header[header.index("Lbxz"):header.index("governing_ratio") + 1],
                         ["Lbxz", "weight", "governing", "governing_ratio"])
        self.assertEqual(len(from_csv), len(lines))
        self.assertEqual(len(rows), len(lines))
        for line, text, cells in zip(lines, from_csv, rows):
            cell = dict(zip(header, cells))
            self.assertEqual((int(text["line"]), text["label"], int(text["rank"])),
                             (line["line"], line["label"], line["rank"]))
            self.assertEqual((cell["line"], cell["label"], cell["rank"]), (line["line"], line["label"], line["rank"]))
            for key in BUILD_UP_KEYS:
                self.assertEqual(text.get(key, ""), line.get(key, ""), key)
            self.assertAlmostEqual(float(text["weight"]), line["weight"], places=12)
            self.assertAlmostEqual(cell["weight"], line["weight"], places=12)
            self.assertEqual(text["governing"], line["governing"]["id"])
            self.assertAlmostEqual(cell["governing_ratio"], line["governing"]["ratio"], places=12)
            for check in line["checks"]:
#A check left undone has no ratio : null in JSON, an empty cell in the tables.
                if check["ratio"] is None:
                    self.assertTrue(check["not_computed"], check["id"])
                    self.assertIsNone(cell[check["id"]])
                    self.assertEqual(text[check["id"]], "")
                    continue
                self.assertAlmostEqual(cell[check["id"]], check["ratio"], places=12)
                self.assertAlmostEqual(float(text[check["id"]]), check["ratio"], delta=0.0005 + 1e-12)

    def test_a_row_that_cant_run_is_named_and_the_others_are_searched(self):
        with open(self.schedule, "a", encoding="utf-8") as f:
            f.write("D1 坏行,1.5,3.6,45,多余\n")
        status, out, err = self.design()
        self.assertEqual(status, 2)
        self.assertTrue(err.startswith("row 4: 第5列"), err)
        lines = [json.loads(line) for line in out.decode().splitlines()]
        self.assertEqual([l["line"] for l in lines], [1, 1, 2, 2, 3, 3, 4])
        self.assertTrue(lines[-1]["stopped"])
        self.assertEqual(lines[-1]["label"], "D1 坏行")

    def test_rows_searched_in_blocks_on_threads_keep_their_order(self):
        # More rows than a block holds, a bad one in the second block: every thread count and
        # -o give the same lines, row after row, as the rows' own searches do.
        rows = [ROW_CASES[i % 3] for i in range(2100)]
        with open(self.schedule, "w", encoding="utf-8") as f:
            f.write("label,玻璃短边,玻璃长边,地面标高\n")
            for i, case in enumerate(rows, start=1):
                f.write(f"R{i},{case['a']},{case['b']},{'东区' if i == 1500 else case['Z']}\n")
        outputs = []
        for threads in ("1", "3"):
            status, out, err = self.design("--threads", threads)
            self.assertEqual(status, 2, err)
            self.assertTrue(err.startswith("row 1500: "), err)
            outputs.append(out)
        written = self.path("o.jsonl")
        status, out, err = self.design("--threads", "3", "-o", written)
        self.assertEqual((status, out), (2, b""), err)
        with open(written, "rb") as f:
            outputs.append(f.read())
        self.assertEqual(outputs[0], outputs[1])
        self.assertEqual(outputs[0], outputs[2])
        lines = [json.loads(line) for line in outputs[0].decode().splitlines()]
        # Two options a row, the bad row's one line.
        self.assertEqual([(l["line"], l["label"]) for l in lines],
                         [(i, f"R{i}") for i in range(1, len(rows) + 1) for _ in range(1 if i == 1500 else 2)])
        self.assertTrue(lines[2 * 1499]["stopped"])
        strip = lambda l: {k: v for k, v in l.items() if k not in ("line", "label")}
        for i in (0, 1, 2):
            status, alone, err = run_cli("design", [dict(BASE, **ROW_CASES[i])], "--top", "2")
            for row in (i + 1, 2100 - 2 + i):
                mine = [l for l in lines if l["line"] == row]
                self.assertEqual([strip(l) for l in mine], [strip(l) for l in alone], row)

    def test_xlsx_needs_an_output_and_a_case_file_takes_no_format(self):
        status, out, err = self.design("--format", "xlsx")
        self.assertEqual((status, out), (2, b""))
        self.assertIn("-o OUT.xlsx", err)
        done = subprocess.run([CLI, "design", self.base, "--format", "csv"], capture_output=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("take a schedule", done.stderr.decode())


if __name__ == "__main__":
    unittest.main()
