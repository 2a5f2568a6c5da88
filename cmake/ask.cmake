# SPDX-License-Identifier: ISC
# What the scripts ask of the project, each fact read where it stands: the
# version and the programs in cmake/project.cmake, the release's date in
# NEWS, the architectures in toolchains/architectures (cmake/architectures.cmake),
# the static presets in CMakePresets.json (cmake/presets.cmake), a
# release's downloads in packaging/downloads, and the downloads of a build
# in the SHA256SUMS beside them.
# usage: cmake -DWHAT=WHAT [-DBUILD=DIR] -P cmake/ask.cmake
#   version    the release's version
#   date       the release's date, as the newest entry of NEWS gives it
#   released   nothing, or fails where that entry is UNRELEASED
#   programs   the programs' names
#   downloads  with BUILD: each download that SHA256SUMS in DIR lists, as a
#              path, one a line
#   cross      the cross presets' names
#   static     the static presets' names
#   packages   the cross compilers of all of them, and musl for the static
#              ones of other architectures
#   foreign    the architectures that those need through multiarch
#   made       each download of a release and the preset that makes it,
#              "PRESET NAME", one a line (packaging/downloads)
#   packaged   the presets that make a download, in that list's order
#   package_presets  the presets whose own settings make a download
#   hardening  the hardening flags of a Release build for Linux, compile
#              (fortification among them) and link (cmake/hardening_flags.cmake)
cmake_minimum_required(VERSION 3.25)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH source)
include(${CMAKE_CURRENT_LIST_DIR}/project.cmake)

function(answer)
  list(JOIN ARGN " " words)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
endfunction()

if(WHAT STREQUAL "version")
  answer(${timecred_version})
elseif(WHAT STREQUAL "programs")
  answer(${programs})
elseif(WHAT STREQUAL "date")
  include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
  news_date(${source} date _)
  answer("${date}")
elseif(WHAT STREQUAL "released")
  include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
  check_released(${source})
elseif(WHAT STREQUAL "downloads")
  file(STRINGS ${BUILD}/SHA256SUMS lines)
  set(downloads "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]+  " "${BUILD}/" download "${line}")
    list(APPEND downloads ${download})
  endforeach()
  list(JOIN downloads "\n" lines)
  answer("${lines}")
elseif(WHAT STREQUAL "hardening")
  include(${CMAKE_CURRENT_LIST_DIR}/hardening_flags.cmake)
  answer(${hardening_compile_flags} ${hardening_fortify_flag} ${hardening_format_flags} ${hardening_link_flags})
elseif(WHAT MATCHES "^(cross|packages|foreign)$")
  include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
  set(cross ${architectures})
  set(packages "")
  foreach(arch IN LISTS architectures)
    list(APPEND packages g++-${triplet_of_${arch}})
    if(arch IN_LIST static_architectures)
      list(APPEND packages musl-dev:${arch})
    endif()
  endforeach()
  set(foreign ${static_architectures})
  answer(${${WHAT}})
elseif(WHAT MATCHES "^(static|package_presets)$")
  include(${CMAKE_CURRENT_LIST_DIR}/presets.cmake)
  read_presets(${source}/CMakePresets.json)
  set(static ${static_presets})
  set(package_presets ${packaged_presets})
  answer(${${WHAT}})
elseif(WHAT MATCHES "^(made|packaged)$")
  include(${CMAKE_CURRENT_LIST_DIR}/presets.cmake)
  read_presets(${source}/CMakePresets.json)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_arch OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  file(STRINGS ${source}/packaging/downloads lines REGEX "^[^#]")
  set(made "")
  set(packaged "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^ ]+) +([^ ]+)$" _ "${line}")
    set(presets ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(presets STREQUAL "static-ARCH")
      set(presets ${static_presets})
    endif()
    foreach(preset IN LISTS presets)
      string(REGEX REPLACE "^static-" "" arch ${preset})
      string(REPLACE "VERSION" "${timecred_version}" download "${name}")
      string(REPLACE "DEB_ARCH" "${deb_arch}" download "${download}")
      string(REPLACE "ARCH" "${arch}" download "${download}")
      list(APPEND made "${preset} ${download}")
      list(APPEND packaged ${preset})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES packaged)
  if(WHAT STREQUAL "made")
    list(JOIN made "\n" made)
    answer("${made}")
  else()
    answer(${packaged})
  endif()
else()
  message(FATAL_ERROR "cmake/ask.cmake: WHAT is one of version, date, released, programs, downloads, cross, static, packages, "
                      "foreign, made, packaged, package_presets, hardening")
endif()
