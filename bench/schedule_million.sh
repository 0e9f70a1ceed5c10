#!/usr/bin/env bash
# glassfin-cli calc over a schedule of a million rows (a CSV of panel types on a 2021 base
# case): wall time and peak resident memory, for the JSON Lines, CSV and .xlsx results, and the
# size of the CSV read. Usage: bench/schedule_million.sh [build/dev/bin/glassfin-cli] [rows]
set -euo pipefail
cli=$(realpath "${1:-build/dev/bin/glassfin-cli}")
rows=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/base.gfcase" <<'CASE'
{"basis":"2021","city":"北京","W0":"0.45","intensity":"8","acceleration":"0.20g"}
CASE
# Panel types as a façade has them: a few widths, heights and build-ups at every level.
/usr/bin/python3 - "$work/schedule.csv" "$rows" <<'PY'
import sys
path, rows = sys.argv[1], int(sys.argv[2])
widths, heights = ["1.2", "1.5", "1.8", "2.0"], ["3.0", "3.6", "4.2", "6.0"]
panes, fins = ["10", "12", "15"], ["12", "15", "19"]
with open(path, "w", encoding="utf-8", newline="") as out:
    out.write("label,玻璃短边,玻璃长边,地面标高,t1,finT1\r\n")
    for i in range(rows):
        out.write(f"P{i} 标准层,{widths[i % 4]},{heights[(i // 4) % 4]},{5 + i % 120},"
                  f"{panes[i % 3]},{fins[(i // 3) % 3]}\r\n")
PY
echo "schedule: $rows rows, $(stat -c %s "$work/schedule.csv") bytes"

for format in jsonl csv xlsx; do
    /usr/bin/time -v "$cli" calc "$work/schedule.csv" --base "$work/base.gfcase" \
        --format "$format" -o "$work/results.$format" 2>"$work/time.txt" >/dev/null || true
    seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt")
    peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.0f", $2 / 1024}' "$work/time.txt")
    lines=$(wc -l <"$work/results.$format" 2>/dev/null || echo 0) # of a workbook: its size in lines of zip
    echo "calc --format $format: $seconds wall, peak RSS $peak MB, $lines lines written"
done
