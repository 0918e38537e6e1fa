#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program need.
# Runs apt-get only when a package is missing; needs root (or sudo).
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache pkg-config
  qtbase5-dev libqt5opengl5-dev libboost-dev libglu1-mesa-dev libcminpack-dev
  p7zip-full xvfb xauth libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev poppler-utils
  locales fonts-dejavu-core qttranslations5-l10n
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${packages[@]}"
