# Run by ctest for a test program registered with FUNCTIONS: fails when the program has a test
# function that is not listed there (it would never run) or the list names one it does not have.
# -DPROGRAM=<test program> -DLISTED=<the listed functions, ;-separated>
execute_process(COMMAND ${PROGRAM} -functions OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions failed (${result})")
endif()
string(REPLACE "()" "" output "${output}")
string(STRIP "${output}" output)
string(REPLACE "\n" ";" functions "${output}")
set(unlisted ${functions})
list(REMOVE_ITEM unlisted ${LISTED})
set(missing ${LISTED})
list(REMOVE_ITEM missing ${functions})
if(unlisted OR missing)
    message(FATAL_ERROR "Test functions not listed in FUNCTIONS: ${unlisted}; listed but not in the program: ${missing}")
endif()
