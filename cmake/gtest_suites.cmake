# GoogleTest binaries registered with CTest one test suite at a time: one process runs every
# case of a suite (each process of an ASan build costs most of a second to start), and the
# CTest test carries the suite's name; GoogleTest's own summary names the failing case
# ("[  FAILED  ] Suite.Case"), which CTest shows with --output-on-failure. As
# gtest_discover_tests does, the suites are read from the binary's --gtest_list_tests after
# each build (under the cross-compiling emulator where there is one), so that a new suite or
# case needs no change here.
#
#   chemtools_add_gtest_suites(<target>
#     [LABELS <label>...]                every test gets these labels
#     [SHARDS <n>]                       instead of a test per suite, n tests that each run a
#                                        share of all the cases (GoogleTest's GTEST_TOTAL_SHARDS
#                                        and GTEST_SHARD_INDEX), named <target>_shard_<i>_of_<n>;
#                                        for binaries whose cases are quick, where a process per
#                                        suite costs more than the cases do. SLOW_SUITES still
#                                        have a test for each case, and the shards leave them out
#     [LONG_SUITES <regex>]              with SHARDS: suites whose name matches are a test of their
#                                        own, not in a shard, started first (a long case among
#                                        quick ones would hold its shard up to the end)
#     [SLOW_SUITES <regex>]              suites whose name matches: each case a test of its own,
#                                        labelled slow as well (a contributor leaves them out
#                                        with `ctest -LE slow`)
#     [TIMEOUT <seconds>]                for each test: a whole suite, or a slow suite's case
#     [SLOW_TIMEOUT <seconds>]           instead, for a slow suite's case
#     [DISCOVERY_TIMEOUT <seconds>]      for --gtest_list_tests
#     [PROPERTIES <name> <value>...])    further test properties, values without a ;
#
# A suite whose every case skipped itself (GTEST_SKIP, with its reason in the output) and none
# failed is reported as skipped (cmake/run_gtest_suite.sh); a suite where only some cases
# skipped passes, and its output lists the skipped cases. CTest orders a first run, before it
# has measured anything, by each test's number of cases, and slow cases first.

set(CHEMTOOLS_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/gtest_suites_add.cmake)
set(CHEMTOOLS_GTEST_SUITE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run_gtest_suite.sh)
find_program(CHEMTOOLS_BASH bash REQUIRED)

function(chemtools_add_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;LONG_SUITES;SLOW_SUITES;TIMEOUT;SLOW_TIMEOUT;DISCOVERY_TIMEOUT" "LABELS;PROPERTIES")
  if(NOT DEFINED arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 60)
  endif()
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)

  set(settings_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_settings.cmake)
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  # What the discovery needs, with the generator expressions resolved.
  file(GENERATE OUTPUT ${settings_file} CONTENT
"set(TARGET [==[${target}]==])
set(EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(EMULATOR [==[${emulator}]==])
set(BASH [==[${CHEMTOOLS_BASH}]==])
set(RUNNER [==[${CHEMTOOLS_GTEST_SUITE_RUNNER}]==])
set(WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(LABELS [==[${arg_LABELS}]==])
set(SHARDS [==[${arg_SHARDS}]==])
set(LONG_SUITES [==[${arg_LONG_SUITES}]==])
set(SLOW_SUITES [==[${arg_SLOW_SUITES}]==])
set(TIMEOUT [==[${arg_TIMEOUT}]==])
set(SLOW_TIMEOUT [==[${arg_SLOW_TIMEOUT}]==])
set(DISCOVERY_TIMEOUT [==[${arg_DISCOVERY_TIMEOUT}]==])
set(PROPERTIES [==[${arg_PROPERTIES}]==])
")
  add_custom_command(TARGET ${target} POST_BUILD
                     BYPRODUCTS ${ctest_file}
                     COMMAND ${CMAKE_COMMAND} -D SETTINGS=${settings_file} -D CTEST_FILE=${ctest_file}
                             -P ${CHEMTOOLS_GTEST_SUITES_SCRIPT}
                     VERBATIM)
  # CTest reads the tests from the file the last build wrote, written again first where the
  # settings changed since (a new configure without a new link); before the first build there
  # is only a test that says so.
  file(WRITE ${include_file}
"if(EXISTS [==[${ctest_file}]==] AND [==[${settings_file}]==] IS_NEWER_THAN [==[${ctest_file}]==])
  execute_process(COMMAND [==[${CMAKE_COMMAND}]==] -D [==[SETTINGS=${settings_file}]==] -D [==[CTEST_FILE=${ctest_file}]==]
                          -P [==[${CHEMTOOLS_GTEST_SUITES_SCRIPT}]==])
endif()
if(EXISTS [==[${ctest_file}]==])
  include([==[${ctest_file}]==])
else()
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
