# SPDX-License-Identifier: ISC
# ppc64el: 64-bit POWER, little-endian, run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(TRIPLET powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
