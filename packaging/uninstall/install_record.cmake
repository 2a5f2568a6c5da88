# SPDX-License-Identifier: ISC
# Included by cmake --install: keeps a record of what this install puts in
# place, for the uninstall target.  It runs twice: with record_step begin,
# before anything is installed, to note which of the install folders and
# their parents are not there yet; with record_step end, after everything,
# to write each file installed with its checksum, and each noted folder that
# the install made.  The record is written anew by each install; a package
# build never runs this.
# Set by the caller: record_file, record_folders (relative to the prefix, or
# absolute), record_step.

if(record_step STREQUAL "begin")
  set(record_missing "")
  foreach(folder IN LISTS record_folders)
    if(IS_ABSOLUTE "${folder}")
      set(path "$ENV{DESTDIR}${folder}")
    else()
      set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    string(REGEX REPLACE "(.)/+$" "\\1" path "${path}") # "prefix/." ends in "/"
    while(NOT EXISTS "${path}")
      list(APPEND record_missing "${path}")
      cmake_path(GET path PARENT_PATH path)
    endwhile()
  endforeach()
  return()
endif()

set(record "# What the last cmake --install of this build folder put in place:\n"
           "# each file with its SHA-256, then each folder that it made.\n")
# The manifest names the files without DESTDIR, where they will be used.
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  set(file "$ENV{DESTDIR}${installed}")
  file(SHA256 "${file}" sum)
  string(APPEND record "file ${sum} ${file}\n")
endforeach()
list(REMOVE_DUPLICATES record_missing)
foreach(folder IN LISTS record_missing)
  if(IS_DIRECTORY "${folder}")
    string(APPEND record "folder ${folder}\n")
  endif()
endforeach()
file(WRITE "${record_file}" ${record})
