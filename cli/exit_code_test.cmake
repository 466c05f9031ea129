# Runs the table tool and fails unless it exits with the expected code, which
# WILL_FAIL cannot check: it takes any code but 0.
#   cmake -DTOOL=<tool> -DARGS=<;-list> -DEXPECTED=<code> [-DEMULATOR=<;-list>]
#         -P exit_code_test.cmake
execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGS} RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED)
  message(FATAL_ERROR "${TOOL} ${ARGS} exited with ${code}, not ${EXPECTED}\n${out}${err}")
endif()
message(STATUS "exit code ${code}: ${err}")
