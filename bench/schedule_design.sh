#!/usr/bin/env bash
# glassfin-cli design over a schedule of many panel types (a CSV on the README's 2021 base case):
# wall time and peak resident memory at two sizes and thread counts, to show that memory stays
# flat as the rows grow. Usage: bench/schedule_design.sh [build/dev/bin/glassfin-cli] [rows...]
set -euo pipefail
cli=$(realpath "${1:-build/dev/bin/glassfin-cli}")
shift || true
sizes=("${@:-10000 50000}")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for rows in ${sizes[*]}; do
    /usr/bin/python3 - "$work/schedule.csv" "$rows" <<'PY'
import sys
path, rows = sys.argv[1], int(sys.argv[2])
with open(path, "w", encoding="utf-8", newline="") as out:
    out.write("label,玻璃短边,玻璃长边,地面标高\r\n")
    for i in range(rows):
        out.write(f"R{i},{1.2 + (i % 7) * 0.1:.1f},{3 + (i % 5) * 0.3:.1f},{6 + i % 80}\r\n")
PY
    for threads in 1 3; do
        /usr/bin/time -v "$cli" design "$work/schedule.csv" --base "$here/docs/examples/facade-base.gfcase" \
            --threads "$threads" -o "$work/options.jsonl" 2>"$work/time.txt" >/dev/null || true
        seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt")
        peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.0f", $2 / 1024}' "$work/time.txt")
        echo "design, $rows rows, $threads threads: $seconds wall, peak RSS $peak MB, $(wc -l <"$work/options.jsonl") lines"
    done
done
