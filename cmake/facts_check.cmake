# SPDX-License-Identifier: ISC
# What the scripts read of the project (cmake/ask.cmake) is what the build
# was configured with, VERSION and PROGRAMS; and NEWS and the manual pages
# name that version and NEWS's day (cmake/versions.cmake).
# usage: cmake -DVERSION=V -DPROGRAMS=LIST -DNEWS=FILE -P cmake/facts_check.cmake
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
include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
cmake_path(GET NEWS PARENT_PATH news_folder)
check_versions(${news_folder} ${VERSION} "${PROGRAMS}")
message(STATUS "The scripts read what the build has, version ${VERSION} and programs ${PROGRAMS}, "
               "and NEWS and the manual pages name that version and NEWS's day")
