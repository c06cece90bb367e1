# Fails when the test listing of a build tree (ctest -N) names a test by
# something other than its case: a parameter's bytes ("32-byte object <...>",
# pointers included, so the name changes from build to build) or a bare case
# number ("/3"), as a parameterised suite without a name generator gives.
#   cmake -DCTEST=ctest -DBUILD_DIR=FOLDER -P CheckTestNames.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CTEST}" --test-dir "${BUILD_DIR}" -N
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${result})")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" entries "${listing}")
set(unnamed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${entry}")
  if(name MATCHES "byte object|GetParam|/[0-9]+$")
    list(APPEND unnamed "${name}")
  endif()
endforeach()
if(unnamed)
  list(JOIN unnamed "\n  " text)
  message(FATAL_ERROR "These tests are not named by their case; give their "
    "INSTANTIATE_TEST_SUITE_P a name generator (tests/support/CaseNames.h):\n  ${text}")
endif()
list(LENGTH entries count)
message(STATUS "${count} tests, each named by its case")
