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

# The program folder of this run: the component's EXEC entries linked into
# a folder of its own, with the build's plate solver as 7r-krn07/plavex.
run_exec=$(mktemp -d "${TMPDIR:-/tmp}/karn07_exec.XXXXXX")
trap 'rm -rf "$run_exec"' EXIT
mkdir "$run_exec/7r-krn07"
for f in "$comp/EXEC/"*; do
  [ "$(basename "$f")" = 7r-krn07 ] || ln -s "$f" "$run_exec/"
done
for f in "$comp/EXEC/7r-krn07/"*; do
  ln -s "$f" "$run_exec/7r-krn07/"
done
for p in "$build/solver/plavex" "$build/plavex"; do
  if [ -x "$p" ]; then
    ln -sf "$p" "$run_exec/7r-krn07/plavex"
    break
  fi
done
export EXEC="$run_exec"                        # program folder: $EXEC/7r-krn07/
export DATA="$comp/DATA"                       # environment data folder
export NUV_PRIVAT_DATAPATH="$DATA/7r-krn07"    # the component's private data folder
export TEMP="$comp/TEMP"                       # temporary files
export DRAM="$comp/DRAM"                       # the user's folder (window settings, annexes)
export _NUV_CWD_="$comp/work"                  # working folder: project and position file

# Component POS1, icon 0, file number 1, position 0: reads POS1_01.inp.
# Not exec: the run's program folder goes when the program has ended.
"$build/karn07" POS1 0 1 0
