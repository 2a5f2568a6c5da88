# SPDX-License-Identifier: ISC
# Fails where PROGRAM takes more than LIMIT bytes.
# usage: cmake -DPROGRAM=FILE -DLIMIT=BYTES -P tests/size_check.cmake
file(SIZE ${PROGRAM} size)
cmake_path(GET PROGRAM FILENAME name)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${name}: ${size} bytes, over ${LIMIT}")
endif()
message(STATUS "${name}: ${size} bytes, at most ${LIMIT}")
