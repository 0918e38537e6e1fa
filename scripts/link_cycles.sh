#!/usr/bin/env bash
# Fails when our libraries do not link in one stack: when CMake's link graph
# of our static libraries has a cycle (the loop is printed), or when a CMake
# file of ours repeats a cycle on the link line (LINK_INTERFACE_MULTIPLICITY,
# --start-group / --end-group). A library names in target_link_libraries
# only libraries below it; the README's "Folders" names the stack.
# Usage: scripts/link_cycles.sh [BUILD_DIR] (default build/linkgraph, only
# configured, never built).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build/linkgraph}

status=0
if grep -rn --include=CMakeLists.txt --include='*.cmake' -e LINK_INTERFACE_MULTIPLICITY \
       -e '--start-group' -e '--end-group' . --exclude-dir=build --exclude-dir=.git; then
  echo "link_cycles: a link line repeats a cycle (see above)" >&2
  status=1
fi

mkdir -p "$build/graph"
cmake -S . -B "$build" -G Ninja --graphviz="$build/graph/deps.dot" >"$build/graph/cmake.log" 2>&1 ||
  { cat "$build/graph/cmake.log" >&2; exit 1; }

# Our libraries are the static libraries that are not imported (GTest::...);
# every edge between two of them is one line "depender dependee" for tsort,
# which names a loop and fails when the edges have one.
awk '
  /^ *"node[0-9]+" \[ label = / {
    id = $1; gsub(/"/, "", id)
    label = $0; sub(/^[^"]*"[^"]*" \[ label = "/, "", label); sub(/".*/, "", label)
    if ($0 ~ /shape = octagon/ && label !~ /::/) ours[id] = label
    next
  }
  /^ *"node[0-9]+" -> "node[0-9]+"/ {
    a = $1; b = $3; gsub(/"/, "", a); gsub(/"/, "", b)
    if ((a in ours) && (b in ours)) print ours[a], ours[b]
    else if (a in ours) print ours[a], ours[a]
  }' "$build/graph/deps.dot" >"$build/graph/edges.txt"

if ! tsort <"$build/graph/edges.txt" >"$build/graph/order.txt" 2>"$build/graph/tsort.log"; then
  echo "link_cycles: the link graph of our libraries has a cycle ($build/graph/deps.dot):" >&2
  sed -e 's/^tsort: -: input contains a loop:/loop:/' -e 's/^tsort: /  /' "$build/graph/tsort.log" >&2
  status=1
fi
if [ "$status" -eq 0 ]; then
  echo "link_cycles: $(wc -l <"$build/graph/order.txt") libraries link in one stack"
fi
exit "$status"
