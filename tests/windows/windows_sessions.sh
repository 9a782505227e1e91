#!/usr/bin/env bash
# Runs sessions of the native session tests against the Windows programs under wine:
#   scripted  every suite named Scripted (pipes and redirected files, exact output bytes,
#             bad input, end of input, the options), then the code page 949 check;
#   console   every suite named Console: the programs in a pseudo-terminal, where wine
#             gives them a real console, compared by what the screen shows.
set -u
mode=$1 native=$2 boilcalc=$3 compconv=$4 launcher=$5 extra=$6
if [ ! -x "$native" ]; then
  echo "skipped: no native session_tests at $native (build the dev preset first)"
  exit 77
fi
export CHEMTOOLS_BOILCALC=$boilcalc CHEMTOOLS_COMPCONV=$compconv CHEMTOOLS_PROGRAM_LAUNCHER=$launcher
# Make the wine prefix before the first timed session.
"$launcher" "$boilcalc" --version </dev/null >/dev/null 2>&1
if [ "$mode" = console ]; then
  # The Korean locale for wine's code page 949, compiled once here, into the folder extra.
  bash "$(dirname "$0")/../shell/make_locales.sh" "$extra"
  export CHEMTOOLS_LOCALE_DIR=$extra
  exec "$native" --gtest_filter='Console*'
fi
# The sample table's folder that the Windows build names in its messages, given as extra.
export CHEMTOOLS_INSTALLED_EXAMPLES=$extra
# Every suite whose name says Scripted drives a program through pipes and files alone, the
# same on every platform.
"$native" --gtest_filter='*Scripted*'
status=$?

# Redirected output is in the active code page: 949 where wine takes a Korean locale.
title=$(echo "1 4000 0 2" | LC_ALL=ko_KR.UTF-8 setsid -w "$launcher" "$boilcalc" | sed -n 2p | od -An -tx1 | tr -d ' \n')
slashes=2f2f2f2f2f2f2f2f2f2f2f2f2f2f2f2f2f2f2f
expected=${slashes}2020baf1b5eebfc2b5b520b0e8bbea20c7c1b7ceb1d7b7a52020${slashes}0a
if [ "$title" = "$expected" ]; then
  echo "code page 949: the title line arrives in CP949"
else
  echo "code page 949: expected $expected"
  echo "                    got $title"
  status=1
fi
exit "$status"
