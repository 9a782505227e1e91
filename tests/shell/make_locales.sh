#!/usr/bin/env bash
# Compiles the Korean locales that the terminal tests use (UTF-8, CP949, EUC-KR) into one
# folder, once for the whole test run. Where localedef cannot make them, the folder stays
# absent and the tests that need them report themselves skipped.
set -u
target=$1
for charset in UTF-8 CP949 EUC-KR; do
  [ -d "$target/ko_KR.$charset" ] || { missing=1; break; }
done
if [ -z "${missing:-}" ]; then
  echo "Korean locales already in $target"
  exit 0
fi
work=$(mktemp -d "$target.XXXXXX") || exit 0
for charset in UTF-8 CP949 EUC-KR; do
  if ! localedef -i ko_KR -f "$charset" "$work/ko_KR.$charset" >/dev/null 2>&1; then
    echo "skipped: localedef cannot make ko_KR.$charset here"
    rm -rf "$work"
    exit 0
  fi
done
rm -rf "$target"
mv "$work" "$target"
echo "Korean locales made in $target"
