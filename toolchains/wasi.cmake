# SPDX-License-Identifier: ISC
# WebAssembly for WASI preview 1 runtimes (node, wasmtime, a browser's
# page): clang's wasm32-wasi target with Debian's wasi-libc and libc++
# headers as the sysroot, linked by lld.  What is built runs under the
# project's node runner (packaging/wasm/run.mjs).
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -Wl,--gc-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(TIMECRED_PLATFORM wasi CACHE STRING "The system the programs are for, a folder of console/")
