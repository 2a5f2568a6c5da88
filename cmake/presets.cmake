# SPDX-License-Identifier: ISC
# The architectures stand in CMakePresets.json alone: each cross preset
# (inheriting "cross") is one of Debian's architectures, named as Debian
# names it, and each static preset (inheriting "static") makes one static
# download.  This says what they are, for CI and for the README's check.
# usage: cmake -DWHAT=cross|static|packages|foreign [-DREADME=FILE] -P cmake/presets.cmake
#   cross     the cross presets' names
#   static    the static presets' names
#   packages  the cross compilers of all of them, and musl for the static
#             ones of other architectures
#   foreign   the architectures that those need through multiarch
# With README, it checks instead that the README's table of architectures
# names every cross preset and every preset for DOS, and no other.
cmake_minimum_required(VERSION 3.25)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH source)
file(READ ${source}/CMakePresets.json json)
string(JSON count LENGTH "${json}" configurePresets)
math(EXPR last "${count} - 1")
set(cross "")
set(static "")
set(packages "")
set(foreign "")
set(machines "")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" configurePresets ${i} name)
  string(JSON inherits ERROR_VARIABLE none GET "${json}" configurePresets ${i} inherits)
  string(JSON triplet ERROR_VARIABLE no_triplet GET "${json}" configurePresets ${i} cacheVariables TIMECRED_TRIPLET)
  string(JSON arch ERROR_VARIABLE no_arch GET "${json}" configurePresets ${i} cacheVariables TIMECRED_ARCH)
  string(JSON toolchain ERROR_VARIABLE no_toolchain GET "${json}" configurePresets ${i} toolchainFile)
  if(toolchain MATCHES "/toolchains/dos\\.cmake$")
    list(APPEND machines ${name})
  endif()
  if(inherits STREQUAL "cross")
    list(APPEND cross ${name})
    list(APPEND machines ${name})
  elseif(inherits MATCHES "^static$|\"static\"")
    list(APPEND static ${name})
    if(NOT no_triplet)
      list(APPEND packages musl-dev:${arch})
      list(APPEND foreign ${arch})
    endif()
  endif()
  if(NOT no_triplet)
    list(APPEND packages g++-${triplet})
  endif()
endforeach()
list(REMOVE_DUPLICATES packages)
list(REMOVE_DUPLICATES foreign)

if(DEFINED README)
  file(STRINGS ${README} rows REGEX "^\\| `[^`]+` \\|")
  set(listed "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\\| `([^`]+)` .*" "\\1" preset "${row}")
    list(APPEND listed ${preset})
  endforeach()
  list(SORT listed)
  set(wanted ${machines})
  list(SORT wanted)
  if(NOT listed STREQUAL wanted)
    message(FATAL_ERROR "The README's table of architectures names: ${listed}\nthe presets are: ${wanted}")
  endif()
  message(STATUS "The README's table names every cross preset and DOS's: ${listed}")
  return()
endif()

string(REPLACE ";" " " words "${${WHAT}}")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
