# SPDX-License-Identifier: ISC
# mips64el: 64-bit MIPS, little-endian, run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(TRIPLET mips64el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
