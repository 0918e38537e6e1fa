#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program need,
# and generates the German locale the tests use to prove that files do not
# depend on the user's locale. Runs apt-get and locale-gen only when something
# is missing; needs root (or sudo) then.
set -euo pipefail
# python3: the scripts of scripts/ that draw the shipped pictures, which the
# tests run to hold the shipped copies against them (they use only Python's
# standard library).
packages=(
  cmake ninja-build g++ ccache pkg-config
  qtbase5-dev libqt5opengl5-dev libboost-dev libglu1-mesa-dev libcminpack-dev
  p7zip-full xvfb xauth libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev poppler-utils
  locales fonts-dejavu-core qttranslations5-l10n python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# glibc lists de_DE.UTF-8 as "de_DE.utf8". (The list is read whole: grep -q
# ending early would break the pipe under pipefail.)
installed_locales=$(locale -a 2>/dev/null || true)
german=1
grep -qix 'de_DE\.utf-\?8' <<<"$installed_locales" || german=0
if [ ${#missing[@]} -eq 0 ] && [ $german -eq 1 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${packages[@]}"
fi
if [ $german -eq 0 ]; then
  # Enabled in /etc/locale.gen, so that a later locale-gen keeps it.
  if ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
      $sudo sed -i 's/^# *de_DE\.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    else
      echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  fi
  $sudo locale-gen
fi
