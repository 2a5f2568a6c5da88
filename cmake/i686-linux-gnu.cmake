# SPDX-License-Identifier: ISC
# i386: 32-bit x86, little-endian.  An x86-64 kernel runs its programs
# itself; elsewhere qemu-user does.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TRIPLET i686-linux-gnu)
set(QEMU i386)
set(LOADER ld-linux.so.2)
if(CMAKE_HOST_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
  set(RUN_NATIVELY ON)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
