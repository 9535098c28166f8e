# Runs qmark-tool rtf on INPUT and checks the output byte for byte.
execute_process(COMMAND ${TOOL} rtf ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qmark-tool rtf exited with ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "qmark-tool rtf output differs from ${EXPECTED}")
endif()
