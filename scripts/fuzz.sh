#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang and libFuzzer and
# runs each for a bounded time, starting from its stored corpus.
#   KARN07_FUZZ_SECONDS  seconds per target (default 30)
#   KARN07_FUZZ_TARGETS  names to run (default: all, e.g. "ulx plavex_netz")
# New inputs stay in build/fuzzing/work/<target>; an input that crashes, hangs
# or leaks is left in build/fuzzing/findings/<target> and the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

need=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
bash scripts/deps.sh

seconds=${KARN07_FUZZ_SECONDS:-30}
build=build/fuzzing
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKARN07_FUZZ=ON -DKARN07_TESTS=OFF \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
targets=${KARN07_FUZZ_TARGETS:-$(sed -n 's/^ *\([a-z0-9_]*\):[a-z]*$/\1/p' fuzz/CMakeLists.txt | tr '\n' ' ')}
exes=()
for t in $targets; do exes+=("fuzz_$t"); done
cmake --build "$build" -j "$(nproc)" --target "${exes[@]}"

# A small quarantine of freed blocks: a use after free within one input is
# still caught, and the readers that allocate much (text layout in the
# viewer) are not slowed several times by ever fresh memory pages.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
export LC_NUMERIC=C
status=0
for t in $targets; do
  work="$build/work/$t"
  findings="$build/findings/$t"
  mkdir -p "$work" "$findings"
  echo "== $t: $seconds s"
  if ! "$build/fuzz/fuzz_$t" "$work" "fuzz/corpus/$t" \
        -dict="fuzz/dict/$t.dict" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -close_fd_mask=3 -print_final_stats=1 \
        -artifact_prefix="$findings/" 2> "$build/work/$t.log"; then
    status=1
    echo "   failed; see $build/work/$t.log and $findings" >&2
  fi
  grep -E "stat::number_of_executed_units|cov:" "$build/work/$t.log" | tail -2 || true
done
exit $status
