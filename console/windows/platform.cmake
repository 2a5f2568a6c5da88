# SPDX-License-Identifier: ISC
# Windows: bytes through the C library's descriptors in text mode, the
# screen blanked through the console's own calls.
set(platform_sources console/windows/platform.cpp)
set(platform_manual_pages OFF)

# Each program says what it is (its version resource, version.rc.in): the
# project's name and version, the program's description from the NAME line
# of its manual page, and the licence's holders.
enable_language(RC)
function(link_for_the_platform target)
  if(NOT target IN_LIST programs)
    return()
  endif()
  # A program holds mingw-w64's start-up and the code of the static
  # libraries it takes: its link map says whose, for the notices.
  target_link_options(${target} PRIVATE LINKER:-Map=$<TARGET_FILE:${target}>.map)
  set(rc_program ${target})
  string(REPLACE "." "," rc_version "${PROJECT_VERSION}.0")
  file(STRINGS ${PROJECT_SOURCE_DIR}/man/${target}.1.in name_line REGEX "^${target} \\\\- ")
  string(REGEX REPLACE "^${target} \\\\- " "" rc_description "${name_line}")
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE holders REGEX "^Copyright \\(c\\) ")
  set(rc_copyright "${holders}; ISC licence")
  configure_file(${PROJECT_SOURCE_DIR}/console/windows/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
