#!/usr/bin/env bash
# glassfin-cli calc over 50,000 cases of each basis on one core, beside Python's json module
# parsing the lines it wrote: median of 5 runs each, their ratio, and calc's peak resident
# memory. Usage: bench/batch.sh [build/bench/bin/glassfin-cli] [cases] [runs]
set -euo pipefail
cli=$(realpath "${1:-build/bench/bin/glassfin-cli}")
cases=${2:-50000}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Cases spread over sizes, heights and fins, so that most pass and some fail a check or stop.
/usr/bin/python3 - "$work" "$cases" <<'EOF'
import json, random, sys
work, count = sys.argv[1], int(sys.argv[2])
rng = random.Random(7)
for basis in ("2003", "2021"):
    with open(f"{work}/cases{basis}.jsonl", "w", encoding="utf-8") as out:
        for i in range(count):
            case = {"basis": basis, "label": f"幕墙{i}", "city": "北京",
                    "Z": str(rng.choice([10, 20, 30, 50, 80])),
                    "terrain": rng.choice(["A类地区", "B类地区", "C类地区"]),
                    "a": f"{rng.uniform(1.0, 2.4):.2f}", "b": f"{rng.uniform(2.0, 6.0):.2f}",
                    "t1": rng.choice(["10", "12", "15"]), "t2": rng.choice(["8", "10"]),
                    "finT1": rng.choice(["12", "15", "19"]), "finT2": rng.choice(["12", "15"]),
                    "Lbxz": str(rng.choice([200, 250, 300, 400]))}
            out.write(json.dumps(case, ensure_ascii=False) + "\n")
EOF

median() { printf "%s\n" "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
seconds() { # seconds of one run of the command given
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    awk -v d=$((end - start)) 'BEGIN {printf "%.4f", d / 1e9}'
}

for basis in 2003 2021; do
    input="$work/cases$basis.jsonl"
    output="$work/results$basis.jsonl"
    taskset -c 0 "$cli" calc "$input" >"$output" || [ $? -le 3 ]
    calc=() parse=()
    for _ in $(seq "$runs"); do
        calc+=("$(seconds taskset -c 0 sh -c '"$1" calc "$2" >/dev/null || [ $? -le 3 ]' _ "$cli" "$input")")
        parse+=("$(seconds taskset -c 0 /usr/bin/python3 -c '
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    for line in f:
        json.loads(line)' "$output")")
    done
    rss=$( (/usr/bin/time -v taskset -c 0 "$cli" calc "$input" >/dev/null) 2>&1 |
        awk -F: '/Maximum resident set size/ {printf "%.1f", $2 / 1024}')
    c=$(median "${calc[@]}") p=$(median "${parse[@]}")
    echo "basis $basis, $cases cases: calc ${c} s (runs: ${calc[*]}), python json ${p} s," \
        "ratio $(awk -v c="$c" -v p="$p" 'BEGIN {printf "%.2f", c / p}'), peak RSS ${rss} MB"
done
