#!/usr/bin/env bash
# Sets up, builds and starts glassfin.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
if [ -x build/dev/bin/glassfin ]; then
  exec build/dev/bin/glassfin "$@"
fi
echo '{}' | build/dev/bin/glassfin-cli calc -
