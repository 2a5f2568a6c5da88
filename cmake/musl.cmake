# SPDX-License-Identifier: ISC
# TIMECRED_LIBC=musl: the programs link musl statically, as static-pie, in
# place of the compiler's own C library; the tests stay with the compiler's
# own.  Debian's musl-dev (musl-dev:ARCH for another architecture) holds
# musl for the compiler's triplet, its name with musl for gnu
# (x86_64-linux-musl, arm-linux-musleabihf); musl found elsewhere (another
# distribution's layout, or a folder of one's own) is given by its root,
# TIMECRED_MUSL_ROOT, that holds lib/ and include/.  A driver file for g++ (given
# with -specs=), made from toolchains/musl-g++.driver.in, tells g++ where
# musl is; the target musl_c_library carries it to whatever links it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "TIMECRED_LIBC=musl needs g++, whose driver file says where musl is; this compiler is ${CMAKE_CXX_COMPILER_ID}")
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE TRIPLET
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "-gnu([^-]*)$" "-musl\\1" musl_triplet "${TRIPLET}")
set(TIMECRED_MUSL_ROOT "" CACHE PATH
    "The folder that holds musl's lib/ and include/; Debian's folders for the compiler's triplet when empty")
if(TIMECRED_MUSL_ROOT MATCHES "[ \t]")
  message(FATAL_ERROR "TIMECRED_MUSL_ROOT=${TIMECRED_MUSL_ROOT}: g++'s driver file cannot name a folder with a blank in it")
elseif(TIMECRED_MUSL_ROOT)
  set(MUSL_LIB ${TIMECRED_MUSL_ROOT}/lib)
  set(MUSL_INCLUDE ${TIMECRED_MUSL_ROOT}/include)
else()
  set(MUSL_LIB /usr/lib/${musl_triplet})
  set(MUSL_INCLUDE /usr/include/${musl_triplet})
endif()
if(NOT EXISTS ${MUSL_LIB}/rcrt1.o OR NOT EXISTS ${MUSL_INCLUDE}/stdlib.h)
  message(FATAL_ERROR "No musl for ${TRIPLET} in ${MUSL_LIB} and ${MUSL_INCLUDE}: install Debian's musl-dev "
                      "(for another architecture musl-dev:ARCH, after dpkg --add-architecture ARCH), or "
                      "give the folder that holds musl's lib/ and include/ with -DTIMECRED_MUSL_ROOT=DIR")
endif()
# The compiler's C++ headers, in its order; its C headers give way to musl's.
set(CXX_INCLUDES "")
foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  if(folder MATCHES "c\\+\\+")
    string(APPEND CXX_INCLUDES " -isystem ${folder}")
  endif()
endforeach()
string(STRIP "${CXX_INCLUDES}" CXX_INCLUDES)
set(musl_driver ${PROJECT_BINARY_DIR}/musl-g++.driver)
configure_file(${PROJECT_SOURCE_DIR}/toolchains/musl-g++.driver.in ${musl_driver} @ONLY)

add_library(musl_c_library INTERFACE)
target_compile_options(musl_c_library INTERFACE -specs=${musl_driver})
target_link_options(musl_c_library INTERFACE -specs=${musl_driver})
