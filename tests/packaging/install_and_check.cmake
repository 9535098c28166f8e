# Installs the build folder BUILD into a fresh PREFIX and runs CHECK on it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
execute_process(COMMAND ${CHECK} ${PREFIX} ${CHECK_ARGS} RESULT_VARIABLE checked)
file(REMOVE_RECURSE ${PREFIX})
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the installed program fails its checks")
endif()
