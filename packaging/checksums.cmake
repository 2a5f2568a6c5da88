# SPDX-License-Identifier: ISC
# Run by CPack once a package is made (CPACK_POST_BUILD_SCRIPTS), or by
# make_archive.cmake with DOWNLOADS set: writes SHA256SUMS in the folder
# that the downloads go to, one line each in the form that sha256sum -c
# reads.  CPack's own packages are still in its work folder then, and are
# copied out as they are.
if(NOT DEFINED DOWNLOADS)
  set(DOWNLOADS ${CPACK_PACKAGE_FILES})
endif()
set(sums "")
foreach(download IN LISTS DOWNLOADS)
  file(SHA256 ${download} sum)
  get_filename_component(name ${download} NAME)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
