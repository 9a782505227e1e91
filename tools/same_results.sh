#!/usr/bin/env bash
# Gives the same realistic inputs (20,000 by default; tools/boiling_inputs.cpp makes them from
# a fixed seed) to `boilcalc --full -` as built by gcc (build/dev), by clang for x86-64-v3
# (build/clang-v3) and by mingw, run under wine (build/windows), and counts the lines where the
# results differ. Every result must be the same double: the status is 1 where any differs.
# Run it after the dev, clang-v3 and windows workflows. Usage: tools/same_results.sh [N]
# CHEMTOOLS_GCC_BUILD names another gcc build tree with tools/ than build/dev: build/bench, an
# optimised build without the sanitizers, runs the 20,000 inputs many times faster.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-20000}
build="$source_dir/build"
work="$build/same-results"
gcc_build=${CHEMTOOLS_GCC_BUILD:-$build/dev}
gcc_boilcalc="$gcc_build/boilcalc/boilcalc"
clang_boilcalc="$build/clang-v3/boilcalc/boilcalc"
windows_boilcalc="$build/windows/boilcalc/boilcalc.exe"
for program in "$gcc_build/tools/boiling_inputs" "$gcc_boilcalc" "$clang_boilcalc" "$windows_boilcalc"; do
  [ -f "$program" ] || { echo "same_results.sh: $program is not built" >&2; exit 2; }
done
rm -rf "$work"
mkdir -p "$work"
"$gcc_build/tools/boiling_inputs" "$count" >"$work/inputs"
# A line without a root ends the run with status 1; its line still says nan.
"$gcc_boilcalc" --full - <"$work/inputs" >"$work/gcc" || true
"$clang_boilcalc" --full - <"$work/inputs" >"$work/clang-v3" || true
"$source_dir/tests/windows/wine_run.sh" "$windows_boilcalc" --full - <"$work/inputs" | tr -d '\r' >"$work/wine" || true
status=0
for other in clang-v3 wine; do
  lines=$(wc -l <"$work/$other")
  if [ "$lines" -ne "$count" ]; then
    echo "$other: $lines results for $count inputs" >&2
    status=1
  fi
  differing=$(paste -d '\n' "$work/gcc" "$work/$other" | paste - - | awk -F '\t' '$1 != $2' | wc -l)
  echo "gcc and $other: $differing of $count results differ"
  [ "$differing" -eq 0 ] || status=1
done
roots=$(grep -vc nan "$work/gcc" || true)
echo "($roots of the $count inputs have a root; the files are in $work)"
exit "$status"
