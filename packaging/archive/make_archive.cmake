# SPDX-License-Identifier: ISC
# Run by CPack (generator External) once it has installed a static build's
# archive component into its staging folder: packs that folder as
# CPACK_PACKAGE_FILE_NAME.tar.gz, with one folder of that name inside, and
# puts it beside the build.  CPack's own tar (the TGZ generator) would name
# the user who packs as the owner, and would not sort the names.  The
# names are sorted, the owner is root, every time is SOURCE_DATE_EPOCH (the
# time of packing without it) and gzip stores no name or time: the same
# files give the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  string(TIMESTAMP epoch "%s" UTC)
endif()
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
execute_process(COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@${epoch}
                            --mode=go-w --format=gnu -cf ${name}.tar ${name}
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9nf ${name}.tar WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# Beside the build, as the other kinds of download are; CPack's own
# description of the package stays in its work folder.
set(archive ${CPACK_TIMECRED_DOWNLOADS}/${name}.tar.gz)
file(RENAME ${work}/${name}.tar.gz ${archive})
set(DOWNLOADS ${archive})
set(folder ${CPACK_TIMECRED_DOWNLOADS})
include(${CMAKE_CURRENT_LIST_DIR}/../checksums.cmake)
message(STATUS "package: ${archive}")
