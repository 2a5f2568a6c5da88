# SPDX-License-Identifier: ISC
# WASI preview 1: the bytes move through wasi-libc's descriptors as on
# POSIX (console/posix/platform.cpp), but the environment is read without
# the C library, whose getenv allocates it (environment.cpp).  There are no
# signals: a write to a pipe whose reader is gone fails as any other.
set(platform_sources console/posix/platform.cpp console/wasi/environment.cpp)
set(platform_manual_pages ON)

# A program's bytes, each made as small as binaryen makes it, in place, so
# that what the tests run is what ships; the tests hold each to this.  The
# link's map says what went into it, for the tests to see that no heap did.
set(platform_program_size_limit 24576)
find_program(TIMECRED_WASM_OPT wasm-opt)
if(NOT TIMECRED_WASM_OPT)
  message(FATAL_ERROR "wasm-opt was not found: it is binaryen's (on Debian: apt-get install binaryen)")
endif()
function(link_for_the_platform target)
  set_target_properties(${target} PROPERTIES SUFFIX .wasm)
  target_link_options(${target} PRIVATE LINKER:--Map=$<TARGET_FILE:${target}>.map)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${TIMECRED_WASM_OPT} -Oz --strip-debug --strip-producers $<TARGET_FILE:${target}>
                             -o $<TARGET_FILE:${target}>
                     VERBATIM)
endfunction()
