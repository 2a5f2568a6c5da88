# SPDX-License-Identifier: ISC
# TIMECRED_REPRODUCIBLE: the source and build folders are mapped to fixed
# names, . and build, in all that the compiler writes (debug information,
# file names in the code), so that where the tree stood leaves no trace in
# what is built.  The map is given to the link too, where link-time
# optimisation compiles once more.  On where the project makes what it
# ships: in every preset, and so in its downloads.  Off in any build that
# does not ask, whatever its type: a packager's own tools read the real
# folders from the debug information (Fedora's debugedit, Arch's debug
# packages).  A packager who maps a prefix in their own flags keeps that map
# alone.  Options, not flags: a folder's name may hold a blank.
option(TIMECRED_REPRODUCIBLE "Map the source and build folders to fixed names in what is built" OFF)
if(NOT TIMECRED_REPRODUCIBLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR
   "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "prefix-map")
  return()
endif()
set(prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
add_compile_options(${prefix_maps})
add_link_options(${prefix_maps})
