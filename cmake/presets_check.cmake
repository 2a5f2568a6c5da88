# SPDX-License-Identifier: ISC
# The presets, held to themselves and to the list of architectures: in each
# file, every configure preset that is not hidden has its build, test and
# workflow presets, and toolchains/presets.json is what
# toolchains/architectures makes (made again into OUT to compare).
# usage: cmake -DSOURCE=DIR -DOUT=FILE -P cmake/presets_check.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

# The names that a kind of preset gives, by the field that names them.
function(names_of json kind field out)
  string(JSON n ERROR_VARIABLE none LENGTH "${json}" ${kind})
  set(names "")
  if(NOT none AND n GREATER 0)
    math(EXPR n "${n} - 1")
    foreach(k RANGE ${n})
      string(JSON name ERROR_VARIABLE none GET "${json}" ${kind} ${k} ${field})
      if(NOT none)
        list(APPEND names ${name})
      endif()
    endforeach()
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

foreach(file CMakePresets.json toolchains/presets.json)
  file(READ ${SOURCE}/${file} json)
  names_of("${json}" configurePresets name configure)
  names_of("${json}" buildPresets configurePreset build)
  names_of("${json}" testPresets configurePreset test)
  names_of("${json}" workflowPresets name workflow)
  foreach(name IN LISTS configure)
    foreach(kind build test workflow)
      if(NOT name IN_LIST ${kind})
        message(FATAL_ERROR "${file}: the configure preset ${name} has no ${kind} preset")
      endif()
    endforeach()
  endforeach()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${OUT} -P ${SOURCE}/toolchains/make_presets.cmake
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUT} made)
file(READ ${SOURCE}/toolchains/presets.json kept)
if(NOT made STREQUAL kept)
  message(FATAL_ERROR "toolchains/presets.json is not what toolchains/architectures makes: "
                      "run cmake -P toolchains/make_presets.cmake")
endif()
message(STATUS "Each preset has its build, test and workflow presets; the architectures' are made from their "
               "list: ${architectures}")
