#!/usr/bin/env bash
# Installs the Debian packages glassfin builds, runs and tests with, when any is missing, and
# the locale the locale tests run in.
set -euo pipefail

packages=(
  cmake g++ make pkgconf clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev libcli11-dev libzip-dev libpango1.0-dev libcairo2-dev libxlsxwriter-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  xvfb xauth fonts-noto-cjk fonts-arphic-uming fonts-liberation
  libreoffice-writer poppler-utils qpdf hyperfine python3 python3-docx python3-openpyxl xdg-utils
  x11-utils xdotool jq
  clang libxml2-dev
  dpkg-dev file desktop-file-utils appstream shared-mime-info
  locales
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of numbers in a desktop with a decimal comma run in de_DE.UTF-8. Enabled in
# /etc/locale.gen, so that locale-gen run by a later upgrade keeps it.
if ! locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; then
  echo "Generating the locale de_DE.UTF-8"
  if [ -f /etc/locale.gen ]; then
    $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
      echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
  else
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
fi
