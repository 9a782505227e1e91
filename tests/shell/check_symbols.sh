#!/usr/bin/env bash
# One definition per name: no external symbol is defined by two of the libraries given as
# arguments (the console layer and the two programs' cores). Weak definitions (inline
# functions and templates of the headers and of the standard library) may stand in several;
# the linker keeps one of two strong definitions silently, so those are the faults.
set -u
[ "$#" -ge 2 ] || { echo "usage: $0 LIBRARY LIBRARY..." >&2; exit 2; }
listing=$(for library in "$@"; do
  [ -f "$library" ] || { echo "FAIL: $library is missing" >&2; exit 1; }
  # Strong definitions only: text, data, read-only data and zero-filled data.
  nm --defined-only --extern-only --demangle "$library" |
    awk -v lib="$(basename "$library")" 'NF >= 3 && $2 ~ /^[TDRB]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print $0 "\t" lib }' |
    sort -u
done) || exit 1
twice=$(printf '%s\n' "$listing" | cut -f 1 | sort | uniq -d)
if [ -n "$twice" ]; then
  echo "FAIL: defined in more than one library:"
  while IFS= read -r name; do
    printf '  %s: %s\n' "$name" "$(printf '%s\n' "$listing" | awk -F '\t' -v n="$name" '$1 == n { printf "%s ", $2 }')"
  done <<< "$twice"
  exit 1
fi
echo "$(printf '%s\n' "$listing" | wc -l) external definitions in $# libraries, each name in one"
