# Run after a test program is built: lists its suites and writes one CTest test a suite to
# CTEST_FILE, named "<program>/<suite>". Each suite runs in a process of its own, its cases
# one after another as they run by hand: a process a case cost the suite most of its time.
# The suites listed in CASE_BY_CASE (separated by commas) give a test to each case instead,
# "<program>/<suite>.<case>", with a high cost so that CTest starts these long cases first.
string(REPLACE "," ";" caso_a_caso "${CASE_BY_CASE}")
# A test that hangs (a modal window nobody closes) fails after ten minutes instead of holding
# the whole run; the slowest suite takes about a minute under the sanitizers.
set(tope 600)
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE lista ERROR_VARIABLE errores RESULT_VARIABLE resultado
                TIMEOUT 60)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} could not list its tests (${resultado}):\n${errores}")
endif()
string(REPLACE "\n" ";" lineas "${lista}")
set(pruebas "")
foreach(linea IN LISTS lineas)
  # A suite's line starts in the first column and ends in a dot (a parameterised suite comes
  # as "Instantiation/Suite.", followed by a comment); its cases follow, indented.
  if(linea MATCHES "^([^ .#][^ .]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(suite IN_LIST caso_a_caso)
      continue()
    endif()
    string(APPEND pruebas
      "add_test([==[${TEST_PREFIX}${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${TEST_PREFIX}${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] TIMEOUT ${tope})\n")
  elseif(suite IN_LIST caso_a_caso AND linea MATCHES "^  ([^ ]+)")
    set(caso "${suite}.${CMAKE_MATCH_1}")
    string(APPEND pruebas
      "add_test([==[${TEST_PREFIX}${caso}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${caso}]==])\n"
      "set_tests_properties([==[${TEST_PREFIX}${caso}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] COST 1000 TIMEOUT ${tope})\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${pruebas}")
