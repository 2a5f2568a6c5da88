# SPDX-License-Identifier: ISC
# Fails where the link map MAP names an allocator's function: a program
# that allocates nothing links none of them (wasi-libc's getenv would bring
# malloc and calloc).
# usage: cmake -DMAP=FILE -P tests/wasi/no_heap_check.cmake
file(STRINGS ${MAP} found REGEX "(^|[ (:])(malloc|calloc|realloc|free|aligned_alloc|posix_memalign|sbrk)($|[ )])")
cmake_path(GET MAP FILENAME name)
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "${name} names an allocator:\n${found}")
endif()
message(STATUS "${name} names no allocator")
