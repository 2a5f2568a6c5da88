# SPDX-License-Identifier: ISC
# Our Debian package: the programs, and the documents in Debian's forms,
# which a plain install leaves out (component debian).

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

# Manual pages compressed, as Debian installs them; -n keeps the build's time
# out.  The package's copyright and changelog go beside them.
set(docs ${PROJECT_BINARY_DIR}/debian)
foreach(program IN LISTS programs)
  set(page ${docs}/${program}.1.gz)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/man/${program}.1 ${docs}/${program}.1
                     COMMAND gzip -9nf ${docs}/${program}.1
                     DEPENDS man/${program}.1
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
add_custom_target(debian_documents ALL DEPENDS ${manual_pages} ${docs}/copyright ${docs}/changelog.gz)
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${docs}/copyright ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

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
