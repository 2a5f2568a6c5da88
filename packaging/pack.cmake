# SPDX-License-Identifier: ISC
# Packing a folder the same way whoever packs it: the names sorted, files
# 0644 or 0755 as they are executable and folders 0755 whatever the umask,
# every time `mtime` (seconds since 1970), no owner but root's, and nothing
# of the packer's own settings.  CPack's own tar and zip writers take the
# umask, the packer's user and, in a zip, the local time zone.
# Included by the scripts that CPack runs (make_archive.cmake,
# make_zip.cmake) and by the DOS package's sources.cmake.

# The time of every file packed: SOURCE_DATE_EPOCH's, or the time of
# packing without it.
function(packing_time out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${out} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
  else()
    string(TIMESTAMP now "%s" UTC)
    set(${out} ${now} PARENT_SCOPE)
  endif()
endfunction()

# The modes of a download, for every file and folder under `folder`.
function(download_modes folder)
  execute_process(COMMAND chmod -R u=rwX,go=rX ${folder} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Every file and folder under `folder`, relative to it, sorted byte by byte,
# folders with a / after them.
function(entries_of folder out)
  file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  set(entries "")
  foreach(entry IN LISTS found)
    if(IS_DIRECTORY ${folder}/${entry})
      list(APPEND entries ${entry}/)
    else()
      list(APPEND entries ${entry})
    endif()
  endforeach()
  list(SORT entries)
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# zip_folder(FOLDER ZIP [MTIME SECONDS]): every file and folder under FOLDER,
# deflated, into ZIP.  A zip holds local time: here it is UTC's.  Without
# MTIME, the files keep their own times.  -X leaves out the owner's numbers
# and Unix's times, which would name the packer.
function(zip_folder folder zip)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "MTIME" "")
  download_modes(${folder})
  entries_of(${folder} entries)
  if(DEFINED arg_MTIME)
    list(TRANSFORM entries PREPEND ${folder}/ OUTPUT_VARIABLE paths)
    execute_process(COMMAND touch -h -d @${arg_MTIME} ${paths} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE ${zip})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ZIPOPT --unset=ZIP TZ=UTC0 zip -X -9 -q ${zip} ${entries}
                  WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# tar_folder(FOLDER NAME TARBALL MTIME SECONDS): the folder NAME under FOLDER
# into a gzipped tarball, owned by root.  gzip stores no name or time.
function(tar_folder folder name tarball)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "MTIME" "")
  download_modes(${folder}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TAR_OPTIONS tar --sort=name --owner=0 --group=0
                          --numeric-owner --mtime=@${arg_MTIME} --format=gnu -cf - ${name}
                  COMMAND ${CMAKE_COMMAND} -E env --unset=GZIP gzip -9n
                  OUTPUT_FILE ${tarball} WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
