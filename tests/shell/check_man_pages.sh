#!/usr/bin/env bash
# Every manual page formats without a single warning from groff or man.
set -u
status=0
for page in "$@"; do
  warnings=$(groff -K utf8 -man -Tutf8 -ww -z "$page" 2>&1)
  if command -v man >/dev/null; then
    warnings+=$(MANROFFSEQ='' man --warnings -l "$page" 2>&1 >/dev/null)
  fi
  if [ -n "$warnings" ]; then
    echo "$page:"
    echo "$warnings"
    status=1
  fi
done
[ "$status" = 0 ] && echo "$# pages, no warnings"
exit "$status"
