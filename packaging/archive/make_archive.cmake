# SPDX-License-Identifier: ISC
# Run by CPack (generator External) once it has installed a static build's
# archive component into its staging folder: packs that folder as
# CPACK_PACKAGE_FILE_NAME.tar.gz, with one folder of that name inside, and
# puts it beside the build, packed as pack.cmake packs: the same files give
# the same bytes, whoever packs them.
include(${CMAKE_CURRENT_LIST_DIR}/../pack.cmake)
packing_time(epoch)
set(name ${CPACK_PACKAGE_FILE_NAME})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/archive)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(RENAME ${CPACK_TEMPORARY_DIRECTORY} ${work}/${name})

# The README names the oldest kernel that the programs run on: the one in
# their ABI note, which glibc's start-up files carry.  musl's carry none:
# it asks for no kernel version.
execute_process(COMMAND ${CPACK_TIMECRED_READELF} -n ${work}/${name}/timecred OUTPUT_VARIABLE notes
                COMMAND_ERROR_IS_FATAL ANY)
if(notes MATCHES "OS: Linux, ABI: ([0-9.]+)")
  set(KERNEL "whose kernel is Linux ${CMAKE_MATCH_1} or newer (the oldest that\ntheir C library asks for, in their ABI note)")
else()
  set(KERNEL "with no kernel version asked for: they carry no ABI note, as their C\nlibrary, musl, sets none, and need no system call newer than Linux on\n${CPACK_TIMECRED_ARCH} itself")
endif()
set(LINKING "${CPACK_TIMECRED_LINKING}")
set(ARCH ${CPACK_TIMECRED_ARCH})
set(VERSION ${CPACK_TIMECRED_VERSION})
configure_file(${CPACK_TIMECRED_README} ${work}/${name}/README @ONLY)
tar_folder(${work} ${name} ${work}/${name}.tar.gz MTIME ${epoch})
# Beside the build, as the other kinds of download are; CPack's own
# description of the package stays in its work folder.
set(archive ${CPACK_TIMECRED_DOWNLOADS}/${name}.tar.gz)
file(RENAME ${work}/${name}.tar.gz ${archive})
set(DOWNLOADS ${archive})
set(folder ${CPACK_TIMECRED_DOWNLOADS})
include(${CMAKE_CURRENT_LIST_DIR}/../checksums.cmake)
message(STATUS "package: ${archive}")
