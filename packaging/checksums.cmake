# SPDX-License-Identifier: ISC
# Run by CPack once a package is made (CPACK_POST_BUILD_SCRIPTS), or with
# DOWNLOADS and folder set (by the archive's script and the source release):
# writes each download's line into SHA256SUMS, in the folder that the
# downloads go to, in the form that sha256sum -c reads.  The lines of other
# downloads that are still there stay, so that one file holds them all.
# CPack's own packages are still in its work folder then, and are copied
# out as they are.
if(NOT DEFINED DOWNLOADS)
  set(DOWNLOADS ${CPACK_PACKAGE_FILES})
  set(folder ${CPACK_PACKAGE_DIRECTORY})
endif()
set(sums_file ${folder}/SHA256SUMS)
# The lines of other downloads stay while their files do.
set(kept "")
if(EXISTS ${sums_file})
  file(STRINGS ${sums_file} lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]+  " "" listed "${line}")
    if(EXISTS ${folder}/${listed})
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
