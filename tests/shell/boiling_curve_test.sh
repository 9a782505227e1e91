#!/usr/bin/env bash
# The README's boiling-curve recipe: it is the README's own text, it runs boilcalc and
# gnuplot, and it makes the picture. Skipped, with the reason, where gnuplot is missing.
#   boiling_curve_test.sh SOURCE_DIR BOILCALC
set -u
source_dir=$1 boilcalc=$2
recipe=$source_dir/examples/boiling-curve.sh
fail() { echo "FAIL: $*"; exit 1; }

# Both READMEs show the recipe as it is.
for readme in README.md README.en.md; do
  python3 - "$source_dir/$readme" "$recipe" <<'CHECK' || fail "$readme does not show examples/boiling-curve.sh as it is"
import sys
readme = open(sys.argv[1], encoding="utf-8").read()
recipe = open(sys.argv[2], encoding="utf-8").read()
sys.exit(0 if recipe in readme else 1)
CHECK
done
[ -s "$source_dir/doc/boiling-curve.png" ] || fail "the README's picture doc/boiling-curve.png is not there"

if ! command -v gnuplot >/dev/null; then
  echo "skipped: gnuplot is not installed (Debian: gnuplot-nox)"
  exit 77
fi
# The work folder lies in the build tree, where the test runs.
work=$(mktemp -d "$PWD/boiling-curve-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$boilcalc" "$work/bin/boilcalc"
(cd "$work" && PATH="$work/bin:$PATH" sh "$recipe") || fail "the recipe failed"
[ "$(wc -l <"$work/lead-curve.tsv")" = 41 ] || fail "the curve has not a header and 40 lines"
[ "$(head -n 1 "$work/lead-curve.tsv")" = "$(printf 'p/atm\tT/K')" ] || fail "the curve's header is not p/atm, T/K"
[ "$(head -c 8 "$work/boiling-curve.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "boiling-curve.png is no PNG"
[ "$(wc -c <"$work/boiling-curve.png")" -gt 10000 ] || fail "boiling-curve.png is nearly empty"
echo "the recipe made boiling-curve.png from a curve of 40 lines"
