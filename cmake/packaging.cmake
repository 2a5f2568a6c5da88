# SPDX-License-Identifier: ISC
# What is installed, and the packages made of it: a Debian package on Linux,
# a zip on Windows.
#
# A plain install (cmake --install) puts the programs and their manual pages
# in place, and nothing else: each distribution ships the licence and the
# release notes its own way.  The forms that Debian wants (compressed pages,
# its copyright file, a changelog) are a component of their own that only our
# own package installs.  Every install keeps a record of what it put where,
# for the uninstall target.

set(TIMECRED_MAINTAINER "timecred maintainers <maintainers@timecred.invalid>"
    CACHE STRING "Maintainer of the Debian package")

# The newest entry of NEWS is the release being built.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
file(READ ${PROJECT_SOURCE_DIR}/NEWS news)
if(NOT news MATCHES "\ntimecred \\(([^)]*)\\)")
  message(FATAL_ERROR "NEWS: no entry of the form 'timecred (VERSION) ...'")
elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS: the newest entry is ${CMAKE_MATCH_1}, the project ${PROJECT_VERSION}")
endif()

include(GNUInstallDirs)
set(CPACK_PACKAGE_NAME timecred)
set(CPACK_STRIP_FILES ON)

# The record starts before anything is installed, to tell the folders that
# the install makes from those that were there.
if(WIN32)
  set(install_folders .)
else()
  set(install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1)
endif()
set(record_file ${PROJECT_BINARY_DIR}/install_record.txt)
set(record_script ${PROJECT_SOURCE_DIR}/cmake/install_record.cmake)
install(CODE "set(record_file [[${record_file}]])
set(record_folders [[${install_folders}]])
set(record_step begin)
include([[${record_script}]])" COMPONENT record)

if(WIN32)
  # Everything side by side in one folder, the texts named so that a double
  # click opens them, with the line ends that Windows' editors expect.
  configure_file(cmake/windows-README.txt README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT programs)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .
          COMPONENT documents)
  set(package_components programs documents)
else()
  install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  foreach(program IN LISTS programs)
    install(FILES man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT documents)
  endforeach()
  if(TIMECRED_STATIC)
    include(cmake/static_archive.cmake)
    set(package_components archive)
  else()
    include(cmake/debian_package.cmake)
    set(package_components programs debian)
  endif()
endif()

install(CODE "set(record_step end)
include([[${record_script}]])" COMPONENT record)

add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DRECORD=${record_file} -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
                  VERBATIM)

# A package holds its own components only: never the record of an install.
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(component IN LISTS package_components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ${component} /)
endforeach()
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
endif()
include(CPack)
