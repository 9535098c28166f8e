# Plants one include in a layer of a scratch core tree and runs the build's
# layer check on it, against the real layer table.
cmake_minimum_required(VERSION 3.25)

# layer | the planted include | refused?
set(cases
  "base|editor/edit_buffer.h|yes"       # the bottom uses nothing
  "editor|text/tag_commands.h|yes"      # a layer may not reach up
  "text|settings/app_settings.h|yes"    # nor sideways to a layer it does not use
  "settings|<text/tag_commands.h>|yes"  # angle brackets search the same root
  "dialogs|../app/document_manager.h|yes"
  "editor|base/utf8.h|no"
  "project|base/path_names.h|no"        # through the layers in between
  "generators|dialogs/element_insertion.h|no"
  "platform|platform/prompt.h|no")

set(failures)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 header)
  list(GET fields 2 refused)
  math(EXPR index "${index} + 1")
  set(root ${WORK}/${index})
  file(REMOVE_RECURSE ${root})
  if(header MATCHES "^<")
    file(WRITE ${root}/${layer}/planted.h "#include ${header}\n")
  else()
    file(WRITE ${root}/${layer}/planted.h "#include \"${header}\"\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DLAYER=${layer} -P ${CHECK}
                  RESULT_VARIABLE result ERROR_VARIABLE output)
  if(refused STREQUAL "yes")
    string(REGEX REPLACE "[<>]" "" shown "${header}")
    if(result EQUAL 0 OR NOT output MATCHES "${layer}/planted.h includes ${shown}")
      list(APPEND failures "${layer} including ${header} was let through")
    endif()
  elseif(NOT result EQUAL 0)
    list(APPEND failures "${layer} including ${header} was refused:\n${output}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
