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
# have the last word.  A user who chooses _FORTIFY_SOURCE in any form (-D,
# -U, -Wp,...) keeps that choice alone: a second definition would only be
# warned about.  Other build types, None among them (what debhelper passes),
# get none of this: the user's flags alone.  The source and build folders are
# mapped to fixed names, so that where the tree stands leaves no trace in
# what is built.
if(NOT TIMECRED_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()
set(hardening_flags "-fstack-protector-strong -fstack-clash-protection")
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  string(APPEND hardening_flags " -D_FORTIFY_SOURCE=2")
endif()
string(APPEND hardening_flags " -Wformat -Werror=format-security ")
string(PREPEND CMAKE_CXX_FLAGS "${hardening_flags}")
# Options, not flags: a folder's name may hold a blank.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Static programs link as -static-pie or -static (static.cmake), which a -pie
# from CMake after them would undo.
if(NOT TIMECRED_STATIC)
  include(CheckPIESupported)
  check_pie_supported()
endif()
