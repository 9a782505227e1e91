#!/usr/bin/env bash
# The version has one source, the project's declaration in CMakeLists.txt (the first
# argument): every manual page's header and the Debian changelog's top entry must say it.
set -u
version=$1 source_dir=$2
status=0
fail() { echo "FAIL: $*"; status=1; }
for page in man/boilcalc.1 man/compconv.1 man/ko/boilcalc.1 man/ko/compconv.1; do
  header=$(grep -m 1 '^\.TH ' "$source_dir/$page")
  case $header in
    *"\"chemtools $version\""*) ;;
    *) fail "$page: the header says \"$header\", not chemtools $version" ;;
  esac
done
top=$(head -n 1 "$source_dir/packaging/debian/changelog")
case $top in
  "chemtools ($version) "*) ;;
  *) fail "packaging/debian/changelog: the top entry is \"$top\", not chemtools ($version)" ;;
esac
[ "$status" = 0 ] && echo "the manual pages and the changelog say $version"
exit "$status"
