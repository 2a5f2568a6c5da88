# SPDX-License-Identifier: ISC
# Cross-building for another of Debian's architectures with Debian's cross
# compiler for TRIPLET, and running what was built under qemu-user with the
# cross sysroot.  Included by each architecture's toolchain file, which sets
# TRIPLET, the processor and, where it differs from the triplet's first
# part, QEMU (the name after qemu-).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT DEFINED QEMU)
  set(QEMU ${CMAKE_SYSTEM_PROCESSOR})
endif()
# A static program needs no sysroot: it runs without one (TIMECRED_STATIC),
# which shows that it needs nothing of the system.
if(RUN_NATIVELY)
  # The processor runs the code itself; only the dynamic loader and the
  # libraries come from the cross sysroot, named outright.
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/${TRIPLET}/lib/${LOADER} --library-path /usr/${TRIPLET}/lib)
  set(TIMECRED_STATIC_EMULATOR "")
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${QEMU} -L /usr/${TRIPLET})
  set(TIMECRED_STATIC_EMULATOR qemu-${QEMU})
endif()
