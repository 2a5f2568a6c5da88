# SPDX-License-Identifier: ISC
# The uninstall target: removes what the last cmake --install of this build
# folder put in place, as its record says (install_record.cmake), and the
# folders it made once they are empty.  A file is removed only while it is
# still the one that was installed: one that has gone, has become a folder or
# has been changed since is reported and left as it is.
# usage: cmake -DRECORD=FILE -P uninstall.cmake

if(NOT EXISTS "${RECORD}")
  message(STATUS "uninstall: nothing to remove: no install from this build folder is on record")
  return()
endif()

file(STRINGS "${RECORD}" lines)
set(removed 0)
set(folders "")
foreach(line IN LISTS lines)
  if(line MATCHES "^file ([0-9a-f]+) (.*)$")
    set(sum "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    if(IS_DIRECTORY "${path}")
      message(STATUS "uninstall: ${path}: is a folder now, left alone")
    elseif(NOT EXISTS "${path}")
      message(STATUS "uninstall: ${path}: is gone already, skipped")
    else()
      file(SHA256 "${path}" now)
      if(NOT now STREQUAL sum)
        message(STATUS "uninstall: ${path}: has changed since it was installed, left alone")
      else()
        file(REMOVE "${path}")
        message(STATUS "removed ${path}")
        math(EXPR removed "${removed} + 1")
      endif()
    endif()
  elseif(line MATCHES "^folder (.*)$")
    list(APPEND folders "${CMAKE_MATCH_1}")
  endif()
endforeach()

# Deepest first: a folder's name sorts after the name of the folder it is in.
# rmdir removes a folder only when it is empty, whatever else is in it.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}")
    if(CMAKE_HOST_WIN32)
      execute_process(COMMAND cmd /c rmdir "${folder}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    else()
      execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(NOT failed)
      message(STATUS "removed empty folder ${folder}")
    endif()
  endif()
endforeach()

file(REMOVE "${RECORD}")
message(STATUS "uninstall: files removed: ${removed}")
