# Runs qmark-tool COMMAND (rtf when not given) on INPUT and checks the
# output byte for byte.
if(NOT COMMAND_NAME)
  set(COMMAND_NAME rtf)
endif()
execute_process(COMMAND ${TOOL} ${COMMAND_NAME} ${INPUT} OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qmark-tool ${COMMAND_NAME} exited with ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "qmark-tool ${COMMAND_NAME} output differs from ${EXPECTED}")
endif()
