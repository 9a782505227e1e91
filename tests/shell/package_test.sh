#!/usr/bin/env bash
# A user's build and the Debian package. The release preset, with GoogleTest hidden, builds
# both programs and no test; `cmake --install` puts in place only what install_manifest.txt
# lists, so removing those files uninstalls. The package passes lintian with no error and no
# warning, and both programs run from it, unpacked into a temporary root. Everything goes to a
# folder of its own inside the test build's tree (a /tmp mounted noexec runs no program).
set -eu
source_dir=$1 build_dir=$2
work=$(mktemp -d "$build_dir/package-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The tools' own scratch files (cpack, dpkg, lintian) go there too.
export TMPDIR="$work"

fail() { echo "FAIL: $*"; exit 1; }

cd "$source_dir"
cmake --preset release -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configure without GoogleTest"; }
cmake --build "$work/build" -j 2 >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
for program in boilcalc/boilcalc compconv/compconv; do
  [ -x "$work/build/$program" ] || fail "the release build made no $program"
done
tests=$(find "$work/build" -type f -name '*_tests*' -o -type f -name '*gtest*')
[ -z "$tests" ] || fail "the release build built tests: $tests"
echo "release build: both programs, no test"

# Uninstalling a source install: every file it put in place is in the manifest, which
# lists the paths without DESTDIR; then the README's rmdir removes every folder the install
# made, and none that was there before (the folders a prefix such as /usr/local has).
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$work/build/CMakeCache.txt")
staged=$work/staged$prefix
mkdir -p "$staged/bin" "$staged/share/man/man1" "$staged/share/doc"
before=$(cd "$work/staged" && find . -type d | sort)
DESTDIR="$work/staged" cmake --install "$work/build" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }
[ -s "$work/build/install_manifest.txt" ] || fail "no install_manifest.txt"
sed "s|^|$work/staged|" "$work/build/install_manifest.txt" | xargs rm --
left=$(find "$work/staged" -type f)
[ -z "$left" ] || fail "files left after removing install_manifest.txt: $left"
echo "source install: removing install_manifest.txt's files leaves none"
# The READMEs' command, for /usr/local, with its continued line joined: the same in both.
readme_rmdir() {
  python3 -c 'import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
m = re.search(r"sudo (rmdir [^\n]*?)\\\n\s*([^\n]*)", text)
print(m.group(1) + m.group(2) if m else "")' "$source_dir/$1"
}
removal=$(readme_rmdir README.md)
[ -n "$removal" ] || fail "README.md shows no rmdir for a source install"
[ "$(readme_rmdir README.en.md)" = "$removal" ] || fail "README.en.md's rmdir is not README.md's"
(set -f; eval "${removal//\/usr\/local/$staged}") || fail "the README's rmdir failed"
after=$(cd "$work/staged" && find . -type d | sort)
[ "$after" = "$before" ] || fail "the README's rmdir leaves folders the install made: $(comm -13 <(echo "$before") <(echo "$after"))"
echo "source install: the README's rmdir leaves no folder the install made"

(cd "$work/build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }

deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
info=$(dpkg-deb -I "$deb")
echo "$info" | grep -E '^ (Package|Version|Maintainer|Depends|Section):'
echo "$info" | grep -q '^ Package: chemtools$' || fail "package name"
# The project's own version, as CMakeLists.txt declares it.
version=$(sed -n 's/^project(chemtools VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
echo "$info" | grep -qx " Version: $version" || fail "version $version"
echo "$info" | grep -q '^ Maintainer: chemtools developers <chemtools@example.org>$' || fail "maintainer"
echo "$info" | grep -q '^ Depends: .*libc6' || fail "no computed run-time dependencies"

# lintian, as Debian checks a package: no error and no warning.
lintian_report=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$lintian_report"; fail "lintian"; }
echo "lintian: no error, no warning"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/boilcalc usr/bin/compconv \
            usr/share/man/man1/boilcalc.1.gz usr/share/man/man1/compconv.1.gz \
            usr/share/man/ko/man1/boilcalc.1.gz usr/share/man/ko/man1/compconv.1.gz \
            usr/share/doc/chemtools/copyright usr/share/doc/chemtools/changelog.gz \
            usr/share/chemtools/examples/file1.txt usr/share/chemtools/examples/file2.txt; do
  [ -f "$root/$file" ] || fail "missing $file"
done

# The programs load the C library alone, and take nothing from its private interface (which
# another build of the same library may change): a libm function linked in from the static
# libm may ask for it.
for program in boilcalc compconv; do
  needed=$(readelf -d "$root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | paste -sd' ')
  case "$needed" in "libc.so.6" | "libc.so.6 ld-linux-x86-64.so.2" | "ld-linux-x86-64.so.2 libc.so.6") ;; *) fail "$program loads: $needed" ;; esac
  if nm -D --undefined-only "$root/usr/bin/$program" | grep -q 'GLIBC_PRIVATE'; then fail "$program takes a private symbol of the C library"; fi
done

# No terminal for either program, so boilcalc does not wait for a key.
out=$(echo "1 4000 1.5 -8" | LC_ALL=C.UTF-8 setsid -w "$root/usr/bin/boilcalc")
case "$out" in *"비등온도 : 1397.049601"*) ;; *) fail "boilcalc printed: $out" ;; esac

out=$(cd "$root/usr/share/chemtools/examples" &&
      printf '2\n2\nAl 30\nCu\n3\n' | LC_ALL=C.UTF-8 setsid -w "$root/usr/bin/compconv")
case "$out" in *"Al: 0.502324"*"Cu: 0.497676"*) ;; *) fail "compconv printed: $out" ;; esac

# Where the table files are missing, compconv names both ways on, and the folder the package
# puts the sample in only where it is there: unpacked beside the system, it is not.
empty="$work/empty"
mkdir "$empty"
err=$(cd "$empty" && printf '3\n' | LC_ALL=C.UTF-8 setsid -w "$root/usr/bin/compconv" 2>&1 >/dev/null) && fail "compconv ran without a table"
case "$err" in *"--table 폴더"*"--standard"*) ;; *) fail "compconv's message: $err" ;; esac
if [ -r /usr/share/chemtools/examples/file1.txt ]; then
  case "$err" in *"  /usr/share/chemtools/examples"*) ;; *) fail "compconv's message: $err" ;; esac
else
  case "$err" in *"/usr/share/chemtools/examples"*) fail "compconv named a folder that is not there: $err" ;; esac
fi
# The built-in table needs no folder at all.
out=$(cd "$empty" && LC_ALL=C.UTF-8 "$root/usr/bin/compconv" --standard --to-mole Al 30 Cu) || fail "compconv --standard failed"
[ "$out" = "$(printf 'Al\t0.502324\tCu\t0.497676')" ] || fail "compconv --standard printed: $out"

echo "installed package runs both programs"
