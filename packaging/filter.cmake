# Runs a filter program on a file (cmake -P, at build time), as the shell's
# `PROGRAM ARGUMENT < INPUT > OUTPUT` would, on any generator.
#
# Set by the caller: PROGRAM, INPUT, OUTPUT; ARGUMENT (one) if any.

execute_process(COMMAND "${PROGRAM}" ${ARGUMENT} INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} < ${INPUT} failed: ${status}")
endif()
