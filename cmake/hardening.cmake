# SPDX-License-Identifier: ISC
# Release builds for Linux are hardened as Debian 12 builds its packages
# (dpkg-buildflags with hardening=+all): stack protection and stack clash
# protection, fortified C library calls, format checks, position-independent
# executables, read-only relocations bound at start-up.  Control-flow
# protection is left out: Debian 12's C start-up files lack its marking.
#
# The flags go in front of CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, so that
# a user's own CXXFLAGS and LDFLAGS (dpkg-buildflags, say) come after them and
# have the last word.  The source and build folders are mapped to fixed names,
# so that where the tree stands leaves no trace in what is built.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR WIN32)
  return()
endif()
string(PREPEND CMAKE_CXX_FLAGS
       "-fstack-protector-strong -fstack-clash-protection -D_FORTIFY_SOURCE=2 "
       "-Wformat -Werror=format-security "
       "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
