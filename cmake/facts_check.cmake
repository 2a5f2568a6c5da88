# SPDX-License-Identifier: ISC
# What the scripts read of the project (cmake/ask.cmake) is what the build
# was configured with, VERSION and PROGRAMS, and NEWS names that version
# (cmake/versions.cmake); packaging/downloads names the downloads of every
# preset that packages.
# And docs/building.md quotes the hardening flags as they stand
# (cmake/hardening_flags.cmake).
# usage: cmake -DVERSION=V -DPROGRAMS=LIST -DNEWS=FILE -DBUILDING=docs/building.md -P cmake/facts_check.cmake
cmake_minimum_required(VERSION 3.25)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH source)
foreach(fact version programs)
  execute_process(COMMAND ${CMAKE_COMMAND} -DWHAT=${fact} -P ${CMAKE_CURRENT_LIST_DIR}/ask.cmake
                  OUTPUT_VARIABLE read OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE " " ";" read "${read}")
  string(TOUPPER ${fact} given)
  if(NOT read STREQUAL ${given})
    message(FATAL_ERROR "The scripts read ${fact} '${read}'; the build has '${${given}}'")
  endif()
endforeach()
# packaging/downloads names every preset that makes a download, and no other.
foreach(fact packaged package_presets)
  execute_process(COMMAND ${CMAKE_COMMAND} -DWHAT=${fact} -P ${CMAKE_CURRENT_LIST_DIR}/ask.cmake
                  OUTPUT_VARIABLE ${fact} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE " " ";" ${fact} "${${fact}}")
  list(SORT ${fact})
endforeach()
if(NOT packaged STREQUAL package_presets)
  message(FATAL_ERROR "packaging/downloads names the downloads of ${packaged}; the presets that package are "
                      "${package_presets}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
cmake_path(GET NEWS PARENT_PATH news_folder)
check_versions(${news_folder} ${VERSION})
include(${CMAKE_CURRENT_LIST_DIR}/hardening_flags.cmake)
file(READ ${BUILDING} building)
string(REGEX REPLACE "[ \n]+" " " building "${building}")
list(JOIN hardening_compile_flags " " compile)
list(JOIN hardening_format_flags " " format)
list(JOIN hardening_link_flags " " link)
foreach(quote IN ITEMS "`${compile} ${hardening_fortify_flag} ${format}`" "`${link}`")
  string(FIND "${building}" "${quote}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${BUILDING} does not quote the hardening flags as they stand: ${quote}")
  endif()
endforeach()
message(STATUS "The scripts read what the build has, version ${VERSION} and programs ${PROGRAMS}, "
               "and NEWS names that version")
