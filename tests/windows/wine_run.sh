#!/usr/bin/env bash
# Runs a Windows program under wine, in a wine prefix of its own that is made once (under a
# lock, since tests run side by side), inside the Windows build's tree, so that nothing a
# machine kept from an earlier run can stand in for it.
#
# Wine's error channel stays on: where wine itself has something to say about a run, it is
# in that run's standard error (or on its screen) for the failing test to show. Where wine
# cannot start at all, this script says so and ends with status 125, which no program under
# test uses, so that the failure is told apart from a failing program.
# Without a display, wine says at every start that it has no window driver (winediag,
# systray); that says nothing about the run.
export WINEDEBUG=${CHEMTOOLS_WINEDEBUG:--all,err+all,err-winediag,err-systray}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=${CHEMTOOLS_WINEPREFIX:-$source_dir/build/windows/wine-prefix}
# Wine's menu builder writes desktop entries for the prefix's programs into the user's
# configuration and data folders: they are kept beside the prefix, out of the home folder.
export XDG_CONFIG_HOME=$WINEPREFIX-xdg/config XDG_DATA_HOME=$WINEPREFIX-xdg/data
# The server's folder (wine-XXXXXX, with its socket) goes where TMPDIR says: beside the
# prefix, so that a run leaves nothing in /tmp. Every run of one prefix finds the same server.
export TMPDIR=$WINEPREFIX-tmp
mkdir -p "$TMPDIR"
if ! command -v wine >/dev/null; then
  echo "wine_run.sh: wine cannot start: no wine on this machine" >&2
  exit 125
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    # wineboot returns before the server has written the registry: wait for the server to
    # finish, or the prefix is not there yet.
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      WINEDEBUG=-all wineboot -i >/dev/null 2>&1 </dev/null
      wineserver -w </dev/null >/dev/null 2>&1
    fi
  ) 9>"$WINEPREFIX.lock"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine_run.sh: wine cannot start: wineboot made no prefix in $WINEPREFIX" >&2
    exit 125
  fi
fi
# One server for all the runs, kept 30 s after its last client: a client that starts while
# an idle server is shutting down loses its connection ("recvmsg: Connection reset by peer").
wineserver -p30 </dev/null >/dev/null 2>&1 || true
# With the address space laid out at random, wine's loader now and then finds the page of its
# shared user data taken and cannot start ("failed to map the shared user data"); without the
# randomization the layout is the same at every start.
exec setarch "$(uname -m)" -R wine "$@"
