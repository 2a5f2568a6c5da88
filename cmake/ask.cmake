# SPDX-License-Identifier: ISC
# What the scripts ask of the project, each fact read where it stands: the
# version and the programs in cmake/project.cmake, the architectures in
# CMakePresets.json (each cross preset inherits "cross" and is one of
# Debian's architectures, named as Debian names it; each static preset
# inherits "static" and makes one static download), and the downloads of a
# build in the SHA256SUMS beside them.
# usage: cmake -DWHAT=WHAT [-DBUILD=DIR] -P cmake/ask.cmake
#   version    the release's version
#   date       the release's date, as the newest entry of NEWS gives it
#   programs   the programs' names
#   downloads  with BUILD: each download that SHA256SUMS in DIR lists, as a
#              path, one a line
#   cross      the cross presets' names
#   static     the static presets' names
#   packages   the cross compilers of all of them, and musl for the static
#              ones of other architectures
#   foreign    the architectures that those need through multiarch
#   table      the presets that the table of architectures in docs/architectures.md lists:
#              the cross presets, and those for a system of their own (their
#              toolchain names the platform)
# With README=FILE instead, it checks that the table of architectures names the
# presets of `table`, and no other, and that every configure preset shown
# has a build, a test and a workflow preset; with VERSION and PROGRAMS, that it reads
# what the build was configured with, and that NEWS and the manual pages name
# that version.
cmake_minimum_required(VERSION 3.25)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH source)
include(${CMAKE_CURRENT_LIST_DIR}/project.cmake)
set(version ${timecred_version})

if(DEFINED VERSION)
  if(NOT VERSION STREQUAL version OR NOT PROGRAMS STREQUAL programs)
    message(FATAL_ERROR "The scripts read version ${version} and programs ${programs}; "
                        "the build has ${VERSION} and ${PROGRAMS}")
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
  check_versions(${source} ${version} "${programs}")
  message(STATUS "The scripts read what the build has, version ${version} and programs ${programs}, "
                 "and NEWS and the manual pages name that version")
  return()
endif()

if(WHAT STREQUAL "downloads")
  file(STRINGS ${BUILD}/SHA256SUMS lines)
  set(downloads "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]+  " "${BUILD}/" download "${line}")
    list(APPEND downloads ${download})
  endforeach()
  list(JOIN downloads "\n" lines)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
  return()
endif()

if(WHAT STREQUAL "date")
  include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
  news_date(${source} date _)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${date}")
  return()
endif()

if(WHAT MATCHES "^(version|programs)$")
  list(JOIN ${WHAT} " " words)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
  return()
endif()

# The platform that a toolchain sets, if it sets one.
function(platform_of toolchain out)
  string(REPLACE "\${sourceDir}" "${source}" toolchain "${toolchain}")
  file(STRINGS ${toolchain} line REGEX "^set\\(TIMECRED_PLATFORM [a-z0-9_]+ ")
  string(REGEX REPLACE "^set\\(TIMECRED_PLATFORM ([a-z0-9_]+) .*" "\\1" platform "${line}")
  set(${out} "${platform}" PARENT_SCOPE)
endfunction()

file(READ ${source}/CMakePresets.json json)
string(JSON count LENGTH "${json}" configurePresets)
math(EXPR last "${count} - 1")
set(cross "")
set(static "")
set(packages "")
set(foreign "")
set(table "")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" configurePresets ${i} name)
  set(parents "")
  string(JSON type ERROR_VARIABLE no_parent TYPE "${json}" configurePresets ${i} inherits)
  if(type STREQUAL "STRING")
    string(JSON parents GET "${json}" configurePresets ${i} inherits)
  elseif(type STREQUAL "ARRAY")
    string(JSON n LENGTH "${json}" configurePresets ${i} inherits)
    math(EXPR n "${n} - 1")
    foreach(j RANGE ${n})
      string(JSON parent GET "${json}" configurePresets ${i} inherits ${j})
      list(APPEND parents ${parent})
    endforeach()
  endif()
  string(JSON triplet ERROR_VARIABLE no_triplet GET "${json}" configurePresets ${i} cacheVariables TIMECRED_TRIPLET)
  string(JSON arch ERROR_VARIABLE no_arch GET "${json}" configurePresets ${i} cacheVariables TIMECRED_ARCH)
  string(JSON toolchain ERROR_VARIABLE no_toolchain GET "${json}" configurePresets ${i} toolchainFile)
  if(NOT no_toolchain)
    platform_of("${toolchain}" platform)
    if(platform)
      list(APPEND table ${name})
    endif()
  endif()
  if("static" IN_LIST parents)
    list(APPEND static ${name})
    if(NOT no_triplet)
      list(APPEND packages musl-dev:${arch})
      list(APPEND foreign ${arch})
    endif()
  elseif("cross" IN_LIST parents)
    list(APPEND cross ${name})
    list(APPEND table ${name})
  endif()
  if(NOT no_triplet)
    list(APPEND packages g++-${triplet})
  endif()
endforeach()
list(REMOVE_DUPLICATES packages)
list(REMOVE_DUPLICATES foreign)

# The names that a kind of preset gives, by the field that names them.
function(names_of kind field out)
  string(JSON n LENGTH "${json}" ${kind})
  math(EXPR n "${n} - 1")
  set(names "")
  foreach(k RANGE ${n})
    string(JSON name ERROR_VARIABLE none GET "${json}" ${kind} ${k} ${field})
    if(NOT none)
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

if(DEFINED README)
  # Every configure preset that is not hidden has its build, test and
  # workflow presets.
  names_of(buildPresets configurePreset build)
  names_of(testPresets configurePreset test)
  names_of(workflowPresets name workflow)
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" configurePresets ${i} name)
    string(JSON hidden ERROR_VARIABLE shown GET "${json}" configurePresets ${i} hidden)
    if(NOT hidden)
      foreach(kind build test workflow)
        if(NOT name IN_LIST ${kind})
          message(FATAL_ERROR "CMakePresets.json: the configure preset ${name} has no ${kind} preset")
        endif()
      endforeach()
    endif()
  endforeach()
  file(STRINGS ${README} rows REGEX "^\\| `[^`]+` \\|")
  set(listed "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\\| `([^`]+)` .*" "\\1" preset "${row}")
    list(APPEND listed ${preset})
  endforeach()
  list(SORT listed)
  list(SORT table)
  if(NOT listed STREQUAL table)
    message(FATAL_ERROR "The table of architectures in docs/architectures.md names: ${listed}\nthe presets are: ${table}")
  endif()
  message(STATUS "The table names every cross preset and every preset for a system of its own: ${listed}")
  return()
endif()

if(NOT WHAT MATCHES "^(cross|static|packages|foreign|table)$")
  message(FATAL_ERROR "cmake/ask.cmake: WHAT is one of version, date, programs, downloads, cross, static, packages, foreign, table")
endif()
list(JOIN ${WHAT} " " words)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
