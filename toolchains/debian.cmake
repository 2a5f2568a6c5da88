# SPDX-License-Identifier: ISC
# Cross-building for another of Debian's architectures with Debian's cross
# compiler, and running what was built under qemu-user with the cross
# sysroot.  The preset names the architecture by the compiler's triplet,
# TIMECRED_TRIPLET (aarch64-linux-gnu, ...), and, where qemu names it
# otherwise than the triplet's first part, TIMECRED_QEMU (the name after
# qemu-).
if(NOT TIMECRED_TRIPLET)
  message(FATAL_ERROR "toolchains/debian.cmake needs TIMECRED_TRIPLET, e.g. -DTIMECRED_TRIPLET=aarch64-linux-gnu")
endif()
# The checks that CMake compiles on the way read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TIMECRED_TRIPLET TIMECRED_QEMU)

string(REGEX REPLACE "-.*" "" processor ${TIMECRED_TRIPLET})
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${TIMECRED_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TIMECRED_TRIPLET}-g++)
set(sysroot /usr/${TIMECRED_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(qemu qemu-${processor})
if(TIMECRED_QEMU)
  set(qemu qemu-${TIMECRED_QEMU})
endif()
# Only the sysroot's libraries, named outright: the loader would otherwise
# also take the ones that the host's /etc/ld.so.cache names, and a host with
# this architecture's own libraries installed (multiarch) lists those there.
if(processor STREQUAL "i686" AND CMAKE_HOST_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
  # The processor runs the code itself; the loader comes from the sysroot.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${sysroot}/lib/ld-linux.so.2 --library-path ${sysroot}/lib)
  set(TIMECRED_STATIC_EMULATOR "")
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L ${sysroot} -E LD_LIBRARY_PATH=${sysroot}/lib)
  # A static program needs no sysroot: it runs without one, which shows
  # that it needs nothing of the system.
  set(TIMECRED_STATIC_EMULATOR ${qemu})
endif()
