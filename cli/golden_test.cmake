# Runs the table tool and compares its output with a reviewed copy, so that a
# change to any hero's figure at any level fails and shows the lines changed.
#   cmake -DTOOL=<tool> -DARGS=<;-list> -DGOLDEN=<file> -DOUTPUT=<file> [-DEMULATOR=<;-list>]
#         -P golden_test.cmake
execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGS} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${TOOL} ${ARGS} exited with ${code}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${GOLDEN} ${OUTPUT}
                RESULT_VARIABLE differ)
if(differ)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${GOLDEN} ${OUTPUT})
  endif()
  message(FATAL_ERROR "${OUTPUT} differs from ${GOLDEN}; if every changed figure is right, "
                      "copy the output over the reviewed file")
endif()
