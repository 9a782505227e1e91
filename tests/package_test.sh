#!/usr/bin/env bash
# Builds the Debian package from the release preset, unpacks it into a temporary root and
# runs both installed programs there on a scripted session.
set -eu
source_dir=$1
work=$(mktemp -d /tmp/chemtools-package-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cd "$source_dir"
cmake --preset release -B "$work/build" -DCHEMTOOLS_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/build" -j 2 >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
(cd "$work/build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }

deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
info=$(dpkg-deb -I "$deb")
echo "$info" | grep -E '^ (Package|Version|Maintainer|Depends|Section):'
echo "$info" | grep -q '^ Package: chemtools$' || fail "package name"
echo "$info" | grep -q '^ Version: 1\.0\.0$' || fail "version"
echo "$info" | grep -q '^ Maintainer: chemtools developers <chemtools@example.org>$' || fail "maintainer"
echo "$info" | grep -q '^ Depends: .*libc6' || fail "no computed run-time dependencies"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/boilcalc usr/bin/compconv \
            usr/share/man/man1/boilcalc.1 usr/share/man/man1/compconv.1 \
            usr/share/man/ko/man1/boilcalc.1 usr/share/man/ko/man1/compconv.1 \
            usr/share/chemtools/examples/file1.txt usr/share/chemtools/examples/file2.txt; do
  [ -f "$root/$file" ] || fail "missing $file"
done

# No terminal for either program, so boilcalc does not wait for a key.
out=$(echo "1 4000 1.5 -8" | LC_ALL=C.UTF-8 setsid -w "$root/usr/bin/boilcalc")
case "$out" in *"비등온도 : 1397.049601"*) ;; *) fail "boilcalc printed: $out" ;; esac

out=$(cd "$root/usr/share/chemtools/examples" &&
      printf '2\n2\nAl 30\nCu\n3\n' | LC_ALL=C.UTF-8 setsid -w "$root/usr/bin/compconv")
case "$out" in *"Al: 0.502324"*"Cu: 0.497676"*) ;; *) fail "compconv printed: $out" ;; esac

# Where the table files are missing, compconv names the folder the package put the sample in.
empty="$work/empty"
mkdir "$empty"
err=$(cd "$empty" && printf '3\n' | LC_ALL=C.UTF-8 setsid -w "$root/usr/bin/compconv" 2>&1 >/dev/null) && fail "compconv ran without a table"
case "$err" in *"  /usr/share/chemtools/examples"*) ;; *) fail "compconv's message: $err" ;; esac

echo "installed package runs both programs"
