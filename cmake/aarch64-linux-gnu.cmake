# SPDX-License-Identifier: ISC
# arm64: 64-bit ARM, little-endian, run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
