# SPDX-License-Identifier: ISC
# The download of a static build (TIMECRED_STATIC):
# timecred-VERSION-linux-ARCH.tar.gz, one folder of that name holding both
# programs (stripped), their manual pages, a README for whoever unpacked it,
# the licence and the notices of the C library's code that they hold.  CPack installs them into its staging folder and
# make_archive.cmake packs them, so that two builds of one commit give the
# same bytes.
if(NOT TIMECRED_STATIC)
  message(FATAL_ERROR "TIMECRED_PACKAGE=archive is the download of static programs: it needs TIMECRED_STATIC=ON")
endif()
if(TIMECRED_LIBC STREQUAL "musl")
  set(LINKING "statically with the musl C library, as position-independent programs\n(static-pie)")
elseif(TIMECRED_HAVE_STATIC_PIE)
  set(LINKING "statically, as position-independent programs (static-pie)")
else()
  set(LINKING "statically (plain -static: this architecture's C library has no\nstart-up file for static-pie)")
endif()
# The README is written while packing (make_archive.cmake), when the
# programs that it speaks of are there to be read.
set(CPACK_TIMECRED_README ${CMAKE_CURRENT_LIST_DIR}/README.in)
set(CPACK_TIMECRED_LINKING "${LINKING}")
set(CPACK_TIMECRED_ARCH ${TIMECRED_ARCH})
set(CPACK_TIMECRED_VERSION ${PROJECT_VERSION})
set(CPACK_TIMECRED_READELF ${CMAKE_READELF})

install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
foreach(program IN LISTS programs)
  install(FILES ${manual_pages_dir}/${program}.1 DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
endforeach()
make_notices(${CMAKE_CURRENT_BINARY_DIR}/NOTICES timecred-${PROJECT_VERSION}-linux-${TIMECRED_ARCH}.tar.gz OFF)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/NOTICES DESTINATION . COMPONENT archive
        EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_archive.cmake)
set(CPACK_PACKAGE_FILE_NAME timecred-${PROJECT_VERSION}-linux-${TIMECRED_ARCH})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(package_components archive)
