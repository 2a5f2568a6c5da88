# SPDX-License-Identifier: ISC
# mipsel: 32-bit MIPS, little-endian, run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(TRIPLET mipsel-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
