#!/usr/bin/env bash
# Runs a GoogleTest binary for CTest (cmake/gtest_suites.cmake): its output passes as it comes,
# and its status is the binary's, except that a run where every case skipped itself and none
# failed ends with 77, which CTest reports as skipped.
#   run_gtest_suite.sh [emulator...] binary --gtest_filter=Suite.*
set -u
exec 3>&1
output=$("$@" 2>&1 | tee -a /dev/fd/3; exit "${PIPESTATUS[0]}")
status=$?
if [ "$status" = 0 ] && [[ $output == *"[  PASSED  ] 0 tests."* ]] &&
   [[ $output == *"[  SKIPPED ] "* ]]; then
  exit 77
fi
exit "$status"
