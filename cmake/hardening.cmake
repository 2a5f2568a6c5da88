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
if(NOT TIMECRED_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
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
string(PREPEND CMAKE_CXX_FLAGS "${hardening_flags} ${format_flags} ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "${link_flags} ")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Static programs link as -static-pie or -static (static.cmake), which a -pie
# from CMake after them would undo.
if(NOT TIMECRED_STATIC)
  include(CheckPIESupported)
  check_pie_supported()
endif()
