# SPDX-License-Identifier: ISC
# The presets, held to themselves and to the table of architectures: every
# configure preset that is not hidden has its build, test and workflow
# presets, and the table names the cross presets and the presets for a
# system of its own (cmake/presets.cmake), and no other.
# usage: cmake -DPRESETS=CMakePresets.json -DARCHITECTURES=docs/architectures.md -P cmake/presets_check.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/presets.cmake)
read_presets(${PRESETS})

# The names that a kind of preset gives, by the field that names them.
function(names_of kind field out)
  string(JSON n LENGTH "${preset_json}" ${kind})
  math(EXPR n "${n} - 1")
  set(names "")
  foreach(k RANGE ${n})
    string(JSON name ERROR_VARIABLE none GET "${preset_json}" ${kind} ${k} ${field})
    if(NOT none)
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

names_of(buildPresets configurePreset build)
names_of(testPresets configurePreset test)
names_of(workflowPresets name workflow)
foreach(i RANGE ${preset_last})
  string(JSON name GET "${preset_json}" configurePresets ${i} name)
  string(JSON hidden ERROR_VARIABLE shown GET "${preset_json}" configurePresets ${i} hidden)
  if(NOT hidden)
    foreach(kind build test workflow)
      if(NOT name IN_LIST ${kind})
        message(FATAL_ERROR "${PRESETS}: the configure preset ${name} has no ${kind} preset")
      endif()
    endforeach()
  endif()
endforeach()

file(STRINGS ${ARCHITECTURES} rows REGEX "^\\| `[^`]+` \\|")
set(listed "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| `([^`]+)` .*" "\\1" preset "${row}")
  list(APPEND listed ${preset})
endforeach()
set(table ${cross_presets} ${system_presets})
list(SORT listed)
list(SORT table)
if(NOT listed STREQUAL table)
  message(FATAL_ERROR "The table of architectures in ${ARCHITECTURES} names: ${listed}\nthe presets are: ${table}")
endif()
message(STATUS "The table names every cross preset and every preset for a system of its own: ${listed}")
