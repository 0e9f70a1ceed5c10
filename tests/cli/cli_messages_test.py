"""glassfin-cli's standard error follows the locale: Chinese in a Chinese one, English otherwise;
standard output is the same in every locale."""
import os
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1)
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "examples")
BASE = os.path.join(EXAMPLES, "facade-base.gfcase")


def run(args, locale, stdin=b"", cwd=None):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG")}
    env["LANG"] = locale
    return subprocess.run([CLI, *args], input=stdin, capture_output=True, env=env, cwd=cwd)


class Messages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        f = cls.folder.name
        with open(os.path.join(f, "cases.jsonl"), "w", encoding="utf-8") as out:
            out.write('{"t1": "abc", "Lbxz": "300"}\n'     # case 1: a field the engine refuses
                      '{"H": "1"}\n'                       # case 2: no such field
                      '{"city": "火星"}\n'                 # case 3: a city the table lacks
                      '{"Lbxz": "-3"}\n'                   # case 4: no fin width
                      '{"a": 1 "b": 2}\n')                 # case 5: no JSON
        with open(os.path.join(f, "one.json"), "w", encoding="utf-8") as out:
            out.write('{"Lbxz": "300"}\n')
        with open(os.path.join(f, "rows.csv"), "w", encoding="utf-8") as out:
            out.write("label,玻璃短边,Lbxz\nA,2.0,-5\n")
        with open(os.path.join(f, "empty.txt"), "w", encoding="utf-8") as out:
            out.write("\n")
        with open(os.path.join(f, "nul.txt"), "wb") as out:
            out.write(b"ab\0,0.5,7\n")
        with open(os.path.join(f, "t.docx"), "w", encoding="utf-8") as out:
            out.write("hi\n")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_each_mistake_is_said_in_the_locales_language(self):
        zh, en = "zh_CN.UTF-8", "C"
        cases = [
            # (arguments, locale, what standard error holds)
            ([], zh, "须给出命令：calc、report、case 或 design\n用 --help 查看用法。"),
            ([], en, "A subcommand is required\nRun with --help for more information."),
            (["calc"], zh, "须给出 CASE\n"),
            (["calc"], en, "CASE is required\n"),
            (["report", "one.json"], zh, "须给出 --output\n"),
            (["calc", "one.json", "extra"], zh, "多余的参数，本命令不接受：extra\n"),
            (["calc", "one.json", "extra"], en, "The following argument was not expected: extra\n"),
            (["calc", "--table"], zh, "--table：后面须给出一个值\n"),
            (["calc", "--table"], en, "--table: 1 required TEXT missing\n"),
            (["calc", "one.json", "--format", "odt"], zh, "--format：“odt”不是 jsonl、csv 或 xlsx 之一\n"),
            (["calc", "one.json", "--format", "odt"], en, "--format: odt not in {jsonl,csv,xlsx}\n"),
            (["design", "one.json", "--threads", "0"], zh, "--threads：“0”不是 1 到 256 的整数\n"),
            (["design", "one.json", "--threads", "0"], en, "--threads: Value 0 not in range 1 to 256\n"),
            (["design", "one.json", "--max-depth", "-1"], zh, "--max-depth：“-1”不是大于 0 的肋宽（mm）\n"),
            (["design", "one.json", "--max-depth", "nan"], en, "--max-depth: nan is not a depth greater than 0 (mm)\n"),
            (["calc", "one.json", "--fail-on-check=maybe"], zh, "--fail-on-check：“maybe”无法识别\n"),
            (["report", "one.json", "-o", "-"], zh, "-o -：请用 --format docx、txt 或 pdf 指明计算书的格式\n"),
            (["report", "one.json", "-o", "r.odt"], zh, "r.odt：计算书须写为 .docx、.txt 或 .pdf\n"),
            (["report", "one.json", "-o", "r.odt"], en, "r.odt: the report is written as .docx, .txt or .pdf\n"),
            (["report", "cases.jsonl", "-o", "r.docx"], zh, "report：案例文件须只含一个案例\n"),
            (["report", "one.json", "-o", "no/such/r.docx"], zh, "第1个案例 无法写入 no/such/r.docx：文件或文件夹不存在\n"),
            (["report", "one.json", "-o", "no/such/r.docx"], en,
             "case 1: no/such/r.docx could not be written: No such file or directory\n"),
            (["case", "t.docx"], zh, "t.docx：不是 .docx 文档\n"),
            (["case", "t.docx"], "zh_TW.UTF-8", "t.docx：不是 .docx 文档\n"),
            (["case", "t.docx"], "zhx_YZ.UTF-8", "t.docx: not a .docx document\n"),
            (["design", "one.json", "--catalogue", "none.json"], zh, "无法读取选型表 none.json：找不到文件\n"),
            (["design", "one.json", "--catalogue", "none.json"], en, "catalogue: none.json: no such file\n"),
            (["calc", "cases.jsonl"], zh, "第1个案例 字段 t1：输入错误！玻璃厚度 外片不是有效的数字"),
            (["calc", "cases.jsonl"], en, "case 1: field t1: 输入错误！玻璃厚度 外片不是有效的数字"),
            (["calc", "cases.jsonl"], zh, "第2个案例 案例中有未知的字段“H”。\n"),
            (["calc", "cases.jsonl"], en, 'case 2: unknown field "H"\n'),
            (["calc", "cases.jsonl"], zh, "第3个案例 字段 city：城市气候表中没有“火星”\n"),
            (["calc", "cases.jsonl"], en, 'case 3: field city: "火星" is not in the city table\n'),
            (["calc", "cases.jsonl"], zh, "第4个案例 字段 Lbxz：玻璃肋宽度“-3”不是大于 0 的数\n"),
            (["calc", "cases.jsonl"], zh, "第5个案例 第 5 行第 11 列 JSON 格式有误：这里不符合 JSON 的写法"),
            (["calc", "cases.jsonl", "--table", "none.txt"], zh, "第2个案例 案例中有未知的字段“H”。\n"),
            (["calc", "cases.jsonl", "--table", "none.txt"], zh, "第3个案例 无法读取城市气候表 none.txt：文件不存在\n"),
            (["calc", "cases.jsonl", "--table", "none.txt"], en,
             "case 3: the city table none.txt could not be read: no such file\n"),
            (["calc", "cases.jsonl", "--table", "nul.txt"], zh,
             "第3个案例 无法读取城市气候表 nul.txt：第 1 行第 3 字节是空字符（NUL），不是文本文件\n"),
            (["calc", "cases.jsonl", "--table", "nul.txt"], en,
             "case 3: the city table nul.txt could not be read: line 1, byte 3: a NUL byte"),
            (["calc", "cases.jsonl", "--table", "empty.txt"], zh, "第3个案例 城市气候表 empty.txt 中没有城市。\n"),
            (["calc", "rows.csv", "--base", BASE], zh, "第1行 肋宽:“-5”须为大于0的数(mm)\n"),
            (["calc", "rows.csv", "--base", BASE], en, "row 1: 肋宽:“-5”须为大于0的数(mm)\n"),
            (["calc", "rows.csv", "--base", BASE, "--format", "xlsx"], zh,
             "--format xlsx 写出的是工作簿：请用 -o OUT.xlsx 给出文件名\n"),
            (["calc", "rows.csv", "--base", BASE, "--format", "csv", "-o", "no/such/r.csv"], zh,
             "无法写入 no/such/r.csv：文件或文件夹不存在\n"),
            (["calc", "rows.csv", "--base", BASE, "--format", "csv", "-o", "no/such/r.csv"], en,
             "no/such/r.csv could not be written: No such file or directory\n"),
            (["design", "rows.csv", "--base", BASE, "--format", "xlsx", "-o", "no/such/r.xlsx"], zh,
             "无法写入 no/such/r.xlsx：无法生成工作簿（"),
            (["calc", "rows.csv", "--base", BASE, "--format", "xlsx", "-o", "no/such/r.xlsx"], en,
             "no/such/r.xlsx could not be written: "),
            (["calc", "one.json", "--base", BASE], zh,
             "one.json：--base、--format 和 --output 只用于立面计算表"),
            (["report", "rows.csv", "--base", BASE, "-o", "r.odt"], zh,
             "r.odt：立面计算书须写为 .docx、.txt 或 .pdf\n"),
            (["report", "rows.csv", "--base", BASE, "-o", "r.docx"], zh, "report：有一行无法计算，未写出计算书\n"),
        ]
        for args, locale, said in cases:
            done = run(args, locale, cwd=self.folder.name)
            self.assertNotEqual(done.returncode, 0, (args, locale))
            self.assertIn(said, done.stderr.decode(), (args, locale))

    def test_a_chinese_locale_leaves_no_english_prefix(self):
        for args in (["calc", "cases.jsonl"], ["design", "cases.jsonl"],
                     ["calc", "rows.csv", "--base", BASE]):
            for locale in ("zh_CN.UTF-8", "zh_SG.GB18030", "zh_HK"):
                err = run(args, locale, cwd=self.folder.name).stderr.decode()
                self.assertTrue(err, (args, locale))
                for line in err.splitlines():
                    self.assertRegex(line, r"^第\d+(个案例|行) ", (args, locale))
                    self.assertNotRegex(line, r"field |case \d|row \d", (args, locale))

    def test_standard_output_is_the_same_in_every_locale(self):
        for args in (["calc", "cases.jsonl"], ["calc", "rows.csv", "--base", BASE],
                     ["design", "cases.jsonl", "--top", "2"]):
            outputs = {locale: run(args, locale, cwd=self.folder.name).stdout
                       for locale in ("zh_CN.UTF-8", "C", "en_US.UTF-8")}
            self.assertTrue(outputs["C"], args)
            self.assertEqual(len(set(outputs.values())), 1, args)

    def test_help_and_version_are_not_mistakes(self):
        for args in (["--help"], ["calc", "--help"], ["--version"]):
            done = run(args, "zh_CN.UTF-8")
            self.assertEqual(done.returncode, 0, args)
            self.assertEqual(done.stderr, b"", args)


if __name__ == "__main__":
    unittest.main()
