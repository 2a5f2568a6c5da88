# SPDX-License-Identifier: ISC
# riscv64: 64-bit RISC-V, little-endian, run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(TRIPLET riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
