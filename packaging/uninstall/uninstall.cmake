# SPDX-License-Identifier: ISC
# The uninstall target: removes the files that the last cmake --install of
# this build folder put in place, as its record says, and only while each
# is still the file that was installed: one that has gone, has become a
# folder or has changed since is reported and left as it is.  Folders stay.
# usage: cmake -DRECORD=FILE -P uninstall.cmake
if(NOT EXISTS "${RECORD}")
  message(STATUS "uninstall: nothing to remove: no install from this build folder is on record")
  return()
endif()
file(STRINGS "${RECORD}" lines)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([0-9a-f]+) (.*)$" line "${line}")
  set(sum "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  if(IS_DIRECTORY "${path}")
    message(STATUS "uninstall: ${path}: is a folder now, left alone")
  elseif(NOT EXISTS "${path}")
    message(STATUS "uninstall: ${path}: is gone already, skipped")
  else()
    file(SHA256 "${path}" now)
    if(now STREQUAL sum)
      file(REMOVE "${path}")
      message(STATUS "removed ${path}")
    else()
      message(STATUS "uninstall: ${path}: has changed since it was installed, left alone")
    endif()
  endif()
endforeach()
file(REMOVE "${RECORD}")
