# SPDX-License-Identifier: ISC
# armel: 32-bit ARM with soft floating point, little-endian, run under
# qemu-user.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(TRIPLET arm-linux-gnueabi)
set(QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
