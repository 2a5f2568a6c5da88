# SPDX-License-Identifier: ISC
# DOS, real mode, 386 or later: the programs as .COM files, built by
# Debian's i686 cross compiler as 16-bit code (-m16), freestanding, and
# linked into one segment (console/dos/com.ld) with the DOS platform's own
# start-up and run-time, and no C library.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_ASM_COMPILER i686-linux-gnu-gcc)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(dos_flags "-m16 -march=i386 -ffreestanding -fno-pie -fno-asynchronous-unwind-tables -fno-stack-protector -fno-threadsafe-statics -ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "${dos_flags}")
set(CMAKE_ASM_FLAGS_INIT "-m16")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m16 -nostdlib -no-pie -static -Wl,--gc-sections")
set(TIMECRED_PLATFORM dos CACHE STRING "The system the programs are for, a folder of console/")
