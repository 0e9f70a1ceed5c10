#!/usr/bin/env bash
# Builds the .deb, installs it on this machine with apt-get (which pulls its dependencies)
# and runs the installed programs: glassfin-cli on a case with the installed city table, the
# window offscreen. Then checks the desktop file and the AppStream metainfo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f build/package/glassfin_*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/glassfin_*.deb)
echo "built $deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq "./$deb" >/dev/null

# The installed table, found from /usr/bin through /usr/share/glassfin, with no user copy.
home=$(mktemp -d)
result=$(echo '{"city": "上海", "Lbxz": 250}' | HOME=$home XDG_DATA_HOME= /usr/bin/glassfin-cli calc -)
echo "$result" | /usr/bin/python3 -c 'import json, sys; r = json.loads(sys.stdin.read()); assert r["label33"].startswith("  σ="), r'
echo "installed glassfin-cli calc: ok"
# The installed build-up catalogue, found the same way.
result=$(echo '{"city": "上海", "Z": 60, "a": 2.4, "b": 6}' | HOME=$home XDG_DATA_HOME= /usr/bin/glassfin-cli design - --top 1)
echo "$result" | /usr/bin/python3 -c 'import json, sys; r = json.loads(sys.stdin.read()); assert r["rank"] == 1 and r["passes"], r'
echo "installed glassfin-cli design: ok"
# The PDF book with the faces the package depends on, every one of them embedded.
echo '{"city": "上海", "basis": "2021", "Lbxz": 250}' | HOME=$home /usr/bin/glassfin-cli report - -o "$home/book.pdf"
pdffonts "$home/book.pdf" | awk 'NR > 2 && $(NF-4) != "yes" {exit 1}'
pdffonts "$home/book.pdf" | grep -q UMingCN
echo "installed glassfin-cli report to .pdf: ok"

QT_QPA_PLATFORM=offscreen /usr/bin/glassfin --version
# The window starts, finds its table and waits for the user: it is still running when stopped.
status=0
HOME=$home QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/glassfin || status=$?
[ "$status" -eq 124 ] || { echo "installed glassfin ended by itself (status $status)" >&2; exit 1; }
echo "installed glassfin offscreen: ok"
rm -rf "$home"

desktop-file-validate /usr/share/applications/glassfin.desktop
# A case file is known by its name, and the window is the program that opens it.
test -f /usr/share/mime/packages/glassfin-case.xml
grep -q "MimeType=application/x-glassfin-case;" /usr/share/applications/glassfin.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.glassfin.glassfin.metainfo.xml
for size in 16 22 24 32 48 64 128 256; do
  test -f /usr/share/icons/hicolor/${size}x${size}/apps/glassfin.png
done
test -f /usr/share/icons/hicolor/scalable/apps/glassfin.svg
test -f /usr/share/man/man1/glassfin-cli.1
test -f /usr/share/doc/glassfin/copyright
echo "installed layout: ok"
