# SPDX-License-Identifier: ISC
# Release builds for Linux are hardened as Debian 12 builds its packages
# (dpkg-buildflags with hardening=+all): stack protection and stack clash
# protection, fortified C library calls, format checks, position-independent
# executables, read-only relocations bound at start-up.  Control-flow
# protection is left out: Debian 12's C start-up files lack its marking.
# -DTIMECRED_HARDENING=OFF leaves all of it out.
#
# The flags go in front of CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, so that
# a user's own CXXFLAGS and LDFLAGS (dpkg-buildflags, say) come after them and
# have the last word.  Fortification is left to whoever chose a level already:
# the user's flags, in any form (-D, -U, -Wp,...), or the compiler itself
# (some distributions' compilers define _FORTIFY_SOURCE when optimising).  A
# second definition would only be warned about, and could lower the level.
# Other build types, None among them (what debhelper passes), get none of
# this: the user's flags alone.
#
# A multi-configuration generator (Ninja Multi-Config, say) builds each
# configuration with flags of its own after the shared ones: Release gets the
# hardening there, and the user's own flags once more after it, so that they
# keep the last word as in a build of one configuration.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(hardened OFF)
if(multi_config)
  if("Release" IN_LIST CMAKE_CONFIGURATION_TYPES)
    set(hardened ON)
  endif()
  set(compile_flags CMAKE_CXX_FLAGS_RELEASE)
  set(link_flags_of CMAKE_EXE_LINKER_FLAGS_RELEASE)
  set(users_compile_flags "${CMAKE_CXX_FLAGS} ")
  set(users_link_flags "${CMAKE_EXE_LINKER_FLAGS} ")
else()
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(hardened ON)
  endif()
  set(compile_flags CMAKE_CXX_FLAGS)
  set(link_flags_of CMAKE_EXE_LINKER_FLAGS)
  set(users_compile_flags "")
  set(users_link_flags "")
endif()
if(NOT TIMECRED_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT hardened)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/hardening_flags.cmake)
list(JOIN hardening_compile_flags " " hardening_flags)
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  # Asked anew at each configure, with the flags that the programs get.
  include(CheckCXXSourceCompiles)
  unset(TIMECRED_COMPILER_FORTIFIES CACHE)
  set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_RELEASE}")
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE
#error not fortified
#endif
int main() { return 0; }" TIMECRED_COMPILER_FORTIFIES)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
  if(NOT TIMECRED_COMPILER_FORTIFIES)
    string(APPEND hardening_flags " ${hardening_fortify_flag}")
  endif()
endif()
list(JOIN hardening_format_flags " " format_flags)
list(JOIN hardening_link_flags " " link_flags)
string(PREPEND ${compile_flags} "${hardening_flags} ${format_flags} ${users_compile_flags}")
string(PREPEND ${link_flags_of} "${link_flags} ${users_link_flags}")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Static programs link as -static-pie or -static (static.cmake), which a -pie
# from CMake after them would undo.
if(NOT TIMECRED_STATIC)
  include(CheckPIESupported)
  check_pie_supported()
endif()
