# SPDX-License-Identifier: ISC
# What is installed, and the packages made of it: a Debian package on Linux,
# a zip on Windows.

set(TIMECRED_MAINTAINER "timecred maintainers <maintainers@timecred.invalid>"
    CACHE STRING "Maintainer of the Debian package")

# The newest entry of NEWS is the release being built.
file(READ ${PROJECT_SOURCE_DIR}/NEWS news)
if(NOT news MATCHES "\ntimecred \\(([^)]*)\\)")
  message(FATAL_ERROR "NEWS: no entry of the form 'timecred (VERSION) ...'")
elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS: the newest entry is ${CMAKE_MATCH_1}, the project ${PROJECT_VERSION}")
endif()

include(GNUInstallDirs)
set(CPACK_PACKAGE_NAME timecred)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # Everything side by side in one folder, the texts named so that a double
  # click opens them.
  install(TARGETS ${programs} RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  include(CPack)
  return()
endif()

install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# As Debian strips its packages' programs: without the compilers' names and
# versions, which no program needs.
if(CMAKE_OBJCOPY)
  foreach(program IN LISTS programs)
    add_custom_command(TARGET ${program} POST_BUILD
                       COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${program}>
                       VERBATIM)
  endforeach()
endif()

# Manual pages compressed, as Debian installs them; -n keeps the build's time
# out.  The package's copyright and changelog go beside them.
set(docs ${PROJECT_BINARY_DIR}/doc)
foreach(program IN LISTS programs)
  set(page ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/man/${program}.1 man/${program}.1
                     COMMAND gzip -9nf man/${program}.1
                     DEPENDS man/${program}.1
                     WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                     VERBATIM)
  list(APPEND manual_pages ${page})
endforeach()
add_custom_command(OUTPUT ${docs}/copyright ${docs}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
                   COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DDIR=${docs}
                           -DMAINTAINER=${TIMECRED_MAINTAINER} -P ${PROJECT_SOURCE_DIR}/cmake/debian_docs.cmake
                   COMMAND gzip -9nf ${docs}/changelog
                   DEPENDS LICENSE NEWS cmake/debian_docs.cmake
                   VERBATIM)
add_custom_target(documents ALL DEPENDS ${manual_pages} ${docs}/copyright ${docs}/changelog.gz)
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs}/copyright ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT ${TIMECRED_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert a time allowance into credits and back")
set(CPACK_PACKAGE_DESCRIPTION "Two small console programs for a rate counted in credits per minute.
timecred asks for the rate and a time in hours, minutes and seconds, and
prints the credits that time is worth; credtime asks for credits and the
rate, and prints the hours, minutes and left-over credits they last.
Both read their replies from a terminal or a pipe.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TIMECRED_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
