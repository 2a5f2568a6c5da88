# SPDX-License-Identifier: ISC
# Makes the presets of each architecture of toolchains/architectures, and
# the static ones where it asks, into toolchains/presets.json, which
# CMakePresets.json includes.  With -DOUT=FILE, into FILE instead (the
# architectures test compares the two).
# usage: cmake -P toolchains/make_presets.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/architectures.cmake)
if(NOT OUT)
  set(OUT ${CMAKE_CURRENT_LIST_DIR}/presets.json)
endif()

set(configure "")
set(names "")
foreach(arch IN LISTS architectures)
  set(cache "\"TIMECRED_TRIPLET\": \"${triplet_of_${arch}}\", \"TIMECRED_QEMU\": \"${qemu_of_${arch}}\"")
  string(APPEND configure ",\n    {\"name\": \"${arch}\", \"inherits\": \"cross\", \"displayName\": \"${arch} (${what_of_${arch}}), "
         "cross-built and tested under emulation\", \"cacheVariables\": {${cache}}}")
  list(APPEND names ${arch})
  if(arch IN_LIST static_architectures)
    string(APPEND configure ",\n    {\"name\": \"static-${arch}\", \"inherits\": [\"static\", \"cross\"], \"displayName\": \"Static musl "
           "${arch} programs and their archive, tested under qemu-user without a sysroot\", "
           "\"cacheVariables\": {\"TIMECRED_ARCH\": \"${arch}\", ${cache}}}")
    list(APPEND names static-${arch})
  endif()
endforeach()
string(SUBSTRING "${configure}" 1 -1 configure)

set(build "")
set(test "")
set(package "")
set(workflow "")
foreach(name IN LISTS names)
  string(APPEND build ",\n    {\"name\": \"${name}\", \"configurePreset\": \"${name}\"}")
  string(APPEND test ",\n    {\"name\": \"${name}\", \"inherits\": \"base\", \"configurePreset\": \"${name}\"}")
  string(CONCAT steps "{\"type\": \"configure\", \"name\": \"${name}\"}, {\"type\": \"build\", \"name\": \"${name}\"}, "
         "{\"type\": \"test\", \"name\": \"${name}\"}")
  if(name MATCHES "^static-")
    string(APPEND package ",\n    {\"name\": \"${name}\", \"configurePreset\": \"${name}\"}")
    string(APPEND steps ", {\"type\": \"package\", \"name\": \"${name}\"}")
  endif()
  string(APPEND workflow ",\n    {\"name\": \"${name}\", \"steps\": [${steps}]}")
endforeach()
foreach(kind build test package workflow)
  string(SUBSTRING "${${kind}}" 1 -1 ${kind})
endforeach()

file(WRITE ${OUT} "{
  \"vendor\": {\"timecred\": {\"SPDX-License-Identifier\": \"ISC\",
                            \"made by\": \"toolchains/make_presets.cmake from toolchains/architectures\"}},
  \"version\": 6,
  \"include\": [\"../cmake/base-presets.json\"],
  \"configurePresets\": [${configure}
  ],
  \"buildPresets\": [${build}
  ],
  \"testPresets\": [${test}
  ],
  \"packagePresets\": [${package}
  ],
  \"workflowPresets\": [${workflow}
  ]
}
")
