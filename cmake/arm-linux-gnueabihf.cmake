# SPDX-License-Identifier: ISC
# armhf: 32-bit ARM with hardware floating point, little-endian, run under
# qemu-user.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TRIPLET arm-linux-gnueabihf)
set(QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
