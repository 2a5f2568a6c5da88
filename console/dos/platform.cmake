# SPDX-License-Identifier: ISC
# DOS has no C library: its platform brings the start-up and the little of
# one that the programs use.  A program is a .COM file, named as DOS names
# files: one segment of 64 KiB from 0100h, with DOS's start-up first,
# linked as ELF and copied out flat.
enable_language(ASM)
set(platform_sources console/dos/platform.cpp console/dos/runtime.cpp)
set(platform_manual_pages OFF)
# The most bytes a program may take: a few kilobytes, as the package says,
# and the tests hold each program to it.
set(platform_program_size_limit 4700)
add_library(dos_start OBJECT console/dos/start.S)

function(link_for_the_platform target)
  string(TOUPPER ${target} dos_name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${dos_name} SUFFIX .COM
                                              LINK_DEPENDS ${PROJECT_SOURCE_DIR}/console/dos/com.ld)
  # One segment, code and data together: read, write and run.
  target_link_options(${target} PRIVATE -Wl,-T,${PROJECT_SOURCE_DIR}/console/dos/com.ld
                                        -Wl,--no-warn-rwx-segments -Wl,--build-id=none)
  target_link_libraries(${target} PRIVATE dos_start)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>
                     VERBATIM)
endfunction()
