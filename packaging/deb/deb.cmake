# SPDX-License-Identifier: ISC
# Our Debian package: the programs, and the documents in Debian's forms.
# These are made only while CPack installs the package's component (debian)
# into its staging folder, never by a build: the manual pages compressed,
# the copyright file from LICENSE and the changelog from NEWS
# (documents.cmake).

set(TIMECRED_MAINTAINER "timecred maintainers <maintainers@timecred.invalid>"
    CACHE STRING "Maintainer of the Debian package")

# As Debian strips its packages' programs: without the compilers' names and
# versions, which no program needs.  Done to the packaged copies, after
# CPack's own strip.
if(CMAKE_OBJCOPY)
  foreach(program IN LISTS programs)
    install(CODE "execute_process(COMMAND [[${CMAKE_OBJCOPY}]] --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
        COMMAND_ERROR_IS_FATAL ANY)" COMPONENT debian EXCLUDE_FROM_ALL)
  endforeach()
endif()

install(CODE "set(SOURCE [[${PROJECT_SOURCE_DIR}]])
set(PAGES [[${manual_pages_dir}]])
set(PROGRAMS [[${programs}]])
set(MAINTAINER [[${TIMECRED_MAINTAINER}]])
set(PREFIX \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
set(MANDIR \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")
set(DOCDIR \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc/timecred\")
include([[${CMAKE_CURRENT_LIST_DIR}/documents.cmake]])" COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/member_modes.cmake)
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
set(package_components programs debian)
