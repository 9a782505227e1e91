#!/usr/bin/env bash
# Runs a Windows program under wine, quietly, in a wine prefix of its own that is made once
# (under a lock, since tests run side by side).
export WINEDEBUG=-all
export WINEPREFIX=${CHEMTOOLS_WINEPREFIX:-/tmp/chemtools-wine-$(id -u)}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1 </dev/null
  ) 9>"$WINEPREFIX.lock"
fi
# One server for all the runs, kept 30 s after its last client: a client that starts while
# an idle server is shutting down loses its connection ("recvmsg: Connection reset by peer").
wineserver -p30 </dev/null >/dev/null 2>&1 || true
exec wine "$@"
