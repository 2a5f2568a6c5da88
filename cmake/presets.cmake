# SPDX-License-Identifier: ISC
# What CMakePresets.json and the files it includes say of the architectures
# and systems, read once for cmake/ask.cmake and cmake/presets_check.cmake: each cross preset
# inherits "cross" and is one of Debian's architectures, named as Debian
# names it; each static preset inherits "static" and makes one static
# download; a preset for a system of its own names it (TIMECRED_PLATFORM).
# read_presets(FILE) sets, in the caller's scope:
#   cross_presets   the cross presets' names
#   static_presets  the static presets' names
#   system_presets  the presets that name a system of their own
#   architecture_packages  the cross compilers of them all, and musl for the
#                   static ones of other architectures
#   foreign_architectures  the architectures that those need through multiarch
#   packaged_presets  the presets, not hidden, that make a download: their
#                   own TIMECRED_PACKAGE or one they inherit
macro(read_presets file)
  set(cross_presets "")
  set(static_presets "")
  set(system_presets "")
  set(architecture_packages "")
  set(foreign_architectures "")
  set(packaged_presets "")
  set(preset_names "")
  set(preset_files ${file})
  set(preset_json_of_files "")
  while(preset_files)
  list(POP_FRONT preset_files preset_file)
  file(READ ${preset_file} preset_json)
  list(APPEND preset_json_of_files ${preset_file})
  cmake_path(GET preset_file PARENT_PATH preset_dir)
  string(JSON preset_include_count ERROR_VARIABLE preset_no_include LENGTH "${preset_json}" include)
  if(NOT preset_no_include AND preset_include_count GREATER 0)
    math(EXPR preset_include_last "${preset_include_count} - 1")
    foreach(preset_include_index RANGE ${preset_include_last})
      string(JSON preset_include GET "${preset_json}" include ${preset_include_index})
      cmake_path(ABSOLUTE_PATH preset_include BASE_DIRECTORY ${preset_dir} NORMALIZE)
      if(NOT preset_include IN_LIST preset_json_of_files AND NOT preset_include IN_LIST preset_files)
        list(APPEND preset_files ${preset_include})
      endif()
    endforeach()
  endif()
  string(JSON preset_count ERROR_VARIABLE preset_none LENGTH "${preset_json}" configurePresets)
  if(preset_none)
    continue()
  endif()
  math(EXPR preset_last "${preset_count} - 1")
  foreach(preset_index RANGE ${preset_last})
    string(JSON preset_name GET "${preset_json}" configurePresets ${preset_index} name)
    set(preset_parents "")
    string(JSON preset_type ERROR_VARIABLE preset_no_parent TYPE "${preset_json}" configurePresets ${preset_index}
           inherits)
    if(preset_type STREQUAL "STRING")
      string(JSON preset_parents GET "${preset_json}" configurePresets ${preset_index} inherits)
    elseif(preset_type STREQUAL "ARRAY")
      string(JSON preset_parent_count LENGTH "${preset_json}" configurePresets ${preset_index} inherits)
      math(EXPR preset_parent_last "${preset_parent_count} - 1")
      foreach(preset_parent_index RANGE ${preset_parent_last})
        string(JSON preset_parent GET "${preset_json}" configurePresets ${preset_index} inherits
               ${preset_parent_index})
        list(APPEND preset_parents ${preset_parent})
      endforeach()
    endif()
    string(JSON preset_triplet ERROR_VARIABLE preset_no_triplet GET "${preset_json}" configurePresets
           ${preset_index} cacheVariables TIMECRED_TRIPLET)
    string(JSON preset_arch ERROR_VARIABLE preset_no_arch GET "${preset_json}" configurePresets ${preset_index}
           cacheVariables TIMECRED_ARCH)
    string(JSON preset_platform ERROR_VARIABLE preset_no_platform GET "${preset_json}" configurePresets
           ${preset_index} cacheVariables TIMECRED_PLATFORM)
    if(NOT preset_no_platform)
      list(APPEND system_presets ${preset_name})
    endif()
    if("static" IN_LIST preset_parents)
      list(APPEND static_presets ${preset_name})
      if(NOT preset_no_triplet)
        list(APPEND architecture_packages musl-dev:${preset_arch})
        list(APPEND foreign_architectures ${preset_arch})
      endif()
    elseif("cross" IN_LIST preset_parents)
      list(APPEND cross_presets ${preset_name})
    endif()
    if(NOT preset_no_triplet)
      list(APPEND architecture_packages g++-${preset_triplet})
    endif()
    string(JSON preset_package ERROR_VARIABLE preset_no_package GET "${preset_json}" configurePresets
           ${preset_index} cacheVariables TIMECRED_PACKAGE)
    string(JSON preset_hidden ERROR_VARIABLE preset_not_hidden GET "${preset_json}" configurePresets
           ${preset_index} hidden)
    set(preset_package_of_${preset_name} "")
    if(NOT preset_no_package)
      set(preset_package_of_${preset_name} "${preset_package}")
    endif()
    set(preset_parents_of_${preset_name} ${preset_parents})
    if(preset_not_hidden OR NOT preset_hidden)
      list(APPEND preset_names ${preset_name})
    endif()
  endforeach()
  endwhile()
  # A preset's download is its own, or the first that its parents give,
  # each parent's own or its parents' in turn.
  foreach(preset_name IN LISTS preset_names)
    set(preset_queue ${preset_name})
    while(preset_queue)
      list(POP_FRONT preset_queue preset_next)
      if(NOT "${preset_package_of_${preset_next}}" STREQUAL "")
        list(APPEND packaged_presets ${preset_name})
        break()
      endif()
      list(APPEND preset_queue ${preset_parents_of_${preset_next}})
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES architecture_packages)
  list(REMOVE_DUPLICATES foreign_architectures)
endmacro()
