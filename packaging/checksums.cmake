# SPDX-License-Identifier: ISC
# Run by CPack once a package is made (CPACK_POST_BUILD_SCRIPTS), or with
# DOWNLOADS and folder set (by the archive's script and the source release):
# writes each download's line into SHA256SUMS, in the folder that the
# downloads go to, in the form that sha256sum -c reads.  The lines of this
# version's other downloads that are still there stay, so that one file
# holds them all; another version's go, even where their files stay.
# CPack's own packages are still in its work folder then, and are copied
# out as they are.
if(NOT DEFINED DOWNLOADS)
  set(DOWNLOADS ${CPACK_PACKAGE_FILES})
  set(folder ${CPACK_PACKAGE_DIRECTORY})
endif()
if(NOT DEFINED VERSION)
  set(VERSION ${CPACK_PACKAGE_VERSION})
endif()
# A download of this version names it between its name's other parts.
string(REPLACE "." "\\." version_pattern "${VERSION}")
set(sums_file ${folder}/SHA256SUMS)
set(kept "")
if(EXISTS ${sums_file})
  file(STRINGS ${sums_file} lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]+  " "" listed "${line}")
    if(EXISTS ${folder}/${listed} AND listed MATCHES "[-_]${version_pattern}[-_.]")
      list(APPEND kept "${line}")
    endif()
  endforeach()
endif()
foreach(download IN LISTS DOWNLOADS)
  get_filename_component(download_name ${download} NAME)
  list(FILTER kept EXCLUDE REGEX "^[0-9a-f]+  ${download_name}$")
endforeach()
set(sums "")
foreach(line IN LISTS kept)
  string(APPEND sums "${line}\n")
endforeach()
foreach(download IN LISTS DOWNLOADS)
  file(SHA256 ${download} sum)
  get_filename_component(download_name ${download} NAME)
  string(APPEND sums "${sum}  ${download_name}\n")
endforeach()
file(WRITE ${sums_file} "${sums}")
