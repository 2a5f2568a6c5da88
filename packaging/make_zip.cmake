# SPDX-License-Identifier: ISC
# Run by CPack (generator External) once it has installed a zip's component
# into its staging folder: packs that folder as CPACK_PACKAGE_FILE_NAME.zip,
# with one folder of that name inside where CPACK_TIMECRED_TOPLEVEL says so,
# and puts it beside the build with its line in SHA256SUMS (and those of
# CPACK_TIMECRED_EXTRA_DOWNLOADS, made by the build), packed as
# pack.cmake packs: the same files give the same bytes, whoever packs them.
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
packing_time(epoch)
set(name ${CPACK_PACKAGE_FILE_NAME})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/zip)
file(REMOVE_RECURSE ${work})
if(CPACK_TIMECRED_TOPLEVEL)
  file(MAKE_DIRECTORY ${work})
  file(RENAME ${CPACK_TEMPORARY_DIRECTORY} ${work}/${name})
else()
  file(RENAME ${CPACK_TEMPORARY_DIRECTORY} ${work})
endif()
set(DOWNLOADS ${CPACK_TIMECRED_DOWNLOADS}/${name}.zip)
zip_folder(${work} ${DOWNLOADS} MTIME ${epoch})
# What the build made beside the zip, to be listed with it.
list(APPEND DOWNLOADS ${CPACK_TIMECRED_EXTRA_DOWNLOADS})
set(folder ${CPACK_TIMECRED_DOWNLOADS})
include(${CMAKE_CURRENT_LIST_DIR}/checksums.cmake)
message(STATUS "package: ${DOWNLOADS}")
