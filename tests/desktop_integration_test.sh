#!/usr/bin/env bash
# The desktop files as a desktop reads them: the .desktop entry is valid and opens case files,
# and the shared-mime-info database built from the package's XML knows *.gfcase by its name.
set -euo pipefail
data=$1
desktop-file-validate "$data/glassfin.desktop"
grep -qx "MimeType=application/x-glassfin-case;" "$data/glassfin.desktop"
grep -qx "Exec=glassfin %f" "$data/glassfin.desktop"
share=$(mktemp -d)
trap 'rm -rf "$share"' EXIT
mime=$share/mime
mkdir -p "$mime/packages"
cp "$data/glassfin-case.xml" "$mime/packages/"
XDG_DATA_HOME=$share update-mime-database "$mime"
grep -q "application/x-glassfin-case:\*.gfcase" "$mime/globs2"
