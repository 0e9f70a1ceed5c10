"""glassfin-cli design: the lightest passing build-ups per case, checked against calc itself."""
import json
import subprocess
import sys
import tempfile
import unittest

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
            case.update({k: line[k] for k in BUILD_UP_KEYS if k in line})
            _, [calc], _ = run_cli("calc", [case])
            # An option's records are calc's, without the combination calc names for the
            # strength records of a case it has computed whole.
            self.assertEqual([{k: v for k, v in c.items() if k != "combination"} for c in calc["checks"]],
                             line["checks"])
            self.assertTrue(calc["passes"])
            governing = max((c for c in line["checks"] if not c["advisory"]), key=lambda c: c["ratio"])
            self.assertEqual(line["governing"], {"id": governing["id"], "ratio": governing["ratio"]})
            # Panel glass plus fin glass over the spacing, at 25.6 kN/m³.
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


if __name__ == "__main__":
    unittest.main()
