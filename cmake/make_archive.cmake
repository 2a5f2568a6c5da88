# SPDX-License-Identifier: ISC
# Run by CPack (generator External) once it has installed a static build's
# archive component into its staging folder: packs that folder as
# CPACK_PACKAGE_FILE_NAME.tar.gz, with one folder of that name inside.  The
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
execute_process(COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@${epoch}
                            --mode=go-w --format=gnu -cf ${name}.tar ${name}
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9nf ${name}.tar WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${work}/${name}.tar.gz ${CPACK_PACKAGE_DIRECTORY}/${name}.tar.gz)
message(STATUS "package: ${CPACK_PACKAGE_DIRECTORY}/${name}.tar.gz")
