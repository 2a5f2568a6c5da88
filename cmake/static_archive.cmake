# SPDX-License-Identifier: ISC
# The download of a static build: timecred-VERSION-linux-ARCH.tar.gz, one
# folder of that name holding both programs (stripped), their manual pages,
# a README for whoever unpacked it, and the licence.  CPack installs them
# into its staging folder and make_archive.cmake packs them, so that two
# builds of one commit give the same bytes.
if(TIMECRED_HAVE_STATIC_PIE)
  set(LINKING "statically, as position-independent programs\n(static-pie)")
else()
  set(LINKING "statically (plain -static: this architecture's C\nlibrary has no start-up file for static-pie)")
endif()
set(VERSION ${PROJECT_VERSION})
set(ARCH ${TIMECRED_ARCH})
configure_file(cmake/static-README.in ${PROJECT_BINARY_DIR}/archive/README @ONLY)

install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
foreach(program IN LISTS programs)
  install(FILES man/${program}.1 DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
endforeach()
install(FILES LICENSE ${PROJECT_BINARY_DIR}/archive/README DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/make_archive.cmake)
set(CPACK_PACKAGE_FILE_NAME timecred-${PROJECT_VERSION}-linux-${TIMECRED_ARCH})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
