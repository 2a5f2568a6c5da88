# SPDX-License-Identifier: ISC
# powerpc: 32-bit POWER, big-endian, run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(TRIPLET powerpc-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
