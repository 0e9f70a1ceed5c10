"""The README's example tables, as the build prints them.

Each example stands in the README between "<!-- example: NAME -->" and "<!-- /example -->";
this script runs glassfin-cli for each and writes the table it prints there.

    python3 scripts/readme_examples.py build/dev/bin/glassfin-cli            # rewrite README.md
    python3 scripts/readme_examples.py build/dev/bin/glassfin-cli --check    # fail on a difference
"""
import csv
import difflib
import io
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
README = os.path.join(ROOT, "README.md")
TABLE = os.path.join(ROOT, "data", "fy.txt")

# The design example: a 2.4 m × 6 m panel in 上海 at 60 m, the rest as the window starts.
DESIGN_CASE = {"city": "上海", "Z": "60", "a": "2.4", "b": "6", "basis": "2021"}
DESIGN_CHECKS = ["panel_strength", "panel_deflection", "panel_thickness", "fin_strength",
                 "fin_min_depth", "fin_deflection", "fin_stability", "sealant"]
# The façade schedule of docs/examples, to the 2021 basis.
SCHEDULE_COLUMNS = ["line", "label", "a", "b", "Z", "t1", "finT1", "windZone", "Lbxz",
                    "panel_strength", "panel_deflection", "panel_thickness", "fin_strength",
                    "fin_min_depth", "fin_deflection", "fin_stability", "sealant", "governing",
                    "governing_ratio", "verdict"]


def run(cli, args, stdin=None):
    done = subprocess.run([cli, *args, "--table", TABLE], input=stdin, capture_output=True,
                          env={**os.environ, "LC_ALL": "C.UTF-8"}, check=False)
    if done.returncode not in (0, 3):
        sys.exit(f"{' '.join(args)}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode("utf-8-sig")


def row(cells):
    return "|" + "|".join(f" {c} " if c else " " for c in cells) + "|"


def table(header, rows):
    return "\n".join([row(header), "|" + "---|" * len(header)] + [row(r) for r in rows])


def ratio(x):
    return "" if x is None else f"{x:.3f}"


def glass(kind, ply, t1, t2):
    name = f"{kind}({ply})" if ply else kind
    return f"{name} {t1}+{t2}" if t2 else f"{name} {t1}"


def design(cli):
    out = run(cli, ["design", "-"], json.dumps(DESIGN_CASE, ensure_ascii=False).encode())
    rows = []
    for line in out.splitlines():
        option = json.loads(line)
        ratios = {c["id"]: c["ratio"] for c in option["checks"]}
        governing = option["governing"]
        rows.append([str(option["rank"]),
                     glass(option["panelKind"], option.get("panelPlyKind"), option["t1"],
                           option.get("t2")),
                     glass(option["finKind"], option.get("finPlyKind"), option["finT1"],
                           option.get("finT2")) + " " + option["finType"],
                     option["Lbxz"], f"{option['weight']:.3f}",
                     f"{governing['id']} {ratio(governing['ratio'])}"]
                    + [ratio(ratios.get(check)) for check in DESIGN_CHECKS])
    header = ["rank", "panel", "fin", "Lbxz mm", "weight kN/m²", "governing"] + DESIGN_CHECKS
    return table(header, rows)


def schedule(cli):
    examples = os.path.join(ROOT, "docs", "examples")
    out = run(cli, ["calc", os.path.join(examples, "facade.csv"), "--base",
                    os.path.join(examples, "facade-base.gfcase"), "--format", "csv", "--headers",
                    "keys"])
    rows = list(csv.DictReader(io.StringIO(out)))
    return table(SCHEDULE_COLUMNS, [[r[c] for c in SCHEDULE_COLUMNS] for r in rows])


EXAMPLES = {"design": design, "schedule": schedule}
REGION = re.compile(r"(<!-- example: (\w+) -->\n)(.*?)(<!-- /example -->)", re.S)


def rewritten(text, cli):
    def fill(m):
        name = m.group(2)
        if name not in EXAMPLES:
            sys.exit(f"README names an example glassfin has no script for: {name}")
        return m.group(1) + EXAMPLES[name](cli) + "\n" + m.group(4)

    out, count = REGION.subn(fill, text)
    if count != len(EXAMPLES):
        sys.exit(f"README holds {count} example regions, the script makes {len(EXAMPLES)}")
    return out


def main():
    cli = sys.argv[1]
    check = "--check" in sys.argv[2:]
    with open(README, encoding="utf-8") as f:
        text = f.read()
    made = rewritten(text, cli)
    if check:
        if made != text:
            sys.stdout.writelines(difflib.unified_diff(text.splitlines(True), made.splitlines(True),
                                                       "README.md", "as the build prints it"))
            sys.exit("README.md differs from what the build prints: "
                     "run scripts/readme_examples.py build/dev/bin/glassfin-cli")
        return
    if made != text:
        with open(README, "w", encoding="utf-8") as f:
            f.write(made)


if __name__ == "__main__":
    main()
