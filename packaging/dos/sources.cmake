# SPDX-License-Identifier: ISC
# Run while the DOS package's component is installed: puts the source
# release into DEST, as TIMECRED.TGZ, byte for byte the file that
# SHA256SUMS lists, and its files under their own long names in
# SOURCES.ZIP, for an unzip that keeps them (FreeDOS's, with its long-name
# driver) or any other machine: several are no DOS names.  The release is RELEASE where it is given; made by dist
# in a git checkout; or else the one beside the tree, as a packager who
# built from it has it.
# Set by the caller: SOURCE, VERSION, PROGRAMS, RELEASE, WORK, DEST.
set(name timecred-${VERSION})
if(RELEASE)
  set(tarball ${RELEASE})
elseif(EXISTS ${SOURCE}/.git)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DVERSION=${VERSION} -DOUT=${WORK}
                          "-DPROGRAMS=${PROGRAMS}" -DSUMS=OFF -P ${CMAKE_CURRENT_LIST_DIR}/../source/dist.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
  set(tarball ${WORK}/${name}.tar.gz)
else()
  cmake_path(GET SOURCE PARENT_PATH beside)
  set(tarball ${beside}/${name}.tar.gz)
  if(NOT EXISTS ${tarball})
    message(FATAL_ERROR "The DOS package holds the source release, and ${SOURCE} is no git checkout to make "
                        "it from: put ${name}.tar.gz beside the tree, or name it with -DTIMECRED_RELEASE=FILE")
  endif()
endif()

set(unpacked ${WORK}/sources)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xzf ${tarball} WORKING_DIRECTORY ${unpacked}
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${unpacked}/${name}/CMakeLists.txt)
  message(FATAL_ERROR "${tarball} is not the source release of timecred ${VERSION}")
endif()
file(MAKE_DIRECTORY ${DEST})
file(COPY_FILE ${tarball} ${DEST}/TIMECRED.TGZ)
file(CHMOD ${DEST}/TIMECRED.TGZ PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Each file keeps the time that the release gives it, the commit's.
include(${CMAKE_CURRENT_LIST_DIR}/../pack.cmake)
zip_folder(${unpacked} ${DEST}/SOURCES.ZIP)
