# What is installed, and the package made of it.

include(GNUInstallDirs)
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages belong where man reads them; a Windows build has no such place.
if(NOT WIN32)
  foreach(program IN LISTS programs)
    # Compressed, as Debian installs manual pages; -n keeps the build's time out.
    set(page ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${page}
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/man/${program}.1 man/${program}.1
                       COMMAND gzip -9nf man/${program}.1
                       DEPENDS man/${program}.1
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                       VERBATIM)
    list(APPEND manual_pages ${page})
  endforeach()
  add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(TIMECRED_MAINTAINER "timecred maintainers <maintainers@users.noreply.c-seed-79322a56.example>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME timecred)
set(CPACK_PACKAGE_CONTACT ${TIMECRED_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert a time allowance into credits and back")
set(CPACK_PACKAGE_DESCRIPTION "Two small console programs for a rate counted in credits per minute.
timecred asks for the rate and a time in hours, minutes and seconds, and
prints the credits that time is worth; credtime asks for credits and the
rate, and prints the hours, minutes and left-over credits they last.
Both read their replies from a terminal or a pipe.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TIMECRED_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
