#!/usr/bin/env bash
# Runs the console sessions of the native session tests (suites named Console: a terminal,
# compared by what its screen shows) against the Windows programs, each started by wine in
# a pseudo-terminal, where wine gives it a real console on that terminal.
set -u
native=$1 boilcalc=$2 compconv=$3 launcher=$4 locales=$5
if [ ! -x "$native" ]; then
  echo "skipped: no native session_tests at $native (build the dev preset first)"
  exit 77
fi
export CHEMTOOLS_BOILCALC=$boilcalc CHEMTOOLS_COMPCONV=$compconv CHEMTOOLS_PROGRAM_LAUNCHER=$launcher
# The Korean locale for wine's code page 949, compiled once here.
bash "$(dirname "$0")/../shell/make_locales.sh" "$locales"
export CHEMTOOLS_LOCALE_DIR=$locales
# Make the wine prefix before the first timed session.
"$launcher" "$boilcalc" --version </dev/null >/dev/null 2>&1
exec "$native" --gtest_filter='Console*'
