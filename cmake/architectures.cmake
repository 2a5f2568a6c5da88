# SPDX-License-Identifier: ISC
# toolchains/architectures, read once for the presets' maker and the
# scripts' questions.  Sets:
#   architectures          the architectures' names, as their presets are named
#   static_architectures   those that have a static download too
#   triplet_of_ARCH, qemu_of_ARCH, what_of_ARCH  each one's columns
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../toolchains/architectures architecture_rows REGEX "^[^#]")
set(architectures "")
set(static_architectures "")
foreach(row IN LISTS architecture_rows)
  if(NOT row MATCHES "^([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+) +(.+)$")
    message(FATAL_ERROR "toolchains/architectures: not NAME TRIPLET QEMU STATIC WHAT: ${row}")
  endif()
  list(APPEND architectures ${CMAKE_MATCH_1})
  set(triplet_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  set(qemu_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_3})
  set(what_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_5}")
  if(CMAKE_MATCH_4 STREQUAL "static")
    list(APPEND static_architectures ${CMAKE_MATCH_1})
  endif()
endforeach()
