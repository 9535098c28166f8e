# Fails when a file of one core layer includes a header of a layer it may
# not use. Run by the build for every layer (and by the back-arrow test):
#   cmake -DROOT=<src/core> -DLAYER=<name> -DSTAMP=<file> -P check_layer_includes.cmake
# ROOT holds one folder per layer; the layer table is CoreLayers.cmake.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CoreLayers.cmake)
if(NOT LAYER IN_LIST QUILLMARK_CORE_LAYERS)
  message(FATAL_ERROR "'${LAYER}' is not a layer of the core (see CoreLayers.cmake)")
endif()
quillmark_layer_reach(${LAYER} reach)
if(reach)
  string(REPLACE ";" ", " reachText "${reach}")
else()
  set(reachText "no other layer")
endif()

file(GLOB_RECURSE files ${ROOT}/${LAYER}/*.h ${ROOT}/${LAYER}/*.cpp)
set(faults)
foreach(file IN LISTS files)
  # Quoted and angle includes both search the core's include root.
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
    string(REGEX REPLACE "/.*$" "" target "${header}")
    file(RELATIVE_PATH shown ${ROOT} ${file})
    if(header MATCHES "(^|/)\\.\\./")
      # A path that climbs out of the folder would slip past the table.
      list(APPEND faults "  ${shown} includes ${header} (a path that climbs out of its folder)")
    elseif(target IN_LIST QUILLMARK_CORE_LAYERS AND NOT target STREQUAL LAYER
       AND NOT target IN_LIST reach)
      list(APPEND faults "  ${shown} includes ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" faultText)
  message(FATAL_ERROR "The ${LAYER} layer may use ${reachText}, but:\n${faultText}\n"
                      "Move the code to the layer where it belongs (docs/architecture.md).")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
