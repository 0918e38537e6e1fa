#!/usr/bin/env bash
# Starts karn07 on the example component knoten1: the environment that the
# desktop environment would set up, pointed at the example's folders.
# Usage: bash examples/start.sh <build-dir> [component folder]
set -euo pipefail
build=$(cd "${1:?usage: start.sh <build-dir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
comp="${2:-$here/knoten1}"
comp=$(cd "$comp" && pwd)

# A component inside the source tree (the shipped example) runs on a copy in
# a scratch folder of its own: the calculation writes its report, plot
# files, plate model and the user's annex files, and none of that may land
# in the checkout.
src=$(cd "$here/.." && pwd)
case "$comp/" in
  "$src"/*)
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/karn07-run.XXXXXX")
    cp -R "$comp/." "$scratch/"
    echo "karn07: runs on a copy of $comp in $scratch" >&2
    comp="$scratch"
    ;;
esac

export EXEC="$comp/EXEC"                       # program folder: $EXEC/7r-krn07/
export DATA="$comp/DATA"                       # environment data folder
export NUV_PRIVAT_DATAPATH="$DATA/7r-krn07"    # the component's private data folder
export TEMP="$comp/TEMP"                       # temporary files
export DRAM="$comp/DRAM"                       # the user's folder (window settings, annexes)
export _NUV_CWD_="$comp/work"                  # working folder: project and position file

# Component POS1, icon 0, file number 1, position 0: reads POS1_01.inp.
exec "$build/karn07" POS1 0 1 0
