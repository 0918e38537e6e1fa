#!/usr/bin/env bash
# Fails when our libraries do not link in one stack: when CMake's link graph
# of our static libraries has a cycle (the loop is printed), or when a CMake
# file of ours repeats a cycle on the link line (LINK_INTERFACE_MULTIPLICITY,
# --start-group / --end-group). A library names in target_link_libraries
# only libraries below it; the README's "Folders" names the stack.
# It also fails when the folders or the includes do not show that stack:
# - a folder compiles into two libraries (each library has a folder of its
#   own; a subfolder may be another library's);
# - a file includes a header of a library that the file's target does not
#   link, directly or through the libraries it links (a header used from
#   below or from aside). Files of the tests, fuzz targets, benchmarks and
#   tools are held against what their programs link.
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
graph=$(cd "$build/graph" && pwd)
cmake -S . -B "$build" -G Ninja -DKARN07_BENCH=ON -DKARN07_TARGET_LIST="$graph/targets.txt" \
      --graphviz="$build/graph/deps.dot" >"$build/graph/cmake.log" 2>&1 ||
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

# Every source and header of the tree, and every include line in them that
# names a file with quotes.
find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o \
     -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print | sed 's|^\./||' | LC_ALL=C sort \
     >"$build/graph/files.txt"
tr '\n' '\0' <"$build/graph/files.txt" |
  xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null >"$build/graph/includes.txt" || true

if ! awk -v graph="$build/graph/deps.dot" -v files="$build/graph/files.txt" \
         -v includes="$build/graph/includes.txt" '
  function dirname(p) { return p ~ /\// ? substr(p, 1, match(p, /\/[^\/]*$/) - 1) : "" }
  function normal(p,   n, part, out, i, k) {
    n = split(p, part, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (part[i] == "." || part[i] == "") continue
      if (part[i] == ".." && k > 0) { k--; continue }
      out[++k] = part[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
    return p
  }
  # The library whose folder holds the file: the deepest library folder
  # above it.
  function folder_lib(f,   d) {
    for (d = dirname(f); ; d = dirname(d)) {
      if (d in libdir) return libdir[d]
      if (d == "") return ""
    }
  }
  # The library a header belongs to: the one that lists it, else its folder.
  function owner(f) { return (f in listed) ? listed[f] : folder_lib(f) }
  # Every target that target t links, directly or through others.
  function closure(t,   stack, n, a, i) {
    if (t in closed) return
    closed[t] = 1
    n = 0; stack[++n] = t; reach[t, t] = 1
    while (n > 0) {
      a = stack[n--]
      for (i = 1; i <= nedge[a]; i++)
        if (!((t, edge[a, i]) in reach)) { reach[t, edge[a, i]] = 1; stack[++n] = edge[a, i] }
    }
  }
  FILENAME == ARGV[1] && $1 == "T" {
    type[$2] = $3
    if ($3 == "STATIC_LIBRARY" || $3 == "OBJECT_LIBRARY" || $3 == "INTERFACE_LIBRARY") {
      if (($4 in libdir) && libdir[$4] != $2) {
        printf "link_cycles: the folder %s compiles into two libraries: %s and %s\n", \
               ($4 == "" ? "." : $4), libdir[$4], $2 > "/dev/stderr"
        bad = 1
      }
      libdir[$4] = $2
    }
    next
  }
  FILENAME == ARGV[1] && $1 == "S" { src[++nsrc] = $2 SUBSEP $3; next }
  END {
    while ((getline line < files) > 0) exists[line] = 1
    for (i = 1; i <= nsrc; i++) {
      split(src[i], p, SUBSEP)
      if (!(p[2] in exists)) continue
      member[p[2]] = member[p[2]] " " p[1]
      if (type[p[1]] ~ /LIBRARY$/) {
        listed[p[2]] = p[1]
        # A library compiles only files of its own folder.
        if (folder_lib(p[2]) != p[1]) {
          printf "link_cycles: %s is compiled into %s but lies in the folder of %s\n", \
                 p[2], p[1], (folder_lib(p[2]) == "" ? "no library" : folder_lib(p[2])) > "/dev/stderr"
          bad = 1
        }
      }
    }
    # The link graph of every target (programs too), by name.
    while ((getline line < graph) > 0) {
      if (line ~ /^ *"node[0-9]+" \[ label = /) {
        id = line; sub(/^ *"/, "", id); sub(/".*/, "", id)
        label = line; sub(/^[^"]*"[^"]*" \[ label = "/, "", label); sub(/".*/, "", label)
        name[id] = label
      } else if (line ~ /^ *"node[0-9]+" -> "node[0-9]+"/) {
        split(line, q, "\""); a = name[q[2]]; b = name[q[4]]
        edge[a, ++nedge[a]] = b
      }
    }
    # The include lines that name a file of the tree.
    while ((getline line < includes) > 0) {
      f = line; sub(/:.*/, "", f)
      rest = substr(line, length(f) + 2); ln = rest; sub(/:.*/, "", ln)
      inc = rest; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
      h = normal(dirname(f) "/" inc)
      if (!(h in exists)) h = normal(inc)
      if (!(h in exists)) continue
      ++ninc; inc_f[ninc] = f; inc_h[ninc] = h; inc_ln[ninc] = ln
    }
    # The targets that compile each file: those that list it, else the
    # library of its folder; a header of a test or tool folder that no
    # target lists is compiled by every target that includes it.
    for (f in exists) {
      if (member[f] != "") ts = member[f]
      else if (folder_lib(f) != "") ts = folder_lib(f)
      else { free[f] = 1; continue }
      n = split(ts, t, " ")
      for (k = 1; k <= n; k++) if (!((f, t[k]) in has)) { has[f, t[k]] = 1; tl[f] = tl[f] " " t[k] }
    }
    do {
      changed = 0
      for (i = 1; i <= ninc; i++) {
        h = inc_h[i]
        if (!(h in free)) continue
        n = split(tl[inc_f[i]], t, " ")
        for (k = 1; k <= n; k++)
          if (!((h, t[k]) in has)) { has[h, t[k]] = 1; tl[h] = tl[h] " " t[k]; changed = 1 }
      }
    } while (changed)
    for (i = 1; i <= ninc; i++) {
      o = owner(inc_h[i])
      if (o == "") continue
      n = split(tl[inc_f[i]], t, " ")
      for (k = 1; k <= n; k++) {
        closure(t[k])
        if (t[k] != o && !((t[k], o) in reach)) {
          printf "link_cycles: %s:%s includes %s of the library %s, which %s does not link\n", \
                 inc_f[i], inc_ln[i], inc_h[i], o, t[k] > "/dev/stderr"
          bad = 1
        }
      }
    }
    exit bad
  }' "$build/graph/targets.txt"; then
  echo "link_cycles: the folders or the includes do not follow the stack (see above)" >&2
  status=1
fi

if [ "$status" -eq 0 ]; then
  echo "link_cycles: $(wc -l <"$build/graph/order.txt") libraries link in one stack, each in a folder of its own, and every include follows the links"
fi
exit "$status"
