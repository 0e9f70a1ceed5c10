"""glassfin-cli calc: the JSON contract and the exit statuses, run on the real executable."""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1)


def run(cases, *args, locale="C.UTF-8"):
    """Standard error speaks the locale's language: English unless told otherwise."""
    text = cases if isinstance(cases, str) else "\n".join(json.dumps(c, ensure_ascii=False) for c in cases)
    env = {**os.environ, "LC_ALL": locale}
    done = subprocess.run([CLI, "calc", "-", *args], input=text.encode(), capture_output=True, env=env)
    lines = [json.loads(line) for line in done.stdout.decode().splitlines()]
    return done.returncode, lines, done.stderr.decode()


SHANGHAI_WALL = {"basis": "2021", "city": "上海", "W0": "0.55", "intensity": "7", "acceleration": "0.10g",
             "terrain": "C类地区", "Z": "30", "t1": "12", "a": "2.0", "b": "4.0", "finT1": "19", "Lbxz": "300"}


class FileMessages(unittest.TestCase):
    """A file the tool can't take is named once, with the reason, in the locale's language."""

    def test_each_unusable_file_is_named_once_with_its_reason(self):
        with tempfile.TemporaryDirectory() as folder:
            case = os.path.join(folder, "a.gfcase")
            with open(case, "w", encoding="utf-8") as f:
                f.write('{"Lbxz": "300"}\n')
            report = os.path.join(folder, "book.docx")
            done = subprocess.run([CLI, "report", case, "-o", report], capture_output=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            renamed = os.path.join(folder, "book.gfcase")
            shutil.copy(report, renamed)
            missing = os.path.join(folder, "missing.gfcase")
            # A picture renamed as a case: one line for the file, not one for each of its lines.
            picture = os.path.join(folder, "立面.gfcase")
            with open(picture, "wb") as f:
                f.write(b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 8 + b"\n{}\n" * 5)
            cases = [
                ("calc", picture, "zh_CN.UTF-8", "不是 glassfin 案例文件（文件开头不是案例的 JSON 文本）"),
                ("design", picture, "C", "not a glassfin case file (it does not begin as JSON text)"),
                # (command, file, locale, the reason after "<file>: ", in Chinese "<file>：")
                ("calc", missing, "zh_CN.UTF-8", "找不到文件"),
                ("calc", missing, "C", "no such file"),
                ("calc", folder, "zh_CN.UTF-8", "是文件夹，不是案例文件"),
                ("calc", folder, "C", "a folder, not a case file"),
                ("calc", report, "zh_CN.UTF-8", "这是计算书（.docx），不是案例文件；取出其中的案例请用 "
                                                "glassfin-cli case " + report),
                ("calc", renamed, "C", "a report (.docx), not a case file; to print the case it "
                                       "carries, use glassfin-cli case " + renamed),
                ("design", report, "C", "a report (.docx), not a case file; to print the case it "
                                        "carries, use glassfin-cli case " + report),
                ("case", os.path.join(folder, "missing.docx"), "zh_CN.GBK", "找不到文件"),
                ("case", folder, "zh_CN.UTF-8", "是文件夹，不是计算书"),
            ]
            for command, name, locale, reason in cases:
                done = subprocess.run([CLI, command, name], capture_output=True,
                                      env={**os.environ, "LC_ALL": locale})
                self.assertEqual(done.returncode, 2, (command, name, locale))
                self.assertEqual(done.stdout, b"", (command, name, locale))
                colon = "：" if locale.startswith("zh") else ": "
                self.assertEqual(done.stderr.decode(), name + colon + reason + "\n")

    def test_a_schedule_or_base_case_that_cant_be_read_is_named_with_its_reason(self):
        with tempfile.TemporaryDirectory() as folder:
            base = os.path.join(folder, "base.gfcase")
            with open(base, "w", encoding="utf-8") as f:
                f.write('{"Lbxz": "300"}\n')
            schedule = os.path.join(folder, "立面.csv")
            with open(schedule, "w", encoding="utf-8") as f:
                f.write("label,Z\nA,15\n")
            missing = os.path.join(folder, "缺.csv")
            missing_base = os.path.join(folder, "缺.gfcase")
            cases = [
                # (schedule, base, locale, the file named, the reason after it)
                (missing, base, "zh_CN.UTF-8", missing, "找不到文件"),
                (missing, base, "C", missing, "no such file"),
                (schedule, missing_base, "zh_CN.UTF-8", missing_base, "找不到文件"),
                (base, base, "zh_CN.UTF-8", base, "--base、--format 和 --output 只用于立面计算表"
                                                  "（.csv、.xlsx，或保存了立面计算表的 .gfcase）"),
            ]
            for name, base_case, locale, named, reason in cases:
                done = subprocess.run([CLI, "calc", name, "--base", base_case], capture_output=True,
                                      env={**os.environ, "LC_ALL": locale})
                self.assertEqual(done.returncode, 2, (name, locale))
                colon = "：" if locale.startswith("zh") else ": "
                self.assertIn(named + colon + reason + "\n", done.stderr.decode(), (name, locale))

    def test_the_usage_line_shows_the_programs_name(self):
        done = subprocess.run([CLI, "calc", "--help"], capture_output=True)
        self.assertIn("Usage: glassfin-cli calc", done.stdout.decode())
        self.assertNotIn(os.path.dirname(CLI), done.stdout.decode())


class ImplausibleValues(unittest.TestCase):
    """What the window asks about is computed as given, with one warning line per doubt."""

    def test_each_doubt_warns_in_the_locales_language_and_the_case_computes(self):
        cases = [
            # (fields, locale, what each warning line holds)
            ({"a": "1800", "b": "3600"}, "C.UTF-8", ["a = 1800 m", "b = 3600 m"]),
            ({"a": "1800", "b": "3600"}, "zh_CN.UTF-8", ["是否按毫米输入？本字段单位为米"] * 2),
            ({"t1": "120"}, "en_GB.UTF-8", ["t1 = 120 mm is outside 4 to 25 mm"]),
            ({"t1": "120"}, "zh_CN.GB18030", ["玻璃厚度 外片 120 mm超出常见范围"]),
            ({"Z": "650"}, "C", ["Z = 650 m is outside at most 600 m"]),
            ({"a": "2.4", "b": "1.2"}, "zh_CN", ["玻璃短边 2.4 m 长于玻璃长边 1.2 m"]),
            ({"a": "1.2", "b": "2.4"}, "zh_CN.UTF-8", []),
        ]
        for fields, locale, said in cases:
            status, results, err = run([dict(fields, Lbxz="300")], locale=locale)
            lines = err.splitlines()
            self.assertEqual(len(lines), len(said), (fields, locale, err))
            for line, phrase in zip(lines, said):
                self.assertTrue(line.startswith("第1个案例 " if locale.startswith("zh")
                                                else "case 1: "), line)
                self.assertIn(phrase, line, (fields, locale))
            self.assertFalse(results[0]["stopped"], (fields, locale))
            self.assertNotEqual(results[0]["checks"], [], (fields, locale))


class DesignConditions2021(unittest.TestCase):
    """The Shanghai wall through glassfin-cli: the values of the conditions and the marks of the records."""

    def test_values_combinations_and_checks_left_undone(self):
        status, lines, err = run([dict(SHANGHAI_WALL, driftLimit="550", jointThickness="8")])
        self.assertEqual(status, 0, err)
        values = lines[0]["values"]
        expected = {"gamma_0": 1, "q_ns": 1.65528, "q_jgj": 1.741296, "q_gb": 0.503088, "q_d": 1.741296,
                    "Gk_panel": 2.4576, "Gk_fin": 0.58368, "Nd_panel": 1.65888, "Nd_fin": 0.787968,
                    "qEk_fin": 0.058368, "Wd": 3.52345, "Lb": 210.1274, "ts_req": 14.41912, "delta_T": 3.2,
                    "delta_inplane": 21.818182, "R_end": 7.046899, "PEk": 1.216512, "sigma_G": 0.13824}
        for key, value in expected.items():
            self.assertAlmostEqual(values[key], value, places=4, msg=key)
        checks = {c["id"]: c for c in lines[0]["checks"]}
        self.assertEqual(checks["panel_strength"]["combination"], "JGJ102 5.4.1-2")
        self.assertEqual(checks["fin_strength"]["combination"], "JGJ102 5.4.1-2")
        self.assertNotIn("combination", checks["panel_deflection"])
        undone = sorted(c["id"] for c in lines[0]["checks"] if c.get("not_computed"))
        self.assertEqual(undone, ["bottom_gap", "channel_gap", "clamp_fin", "clamp_panel", "face_gap"])
        self.assertFalse(checks["sealant_movement"]["passes"])
        self.assertFalse(lines[0]["passes"])

    def test_each_warning_has_a_code_of_its_own(self):
        """A 2021 warning names what it warns of; several are joined by commas in the order shown."""
        cases = [({"intensity": "9", "acceleration": "0.40g"}, "intensity_scope"),
                 ({"selfWeightPath": "胶缝"}, "self_weight_on_joint"),
                 ({"workingLife": "100"}, "working_life_100"),
                 ({"sealantType": "酸性", "panelKind": "夹层玻璃", "t1": "10", "t2": "10"},
                  "acid_sealant_laminated"),
                 ({"selfWeightPath": "胶缝", "workingLife": "100"}, "self_weight_on_joint,working_life_100"),
                 ({}, None)]
        for more, code in cases:
            with self.subTest(more=more):
                status, lines, err = run([dict(SHANGHAI_WALL, **more)])
                self.assertIn(status, (0, 3), err)
                self.assertEqual(lines[0]["code"], code)
                if code:
                    self.assertTrue(lines[0]["message"])

    def test_first_grade_lets_the_combination_without_earthquake_govern(self):
        status, lines, err = run([dict(SHANGHAI_WALL, safetyGrade="一级")])
        self.assertEqual(status, 0, err)
        self.assertAlmostEqual(lines[0]["values"]["q_d"], 1.820808, places=6)
        checks = {c["id"]: c for c in lines[0]["checks"]}
        self.assertEqual(checks["sealant"]["combination"], "无地震组合")

    def test_a_condition_outside_its_list_is_refused_by_its_caption(self):
        status, lines, err = run([dict(SHANGHAI_WALL, sealantType="硅酮")])
        self.assertTrue(lines[0]["stopped"])
        self.assertIn("结构胶类型须为中性或酸性", lines[0]["message"])


class FinStability2021(unittest.TestCase):
    """The fin's stability through glassfin-cli: one record under one id in every state, its
    moments among the values where it is computed."""

    TALL = dict(SHANGHAI_WALL, b="14", finKind="夹层玻璃", finT1="19", finT2="19", Lbxz="560")
    GIVEN = {"jointThickness": "8", "sealantShearModulus": "0.5", "finStabilityFactor": "1.5"}

    def test_state_by_height_and_inputs(self):
        cases = [
            (dict(self.TALL, **self.GIVEN), "passes", False),
            (dict(self.TALL, **{**self.GIVEN, "finStabilityFactor": "100"}), "fails", False),
            (dict(self.TALL, b="10", **{**self.GIVEN, "finStabilityFactor": "100"}), "advised", True),
            (dict(self.TALL, b="10"), "not_computed", True),
            (self.TALL, "fails", False),
            (dict(self.TALL, b="4"), "passes", False),
        ]
        status, lines, err = run([c for c, _, _ in cases])
        self.assertEqual(len(lines), len(cases), err)
        for (case, verdict, advisory), line in zip(cases, lines):
            records = [c for c in line["checks"] if c["id"] == "fin_stability"]
            self.assertEqual(len(records), 1, case)
            record = records[0]
            self.assertEqual((record["verdict"], record["advisory"]), (verdict, advisory), case)
            values = line["values"]
            if "M_Rd" in values:
                self.assertEqual(record["demand"], values["M_Ed"])
                self.assertEqual(record["capacity"], values["M_Rd"])
                self.assertAlmostEqual(values["M_Rd"] * float(case["finStabilityFactor"]), values["M_cr"])
                self.assertEqual(values["M_cr"], min(values["M_cr_T"], values["M_cr_C"]))
            self.assertEqual("M_Rd" in values, "finStabilityFactor" in case and float(case["b"]) > 8)


class CalcContract(unittest.TestCase):
    def test_complete_case_gives_both_labels_and_every_value(self):
        status, [result], err = run([{"Lbxz": "250"}])
        self.assertEqual(status, 0, err)
        self.assertEqual(result["label33"], "  σ=30.997<=fg=84大片玻璃的强度满足!df=10.447<=dflim=20挠度满足!"
                         "两对边支承玻璃的许用跨度可以满足!")
        self.assertEqual(result["label34"], "玻璃肋挠度df1=0.092<=dflim1=7.5挠度满足!胶缝强度满足要求!")
        self.assertIsNone(result["message"])
        self.assertFalse(result["stopped"])
        values = result["values"]
        self.assertEqual(values["beta_gz"], 1.5983)
        self.assertEqual(values["Wk"], 1.3118320212297885)  # reads back to the same double
        self.assertEqual(values["Lbxz"], 250)
        self.assertEqual(values["E"], 72000)
        for absent in ("q1", "q2", "te", "sigma_t1", "sigma_t2"):
            self.assertNotIn(absent, values)
        self.assertEqual(set(values) - {"sigma"}, {
            "mu_f", "beta_gz", "mu_z", "mu_s", "Wk", "W", "alpha_max", "GAK", "qEAk", "qEA", "qk", "q",
            "fg", "E", "m", "theta", "eta", "t", "v", "D", "mu", "df", "df_lim", "alpha", "L", "lt",
            "Sc0", "Lb", "Lbxz", "df1", "df_lim1", "f", "f1"})

    def test_absent_width_takes_the_prompt_default(self):
        status, [result], _ = run('{"a": 1.8, "b": 4.5}')
        self.assertEqual(status, 0)
        # The prompt offers the minimum rounded up, so the default never fails the fin.
        self.assertEqual(result["values"]["Lbxz"], math.ceil(result["values"]["Lb"]))
        self.assertTrue(next(c for c in result["checks"] if c["id"] == "fin_strength")["passes"])

    def test_json_numbers_are_taken_as_written(self):
        # 1.20 as typed: the leading-number reading gives the same 1.2 as the text "1.2".
        _, [as_number], _ = run('{"a": 1.20, "t1": 8, "Lbxz": 250}')
        _, [as_text], _ = run('{"a": "1.2", "t1": "8", "Lbxz": "250"}')
        self.assertEqual(as_number, as_text)

    def test_one_object_over_several_lines(self):
        status, results, _ = run('{\n  "Z": "30",\n  "terrain": "B类地区"\n}\n')
        self.assertEqual((status, len(results)), (0, 1))
        self.assertAlmostEqual(results[0]["values"]["mu_z"], 1.421277, places=6)

    def test_two_pane_values(self):
        _, [result], _ = run([{"panelKind": "夹层玻璃", "t1": "6", "t2": "6", "Lbxz": "200"}])
        values = result["values"]
        self.assertEqual(values["q2"], 0.7399 if values["q"] == 1.479872 else round(values["q"] / 2, 4))
        self.assertIn("te", values)
        self.assertNotIn("sigma", values)

    def test_rule_stop_exits_1_and_omits_values_not_reached(self):
        status, [edge, fin], err = run([{"a": "0"}, {"finT1": "10"}])
        self.assertEqual(status, 1)
        self.assertEqual(err, "")
        self.assertEqual(edge, {"line": 1, "label": None, "label33": "", "label34": "",
                                "message": "玻璃边长不能小于等于0,请重试!", "code": "edge_rule",
                                "stopped": True, "values": {}, "checks": [], "passes": False,
                                "conclusion": None})
        self.assertEqual((fin["line"], fin["code"]), (2, "fin_thickness"))
        self.assertTrue(fin["stopped"])
        self.assertTrue(fin["label33"].startswith("  σ="))
        self.assertEqual(fin["label34"], "")
        self.assertEqual(fin["values"]["lt"], 10)
        self.assertNotIn("Sc0", fin["values"])

    def test_unusable_input_exits_2_and_names_case_and_field(self):
        status, results, err = run('{"Lbxz": "250"}\nnot json\n{"Z": "abc"}\n{"Lbxz": "-3"}\n{"Zz": 1}\n{"a": [1]}\n')
        self.assertEqual(status, 2)
        self.assertEqual(len(results), 6)  # one per case, in file order
        self.assertEqual([r["line"] for r in results], [1, 2, 3, 4, 5, 6])
        self.assertEqual([r["stopped"] for r in results], [False, True, True, True, True, True])
        self.assertEqual([r["code"] for r in results], [None, "case_not_json", "not_a_number",
                                                        "fin_width_unusable", "case_unknown_field",
                                                        "case_field_type"])
        lines = err.splitlines()
        self.assertEqual(len(lines), 5)
        self.assertTrue(lines[0].startswith("case 2: not JSON"))
        self.assertEqual(lines[1], "case 3: field Z: 输入错误！地面标高不是有效的数字,请重新输入!")
        self.assertTrue(lines[2].startswith("case 4: field Lbxz"))
        self.assertIn('unknown field "Zz"', lines[3])
        self.assertIn('field "a" must be a text or a number', lines[4])
        self.assertEqual(results[2]["message"], "输入错误！地面标高不是有效的数字,请重新输入!")

    def test_worst_status_wins(self):
        self.assertEqual(run([{"a": "0"}, {"Lbxz": "250"}])[0], 1)
        self.assertEqual(run([{"a": "0"}, {"Z": "0"}])[0], 2)

    def test_city_table_lookup(self):
        with tempfile.TemporaryDirectory() as folder:
            table = os.path.join(folder, "fy.txt")
            with open(table, "wb") as f:
                f.write("甲城,0.30,6\r\n乙城,0.75,7\r\n乙城,0.99,9\r\n".encode("gb18030"))
            status, [first, second], _ = run([{"Lbxz": 200}, {"city": "乙城", "Lbxz": 200}], "--table", table)
            self.assertEqual(status, 0)
            self.assertEqual(first["values"]["alpha_max"], 0.04)  # the first city, 甲城
            self.assertEqual(second["values"]["alpha_max"], 0.08)  # first match of 乙城
            status, _, err = run([{"city": "丙城"}], "--table", table)
            self.assertEqual(status, 2)
            self.assertIn("丙城", err)
            status, _, err = run([{}], "--table", os.path.join(folder, "missing.txt"))
            self.assertEqual(status, 2)
            self.assertIn("could not be read", err)
            # A case that gives all three needs no table.
            self.assertEqual(run([{"city": "x", "W0": "0.5", "intensity": "7", "Lbxz": 200}],
                                 "--table", os.path.join(folder, "missing.txt"))[0], 0)

    def test_shipped_table_sits_beside_the_program(self):
        status, [result], _ = run([{"Lbxz": 250}])
        self.assertEqual(status, 0)
        self.assertEqual(result["values"]["alpha_max"], 0.16)  # 北京, intensity 8


class CheckRecords(unittest.TestCase):
    LAMINATED_NARROW_FIN = {"panelKind": "夹层玻璃", "t1": "10", "t2": "8", "a": "1.5", "b": "3.6",
                            "Lbxz": "180"}

    def test_every_check_has_its_record_and_the_case_its_verdict(self):
        status, [result], _ = run([{"Lbxz": "250"}])
        self.assertEqual(status, 0)
        checks = result["checks"]
        self.assertEqual([c["id"] for c in checks], ["panel_strength", "panel_deflection", "panel_span",
                                                     "fin_strength", "fin_deflection", "sealant"])
        for c in checks:
            self.assertEqual(set(c), {"id", "clause", "demand", "capacity", "ratio", "passes", "advisory",
                                      "verdict"})
            self.assertAlmostEqual(c["ratio"], c["demand"] / c["capacity"], places=12)
            self.assertTrue(c["passes"])
            self.assertEqual(c["verdict"], "passes")
            self.assertFalse(c["advisory"])
        self.assertEqual(checks[0]["demand"], result["values"]["sigma"])
        self.assertEqual(checks[0]["capacity"], 84)
        self.assertTrue(result["passes"])

    def test_a_failing_check_exits_3_only_when_asked(self):
        status, [result], _ = run([self.LAMINATED_NARROW_FIN])
        self.assertEqual(status, 0)
        self.assertFalse(result["passes"])
        failing = [c["id"] for c in result["checks"] if not c["passes"]]
        self.assertEqual(failing, ["fin_strength", "sealant"])
        self.assertEqual([c["id"] for c in result["checks"] if c["verdict"] == "fails"], failing)
        self.assertTrue(result["label34"].startswith("玻璃肋宽度Lbxz=180<Lb=194.806强度不满足!玻璃肋挠度df1="))
        self.assertEqual(run([self.LAMINATED_NARROW_FIN], "--fail-on-check")[0], 3)
        self.assertEqual(run([{"Lbxz": "250"}], "--fail-on-check")[0], 0)
        # Unusable input still says so; a failed check outranks a stopped case.
        self.assertEqual(run([self.LAMINATED_NARROW_FIN, {"Z": "x"}], "--fail-on-check")[0], 2)
        self.assertEqual(run([self.LAMINATED_NARROW_FIN, {"a": "0"}], "--fail-on-check")[0], 3)
        self.assertEqual(run([self.LAMINATED_NARROW_FIN, {"a": "0"}])[0], 1)

    def test_governing_ratio_sorts_a_facade(self):
        cases = [{"Lbxz": "250", "a": a} for a in ("1.0", "1.6", "1.3")]
        _, results, _ = run(cases)
        governing = [max(c["ratio"] for c in r["checks"]) for r in results]
        self.assertEqual(sorted(range(3), key=lambda i: governing[i]), [0, 2, 1])

    def test_intensity_outside_six_to_eight_warns_and_computes(self):
        status, [result], _ = run([{"city": "西昌", "W0": "0.30", "intensity": "9", "Lbxz": "250"}])
        self.assertEqual(status, 0)
        self.assertFalse(result["stopped"])
        self.assertEqual(result["message"], "抗震设防烈度为9度,超出JGJ102-2003的适用范围(6、7、8度),本计算不计地震作用。")
        self.assertEqual(result["values"]["qEAk"], 0)

    def test_list_texts_that_are_no_entry_are_unusable(self):
        for key, text, caption in (("terrain", "c类地区", "地面类型"), ("finType", "单 肋", "玻璃肋类型"),
                                   ("finStyle", "骑缝", "玻璃肋样式"), ("finKind", "玻璃", "玻璃肋类别"),
                                   ("panelKind", "中空玻璃", None)):
            status, _, err = run([{key: text, "panelPlyKind": "其他"}])
            self.assertEqual(status, 2, key)
            self.assertIn(caption or "玻璃种类", err)


class OneLinePerCase(unittest.TestCase):
    """Every input case has its result line, in order, so that output pairs with input."""
    MIXED = [{"label": "A栋", "projectName": "滨江大厦", "Lbxz": "250"},
             {"projectName": "新区项目", "city": "雄安新区"},
             {"terrain": "c类地区", "Lbxz": "250"},
             {"projectName": "B栋", "a": "1.6", "Lbxz": "250"}]

    def test_a_mixed_file_gives_one_line_per_case_in_order(self):
        status, results, err = run(self.MIXED)
        self.assertEqual(status, 2)
        self.assertEqual([(r["line"], r["label"], r["stopped"]) for r in results],
                         [(1, "A栋", False), (2, "新区项目", True), (3, None, True), (4, "B栋", False)])
        self.assertEqual([r["code"] for r in results], [None, "city_not_in_table", "not_an_entry", None])
        unknown, bad_list = results[1], results[2]
        self.assertEqual(unknown["message"], "城市气候表中没有“雄安新区”,请在案例中给出基本风压W0和抗震烈度intensity。")
        self.assertEqual(bad_list["message"],
                         "输入错误！地面类型须为A类地区、B类地区、C类地区或D类地区,请重新选择!")
        for r in (unknown, bad_list):
            self.assertEqual((r["values"], r["checks"], r["passes"]), ({}, [], False))
        # Messages of a kind are in one language; the reasons on standard error name case and field.
        for r in results:
            if r["message"]:
                self.assertTrue(any("\u4e00" <= c <= "\u9fff" for c in r["message"]), r["message"])
        # Case 4's short edge 1.6 m is longer than the long one (1.5 m): computed, with a warning.
        self.assertEqual([line.split(":")[0] for line in err.splitlines()], ["case 2", "case 3", "case 4"])
        self.assertIn("a = 1.6 m is longer than b = 1.5 m", err.splitlines()[2])

    def test_every_unusable_kind_has_its_code(self):
        text = '{"Lbxz": "250"}\nnot json\n[1]\n{"Zz": 1}\n{"a": [1]}\n{"a": "1", "a": "2"}\n{"Lbxz": "0"}\n'
        _, results, _ = run(text)
        self.assertEqual([r["code"] for r in results],
                         [None, "case_not_json", "case_not_object", "case_unknown_field", "case_field_type",
                          "case_field_twice", "fin_width_unusable"])
        self.assertEqual([r["line"] for r in results], list(range(1, 8)))

    def test_the_readme_ranking_skips_stopped_cases_and_advisory_checks(self):
        readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
        with open(readme, encoding="utf-8") as f:
            recipe = re.search(r"glassfin-cli calc facade.jsonl \| jq -s '(.*?)'\n", f.read(), re.S).group(1)
        if not shutil.which("jq"):
            self.skipTest("jq is not installed")
        tall = {"basis": "2021", "label": "大堂", "b": "10", "a": "1.5", "Lbxz": "600"}
        cases = self.MIXED + [tall]
        out = subprocess.run([CLI, "calc", "-"], input="\n".join(json.dumps(c, ensure_ascii=False) for c in cases)
                             .encode(), capture_output=True).stdout
        ranked = json.loads(subprocess.run(["jq", "-s", recipe], input=out, capture_output=True, check=True).stdout)
        results = [json.loads(line) for line in out.decode().splitlines()]
        self.assertEqual(sorted(r["line"] for r in ranked), [1, 4, 5])  # no stopped case
        lobby = next(r for r in results if r["label"] == "大堂")
        advisory = [c for c in lobby["checks"] if c["advisory"]]
        self.assertTrue(advisory)
        decided = max(c["ratio"] for c in lobby["checks"] if not c["advisory"])
        self.assertEqual(next(r for r in ranked if r["line"] == 5)["governing"], decided)
        governing = [r["governing"] for r in ranked]
        self.assertEqual(governing, sorted(governing, reverse=True))


class HelpAndManual(unittest.TestCase):
    def test_version_help_and_man_page_say_the_same(self):
        done = subprocess.run([CLI, "--version"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0)
        self.assertRegex(done.stdout, r"^glassfin \d+\.\d+\.\d+\n$")
        helped = subprocess.run([CLI, "calc", "--help"], capture_output=True, text=True).stdout
        top = subprocess.run([CLI, "--help"], capture_output=True, text=True).stdout
        self.assertIn('"2003" (JGJ102-2003 + GB50009-2001, the default for a case without one', top)
        man = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "glassfin-cli.1.in")
        with open(man, encoding="utf-8") as f:
            page = f.read().replace("\\-", "-")
        # Every option of the tool and every key of a case is in the manual.
        for option in set(re.findall(r"(--[a-z-]+)", helped + top)) - {"--help"}:
            self.assertIn(option, page)
        for key in ("basis", "windZone", "support", "acceleration", "label", "conclusion", "code"):
            self.assertIn(key, page)
        self.assertIn(".B 3", page)  # the exit status of --fail-on-check
        self.assertIn("A case without\n.B basis\nis checked to the 2003 basis", page)


class Conclusions(unittest.TestCase):
    TALL_FIN = {"basis": "2021", "b": "10", "a": "1.2", "t1": "12", "finT1": "19", "finType": "双肋",
                "Lbxz": "700"}

    def test_a_check_not_computed_is_named_never_passed_over(self):
        _, [tall, low, failing], _ = run([self.TALL_FIN, {**self.TALL_FIN, "b": "6"},
                                          {**self.TALL_FIN, "Lbxz": "150"}])
        self.assertTrue(tall["passes"])
        # The checks a case leaves undone for want of an input are named after those glassfin
        # does not compute.
        self.assertRegex(tall["conclusion"], r"^满足\(\d+项未验算:玻璃肋平面外稳定、")
        self.assertRegex(low["conclusion"], r"^满足\(\d+项未验算:胶缝最小厚度")
        self.assertEqual(failing["conclusion"], "不满足")
        self.assertEqual(run([{"Lbxz": "250"}])[1][0]["conclusion"], "满足")  # the 2003 basis

    def test_the_book_concludes_as_the_json_does(self):
        folder = tempfile.mkdtemp()
        out = os.path.join(folder, "b.txt")
        done = subprocess.run([CLI, "report", "-", "-o", out], input=json.dumps(self.TALL_FIN).encode(),
                              capture_output=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(out, encoding="utf-8") as f:
            text = f.read()
        self.assertRegex(text, r"结论: 满足\(\d+项未验算:玻璃肋平面外稳定、")
        self.assertNotIn("各项验算均满足要求", text)


class Report2021(unittest.TestCase):
    def report(self, case, name, env=None):
        folder = tempfile.mkdtemp()
        out = os.path.join(folder, name)
        done = subprocess.run([CLI, "report", "-", "-o", out], input=json.dumps(case).encode(),
                              capture_output=True, env=None if env is None else {**os.environ, **env})
        return done.returncode, out, done.stderr.decode()

    def test_a_case_of_the_2021_basis_gets_the_2021_book(self):
        status, out, err = self.report({"basis": "2021", "projectName": "滨江大厦", "Lbxz": "200"}, "b.txt")
        self.assertEqual(status, 0, err)
        with open(out, encoding="utf-8") as f:
            text = f.read()
        for expected in ("计算依据：2021年规范", "GB50009-2012《建筑结构荷载规范》", "十五、结论",
                         "以下各项未验算(设计人未给出所需参数)"):
            self.assertIn(expected, text)
        self.assertRegex(text, r"结论: 满足\(\d+项未验算:胶缝最小厚度、")
        self.assertNotIn("GB50009-2001", text)  # never a 2003 book for a 2021 case
        self.assertRegex(text, r"日期：\d{4}年\d{1,2}月\d{1,2}日")

    def test_the_design_conditions_of_a_2021_case_reach_its_book_and_values(self):
        case = {"basis": "2021", "city": "上海", "W0": "0.55", "intensity": "7", "acceleration": "0.10g",
                "terrain": "C类地区", "Z": "30", "t1": "12", "a": "2.0", "b": "4.0", "finT1": "19",
                "Lbxz": "300", "designOrg": "华东建筑设计院", "projectNumber": "HD-017", "faceGap": "8",
                "driftLimit": "550", "jointThickness": "8", "calculatedBy": "张三", "reviewedBy": "王五",
                "revision": "A版 2027-01-04"}
        status, out, err = self.report(case, "e.txt", env={"SOURCE_DATE_EPOCH": "1798070400"})
        self.assertEqual(status, 0, err)
        with open(out, encoding="utf-8") as f:
            text = f.read()
        for expected in ("设计单位：华东建筑设计院", "工程编号：HD-017", "日期：2026年12月24日", "二、设计前提",
                         "十二、自重与吊挂", "十三、变形与构造", "版次：A版 2027-01-04",
                         "计算：张三　　　　　　　　年　　月　　日", "校对：____________　　　　年　　月　　日",
                         "审核：王五　　　　　　　　年　　月　　日", "审定：____________　　　　年　　月　　日"):
            self.assertIn(expected, text)

    def test_the_book_says_where_each_site_value_came_from(self):
        for case, expected in (({"city": "上海"}, "基本风压W0 = 0.55 kN/m²(城市气候表:上海)"),
                               ({"city": "上海", "W0": "0.55", "intensity": "7"}, "基本风压W0 = 0.55 kN/m²(城市气候表:上海)"),
                               ({"city": "上海", "W0": "0.60", "intensity": "7"}, "基本风压W0 = 0.60 kN/m²(设计人输入)"),
                               ({"city": "雄安新区", "W0": "0.40", "intensity": "6"}, "基本风压W0 = 0.40 kN/m²(设计人输入)")):
            with self.subTest(case=case):
                status, out, err = self.report({"basis": "2021", "Lbxz": "250", **case}, "b.txt")
                self.assertEqual(status, 0, err)
                with open(out, encoding="utf-8") as f:
                    self.assertIn(expected, f.read().splitlines())

    def test_a_stopped_2021_case_writes_no_book(self):
        status, out, err = self.report({"basis": "2021", "a": "0"}, "b.docx")
        self.assertEqual(status, 1)
        self.assertFalse(os.path.exists(out))
        self.assertIn("no book is written", err)


if __name__ == "__main__":
    unittest.main()
