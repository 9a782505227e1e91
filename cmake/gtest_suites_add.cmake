# Run after each build of a GoogleTest binary (cmake/gtest_suites.cmake): reads its suites and
# cases from --gtest_list_tests and writes CTEST_FILE, the CTest tests for them.
#   cmake -D SETTINGS=<target>_suites_settings.cmake -D CTEST_FILE=<file> -P gtest_suites_add.cmake
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})

execute_process(COMMAND ${EMULATOR} ${EXECUTABLE} --gtest_list_tests
                WORKING_DIRECTORY ${WORKING_DIRECTORY}
                TIMEOUT ${DISCOVERY_TIMEOUT}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests ended with ${status}:\n${listing}\n${errors}")
endif()

# The listing: a suite on a line of its own ending in a full stop, its cases below it indented
# by two spaces; a parameter or type follows as a comment after "  #", and goes first. Other
# lines (gtest_main's "Running main() from ...") are neither.
string(REPLACE "\r" "" listing "${listing}")
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite ${CMAKE_MATCH_1})
    unset(cases_${suite})
    if(NOT suite MATCHES "^DISABLED_|/DISABLED_")
      list(APPEND suites ${suite})
      set(cases_${suite} "")
    endif()
  elseif(line MATCHES "^  ([^ ]+)$")
    set(case ${CMAKE_MATCH_1})
    if(DEFINED cases_${suite} AND NOT case MATCHES "^DISABLED_")
      list(APPEND cases_${suite} ${case})
    endif()
  endif()
endforeach()

set(properties "")
foreach(item IN LISTS PROPERTIES)
  string(APPEND properties " [==[${item}]==]")
endforeach()

set(script "")
# One test: the runner, the emulator if any, the binary and the filter, and its properties;
# a shard's test gives GoogleTest its share through the environment, by env before the
# emulator (wine hands the environment on to the program).
function(add_gtest_test name filter labels cost timeout)
  set(command "")
  foreach(word IN LISTS BASH RUNNER ARGN EMULATOR EXECUTABLE)
    string(APPEND command " [==[${word}]==]")
  endforeach()
  string(APPEND script "add_test([==[${name}]==]${command} [==[--gtest_filter=${filter}]==])\n"
                       "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
                       " SKIP_RETURN_CODE 77 COST ${cost} LABELS [==[${labels}]==]${timeout}${properties})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

set(suite_timeout "")
if(NOT TIMEOUT STREQUAL "")
  set(suite_timeout " TIMEOUT ${TIMEOUT}")
endif()
set(slow_timeout "${suite_timeout}")
if(NOT SLOW_TIMEOUT STREQUAL "")
  set(slow_timeout " TIMEOUT ${SLOW_TIMEOUT}")
endif()
set(sharded_suites "")
set(sharded_cases 0)
foreach(suite IN LISTS suites)
  list(LENGTH cases_${suite} count)
  if(count EQUAL 0)
    continue()
  endif()
  if(NOT SLOW_SUITES STREQUAL "" AND suite MATCHES "${SLOW_SUITES}")
    set(labels ${LABELS} slow)
    foreach(case IN LISTS cases_${suite})
      add_gtest_test("${suite}.${case}" "${suite}.${case}" "${labels}" 1000 "${slow_timeout}")
    endforeach()
  elseif(NOT SHARDS STREQUAL "" AND NOT LONG_SUITES STREQUAL "" AND suite MATCHES "${LONG_SUITES}")
    add_gtest_test("${suite}" "${suite}.*" "${LABELS}" 1000 "${suite_timeout}")
  elseif(NOT SHARDS STREQUAL "")
    list(APPEND sharded_suites "${suite}.*")
    math(EXPR sharded_cases "${sharded_cases} + ${count}")
  else()
    add_gtest_test("${suite}" "${suite}.*" "${LABELS}" ${count} "${suite_timeout}")
  endif()
endforeach()
if(NOT sharded_suites STREQUAL "")
  list(JOIN sharded_suites ":" filter)
  math(EXPR cost "${sharded_cases} / ${SHARDS} + 1")
  math(EXPR last "${SHARDS} - 1")
  foreach(index RANGE ${last})
    add_gtest_test("${TARGET}_shard_${index}_of_${SHARDS}" "${filter}" "${LABELS}" ${cost} "${suite_timeout}"
                   env GTEST_TOTAL_SHARDS=${SHARDS} GTEST_SHARD_INDEX=${index})
  endforeach()
endif()
file(WRITE ${CTEST_FILE} "${script}")
