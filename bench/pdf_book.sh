#!/usr/bin/env bash
# The 2021 book as a PDF, each as a whole process: glassfin-cli report to .pdf (and to .docx
# beside it), and LibreOffice converting that .docx to PDF with a profile of its own that is
# warmed up first. hyperfine reports each mean and how many times faster glassfin is.
# Usage: bench/pdf_book.sh [build/bench/bin/glassfin-cli] [runs]
set -euo pipefail
cli=$(realpath "${1:-build/bench/bin/glassfin-cli}")
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/case.json" <<'CASE'
{"projectName": "滨江大厦", "basis": "2021", "city": "北京", "windZone": "墙角区", "support": "落地式",
 "panelKind": "中空玻璃", "t1": "10", "t2": "10", "finKind": "夹层玻璃", "finT1": "10", "finT2": "10",
 "Lbxz": "300"}
CASE
"$cli" report "$work/case.json" -o "$work/book.docx"
soffice=$(command -v soffice || command -v libreoffice)
convert="$soffice -env:UserInstallation=file://$work/profile --headless --convert-to pdf --outdir $work/lo $work/book.docx"
$convert >/dev/null 2>&1 # the profile's first start
hyperfine -N --warmup 3 --runs "$runs" \
  -n "glassfin-cli report to .pdf" "$cli report $work/case.json -o $work/book.pdf" \
  -n "glassfin-cli report to .docx" "$cli report $work/case.json -o $work/book2.docx"
hyperfine --warmup 1 --runs 5 \
  -n "glassfin-cli report to .pdf" "$cli report $work/case.json -o $work/book.pdf" \
  -n "soffice --convert-to pdf of the .docx" "$convert"
echo "pages: glassfin $(pdfinfo "$work/book.pdf" | awk '/^Pages/ {print $2}')," \
     "LibreOffice $(pdfinfo "$work/lo/book.pdf" | awk '/^Pages/ {print $2}')"
