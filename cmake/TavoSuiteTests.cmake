# Run after a unit test executable is built (cmake -P): lists its tests and writes one ctest entry
# per test suite, "<suite>.*", run as one process. A unit test costs less than starting its process
# and setting up the program's tables, so one process per suite takes a fraction of the time one
# per test takes; a failure still names its test in the output. A skipped test leaves the entry
# passed when the others pass (its output says SKIPPED): a mark for the whole entry would hide them.
#
# Takes: TEST_EXECUTABLE, TEST_WORKING_DIR, TEST_PROPERTIES (the entries' ctest properties),
# TEST_PARTS (tests that are other tests' children, joined by ":"; never run on their own),
# CTEST_FILE (written).

cmake_policy(SET CMP0057 NEW)

execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_WORKING_DIR}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${listed}):\n${listing}")
endif()

string(REPLACE ":" ";" parts "${TEST_PARTS}")
set(script "")
set(suite "")
set(suiteRuns FALSE)

# Writes the entry of the suite just read, if any of its tests runs on its own.
macro(_tavo_close_suite)
    if(suite AND suiteRuns)
        set(filter "${suite}.*")
        if(TEST_PARTS)
            string(APPEND filter "-${TEST_PARTS}")
        endif()
        # Each test keeps the time a test run alone has (ten minutes), up to an hour for the suite.
        math(EXPR timeout "600 * ${suiteTests}")
        if(timeout GREATER 3600)
            set(timeout 3600)
        endif()
        string(APPEND script
            "add_test([==[${suite}.*]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
            "set_tests_properties([==[${suite}.*]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] "
            "TIMEOUT ${timeout} ${TEST_PROPERTIES})\n")
    endif()
endmacro()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # The listing's comments (a parameter's value, a type) follow a "#".
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
        _tavo_close_suite()
        set(suite "${CMAKE_MATCH_1}")
        set(suiteRuns FALSE)
        set(suiteTests 0)
        if(suite MATCHES "(^|/)DISABLED_")
            set(suite "")
        endif()
    elseif(suite AND line MATCHES "^  ([^ ]+)$")
        set(test "${CMAKE_MATCH_1}")
        if(NOT test MATCHES "^DISABLED_" AND NOT "${suite}.${test}" IN_LIST parts)
            set(suiteRuns TRUE)
            math(EXPR suiteTests "${suiteTests} + 1")
        endif()
    endif()
endforeach()
_tavo_close_suite()

file(WRITE "${CTEST_FILE}" "${script}")
