#!/usr/bin/env bash
# The Windows ZIP as a user gets it: made by CPack from the build, unpacked, and both
# programs run under wine from the unpacked folder, where compconv.exe finds the sample
# table beside it. Both programs carry a version resource.
set -u
build_dir=$1 launcher=$2 version_info=$3 version=$4
# The work folder is inside the build tree, where programs may run.
work=$(mktemp -d "$build_dir/zip-test-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

(cd "$build_dir" && cpack --config CPackConfig.cmake -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
zip=$(ls "$work"/out/*.zip) || fail "no ZIP"
echo "package: $(basename "$zip")"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") || fail "unpack"

top=$(ls "$work/unpacked")
[ "$top" = "chemtools-$version-win64" ] || fail "top folder: $top"
folder="$work/unpacked/$top"
contents=$(cd "$folder" && find . -mindepth 1 | sort | tr '\n' ' ')
expected="./LICENSE.txt ./README.md ./README.txt ./boilcalc.exe ./compconv.exe ./file1.txt ./file2.txt "
[ "$contents" = "$expected" ] || fail "contents: $contents"
# README.txt for Windows: UTF-8 with its mark, CRLF line ends, Korean first; README.md whole.
[ "$(head -c 3 "$folder/README.txt" | od -An -tx1 | tr -d ' \n')" = efbbbf ] || fail "README.txt has no UTF-8 mark"
head -n 1 "$folder/README.txt" | grep -q $'boilcalc · compconv — 재료화학 계산 프로그램 (Windows)\r$' ||
  fail "README.txt does not begin with its Korean title"
[ "$(tr -cd '\n' <"$folder/README.txt" | wc -c)" = "$(tr -cd '\r' <"$folder/README.txt" | wc -c)" ] ||
  fail "README.txt has a line end without CR"
head -n 1 "$folder/README.md" | grep -q '^# boilcalc · compconv$' || fail "README.md is not the README"
grep -q '^MIT License$' "$folder/LICENSE.txt" || fail "LICENSE.txt is not the licence"
echo "top folder: $contents"

# Output goes to a file, not a pipe read to its end: wine's helper processes may hold a
# pipe open until its server leaves.
run() { "$launcher" "$@" >"$work/run.out" 2>&1; status=$?; out=$(tr -d '\r' <"$work/run.out"); return $status; }

cd "$folder"
run ./compconv.exe <<<$'1\n2\nFe 0.5\nNi\n3' || fail "compconv.exe: $out"
case "$out" in *"Fe: 48.756744%"*"Ni: 51.243256%"*) ;; *) fail "compconv.exe printed: $out" ;; esac
echo "compconv.exe converts Fe-Ni on the table beside it"
run ./boilcalc.exe <<<"1 4000 1.5 -8" || fail "boilcalc.exe: $out"
case "$out" in *"비등온도 : 1397.049601"*) ;; *) fail "boilcalc.exe printed: $out" ;; esac
echo "boilcalc.exe finds a boiling temperature"

cp "$version_info" "$work/version_info.exe"
run "$work/version_info.exe" boilcalc.exe compconv.exe </dev/null || { echo "$out"; fail "version resource"; }
versions=$out
echo "$versions"
for program in boilcalc compconv; do
  for line in "ProductName=chemtools" "FileVersion=$version" "FileDescription=[A-Z].*" \
              "LegalCopyright=Copyright (c) 2026 the chemtools developers.*"; do
    echo "$versions" | grep -q "^$program.exe: $line\$" || fail "$program.exe: no $line"
  done
done
