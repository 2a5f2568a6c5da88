# SPDX-License-Identifier: ISC
# POSIX systems, Linux first: bytes through the C library's descriptors, the
# screen blanked by the terminal's own control sequence.
set(platform_sources console/posix/platform.cpp console/posix/environment.cpp)
set(platform_manual_pages ON)

function(link_for_the_platform target)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT TIMECRED_STATIC)
    target_link_options(${target} PRIVATE LINKER:--as-needed)
  endif()
  # A static program holds the C library's code: its link map says whose,
  # for the notices that go with it.
  if(TIMECRED_STATIC)
    target_link_options(${target} PRIVATE LINKER:-Map=$<TARGET_FILE:${target}>.map)
  endif()
endfunction()
