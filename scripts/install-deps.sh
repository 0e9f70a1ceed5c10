#!/usr/bin/env bash
# Installs the Debian packages glassfin builds, runs and tests with, when any is missing.
set -euo pipefail

packages=(
  cmake g++ make pkgconf clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev libzip-dev libxlsxwriter-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  xvfb xauth fonts-noto-cjk fonts-arphic-uming
  libreoffice-writer poppler-utils python3 python3-docx python3-openpyxl xdg-utils x11-utils xdotool
  clang libxml2-dev
  dpkg-dev file desktop-file-utils appstream shared-mime-info
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
