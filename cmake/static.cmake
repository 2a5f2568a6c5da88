# SPDX-License-Identifier: ISC
# TIMECRED_STATIC: programs that need nothing of the system they run on, for
# a download that unpacks and runs on any Linux, whatever its C library.
# Static and position-independent (-static-pie) where the C library has the
# start-up file for it; plain -static where it has not (Debian's glibc for
# armhf has no rcrt1.o).  musl has it everywhere (TIMECRED_LIBC=musl,
# musl.cmake).  Sets static_link_options for the programs.
if(TIMECRED_LIBC STREQUAL "musl")
  include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
  set(TIMECRED_HAVE_STATIC_PIE ON)
else()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles("int main() { return 0; }" TIMECRED_HAVE_STATIC_PIE)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()
if(TIMECRED_HAVE_STATIC_PIE)
  set(static_link_options -static-pie)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  set(static_link_options -static)
endif()
