#!/usr/bin/env bash
# The built program, started on a copy of the example whose project file
# names an annex that does not exist, shows the warning sheet on the
# environment's screen and ends unattended by KARN07_CLOSE_AFTER_MS.
# Usage: warnung_xvfb.sh <build-dir> <source-dir>; exit 77 without a display.
set -euo pipefail
build="$1"
src="$2"
if [ -z "${DISPLAY:-}" ]; then
  echo "no display"
  exit 77
fi
if [ ! -x "$build/karn07" ]; then
  echo "no program $build/karn07"
  exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/karn07-warnung.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -R "$src/examples/knoten1/." "$work/"
python3 - "$work/work/POS1_01.inp" <<'PY'
import sys
p = sys.argv[1]
b = open(p, 'rb').read()
i = b.index(b'ACTIV_NADNAME')
j = b.index(b'\xae', i)
k = b.index(b'\xaf', j)
open(p, 'wb').write(b[:j + 1] + b'Gibt es nicht' + b[k:])
PY
rc=0
# The program's start with the sanitizers takes some seconds on a quiet
# machine and minutes on a loaded one; the limit only keeps a program that
# never ends from outliving the test's own time limit (600 s).
KARN07_CLOSE_AFTER_MS=1500 timeout 540 bash "$src/examples/start.sh" "$build" "$work" > "$work/out.txt" 2>&1 || rc=$?
cat "$work/out.txt"
if [ "$rc" -eq 124 ]; then
  echo "the program did not end"
  exit 1
fi
# The program ends with 1 after its event loop.
if [ "$rc" -ne 1 ]; then
  echo "the program ended with $rc"
  exit 1
fi
# The warning was drawn, not written to the console.
if grep -q "kann nicht gefunden werden" "$work/out.txt"; then
  echo "the warning went to the console"
  exit 1
fi
exit 0
