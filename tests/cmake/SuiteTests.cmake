# Run after the test program is linked: lists its suites and writes one ctest entry per suite.
# One process per suite rather than per case: start-up under the sanitizers costs more than
# most cases do. Suites named in SCENARIO_SUITES are labelled "scenario" (long end-to-end
# runs that the sanitizer pass leaves to the release pass).
#
# Inputs: TEST_EXE, OUT_FILE, SCENARIO_SUITES (a ;-list), TIMEOUT.
cmake_minimum_required(VERSION 3.25)

set(listing_file "${OUT_FILE}.json")
execute_process(COMMAND "${TEST_EXE}" --gtest_list_tests "--gtest_output=json:${listing_file}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXE} --gtest_list_tests failed: ${status}")
endif()
file(READ "${listing_file}" listing)
string(JSON suite_count LENGTH "${listing}" testsuites)
math(EXPR last "${suite_count} - 1")
set(content "")
foreach(i RANGE ${last})
  string(JSON suite GET "${listing}" testsuites ${i} name)
  string(REGEX REPLACE "^.*/" "" plain "${suite}")  # an instantiation's prefix aside
  set(labels "unit")
  if(plain IN_LIST SCENARIO_SUITES)
    set(labels "scenario")
  endif()
  string(APPEND content
    "add_test([=[${suite}]=] \"${TEST_EXE}\" [=[--gtest_filter=${suite}.*]=])\n"
    "set_tests_properties([=[${suite}]=] PROPERTIES TIMEOUT ${TIMEOUT} LABELS ${labels})\n")
endforeach()
file(WRITE "${OUT_FILE}" "${content}")
