# SPDX-License-Identifier: ISC
# The dist target: the source release of the commit that is checked out,
# timecred-VERSION.tar.gz, one folder timecred-VERSION/ holding the files
# that git tracks and nothing else.  git archive gives every file the
# commit's time and root as its owner, and gzip stores no name or time, so
# the same commit gives the same bytes, on any machine and as any user.
# Its line goes into SHA256SUMS beside it.  Refused while the two files
# that hold the version disagree, cmake/project.cmake and NEWS (the manual
# pages take theirs from the build), and while NEWS's entry is UNRELEASED.
# usage: cmake -DSOURCE=DIR -DVERSION=V -DOUT=DIR -DPROGRAMS=LIST [-DSUMS=OFF] -P dist.cmake
find_package(Git QUIET)
if(NOT GIT_FOUND)
  message(FATAL_ERROR "dist: a source release is made from a git checkout, with git")
endif()
# None of the variables that point git at another repository, index or
# object store reaches it (as a git alias run with --git-dir exports
# GIT_DIR): git lists those.
execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --local-env-vars OUTPUT_VARIABLE repository_variables
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" repository_variables "${repository_variables}")
string(REPLACE "\n" ";" repository_variables "${repository_variables}")
foreach(variable IN LISTS repository_variables)
  unset(ENV{${variable}})
endforeach()
# Only from this tree's own checkout: inside another repository (a
# packager's, say), git would pack that one's commit under this name.
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} rev-parse --show-toplevel
                OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  message(FATAL_ERROR "dist: ${SOURCE} is not a git checkout: a source release is made from one")
endif()
file(REAL_PATH ${SOURCE} source_path)
file(REAL_PATH ${top} top_path)
if(NOT source_path STREQUAL top_path)
  message(FATAL_ERROR "dist: ${SOURCE} lies inside the git checkout ${top}, not at its top: a source "
                      "release is made from a checkout of this project alone")
endif()
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} rev-parse --verify HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

include(${SOURCE}/cmake/versions.cmake)
check_versions(${SOURCE} ${VERSION})
check_released(${SOURCE})

set(name timecred-${VERSION})
# The checkout is judged by its own settings, the maker's line ends among
# them: with core.autocrlf, a clean checkout holds CR LF and is clean.
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} status --porcelain --untracked-files=no
                OUTPUT_VARIABLE changes)
if(changes)
  message(WARNING "dist: the changes not committed are not in the release, which is of ${commit}")
endif()
# The release is not: nothing of the maker's configuration, nor the
# system's, reaches what git packs (core.autocrlf would give every file CR
# LF).
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
# As tarballs are: files 0644 and 0755, not writable by the group as git's
# own umask leaves them.
# The checkout's own configuration is the maker's too: the line ends and
# modes are set here.
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} -c tar.umask=022 -c core.autocrlf=false -c core.eol=lf archive --format=tar --prefix=${name}/
                        -o ${OUT}/${name}.tar
                        ${commit} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GZIP gzip -9nf ${OUT}/${name}.tar COMMAND_ERROR_IS_FATAL ANY)
# Its line in SHA256SUMS, unless it is made to go into another download.
if(NOT DEFINED SUMS OR SUMS)
  set(DOWNLOADS ${OUT}/${name}.tar.gz)
  set(folder ${OUT})
  include(${CMAKE_CURRENT_LIST_DIR}/../checksums.cmake)
endif()
message(STATUS "package: ${OUT}/${name}.tar.gz, of commit ${commit}")
