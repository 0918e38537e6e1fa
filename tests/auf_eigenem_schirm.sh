#!/usr/bin/env bash
# Runs a test on an X display of its own of the given size ("1366x768"):
# the dialogs' fit to a small screen is looked at on a real X server. The
# test is skipped (in GoogleTest's words, which CTest reads) where no Xvfb
# can be started.
set -u
groesse=$1
shift
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
  echo "[  SKIPPED ] no xvfb-run or Xvfb for a screen of $groesse"
  exit 0
fi
exec xvfb-run -a -s "-screen 0 ${groesse}x24" "$@"
