# SPDX-License-Identifier: ISC
# The download for WASI: timecred-VERSION-wasm32-wasi.zip, one folder of
# that name holding both programs as WebAssembly, the runner for node that
# the tests run them with, a README, the licence and the notices of
# wasi-libc's code that they hold.
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.in ${CMAKE_CURRENT_BINARY_DIR}/README @ONLY)
install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT wasm EXCLUDE_FROM_ALL)
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/run.mjs DESTINATION . COMPONENT wasm EXCLUDE_FROM_ALL)
set(notices ${CMAKE_CURRENT_BINARY_DIR}/NOTICES)
make_notices(${notices} timecred-${PROJECT_VERSION}-wasm32-wasi.zip OFF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README ${PROJECT_SOURCE_DIR}/LICENSE ${notices} DESTINATION . COMPONENT wasm
        EXCLUDE_FROM_ALL)
pack_as_zip(timecred-${PROJECT_VERSION}-wasm32-wasi ON)
set(package_components wasm)

# The page, timecred-VERSION.html: both programs in a terminal, for any
# browser, offline (packaging/web/).  The terminal comes from npm, pinned by
# packaging/web/package-lock.json: from the folder of npm packages that
# TIMECRED_WEB_MODULES names, or from `npm ci` against the lockfile where
# TIMECRED_NPM_CI asks for it (the wasi preset does); without either, the
# page is left out.
set(TIMECRED_WEB_MODULES "" CACHE PATH "A node_modules folder that holds the page's npm packages, as the lockfile pins them")
option(TIMECRED_NPM_CI "Take the page's npm packages by npm ci against its lockfile (a download)" OFF)
set(web ${PROJECT_SOURCE_DIR}/packaging/web)
set(web_modules "${TIMECRED_WEB_MODULES}")
if(NOT web_modules AND TIMECRED_NPM_CI)
  # A changed lockfile is taken afresh.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web}/package.json ${web}/package-lock.json)
  set(npm_folder ${CMAKE_CURRENT_BINARY_DIR}/web)
  file(COPY ${web}/package.json ${web}/package-lock.json DESTINATION ${npm_folder})
  execute_process(COMMAND npm ci --ignore-scripts --no-audit --no-fund WORKING_DIRECTORY ${npm_folder}
                  RESULT_VARIABLE npm_failed OUTPUT_QUIET ERROR_VARIABLE npm_error)
  if(npm_failed)
    message(WARNING "npm ci failed, so the page is left out:\n${npm_error}")
  else()
    set(web_modules ${npm_folder}/node_modules)
  endif()
endif()
if(web_modules AND NOT EXISTS ${web_modules}/@xterm/xterm/lib/xterm.js)
  message(WARNING "${web_modules} holds no @xterm/xterm, so the page is left out")
  set(web_modules "")
endif()
# What the page takes from the folder is what the lockfile pins, wherever
# the folder comes from: each file by its checksum (packaging/web/
# page_parts.sha256, as a node_modules folder keeps no tarball's hash), its
# package by its version.
if(web_modules)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web}/package-lock.json ${web}/page_parts.sha256)
  file(READ ${web}/package-lock.json lock)
  string(JSON pinned GET "${lock}" packages node_modules/@xterm/xterm version)
  file(READ ${web_modules}/@xterm/xterm/package.json xterm_package)
  string(JSON found GET "${xterm_package}" version)
  set(differs "")
  if(NOT found STREQUAL pinned)
    string(APPEND differs "\n  @xterm/xterm is ${found}, the lockfile pins ${pinned}")
  endif()
  file(STRINGS ${web}/page_parts.sha256 parts)
  set(part_files "")
  foreach(part IN LISTS parts)
    string(REGEX MATCH "^([0-9a-f]+)  (.*)$" _ "${part}")
    set(want ${CMAKE_MATCH_1})
    set(path ${CMAKE_MATCH_2})
    list(APPEND part_files ${web_modules}/${path})
    if(NOT EXISTS ${web_modules}/${path})
      string(APPEND differs "\n  ${path} is missing")
      continue()
    endif()
    file(SHA256 ${web_modules}/${path} got)
    if(NOT got STREQUAL want)
      string(APPEND differs "\n  ${path} is not the file that packaging/web/page_parts.sha256 names")
    endif()
  endforeach()
  if(differs)
    message(FATAL_ERROR "${web_modules} is not what the page is made from:${differs}")
  endif()
endif()
if(web_modules)
  # Each program asyncified: a read of standard input can set it aside
  # until the person has typed a line.
  set(asyncified ${CMAKE_CURRENT_BINARY_DIR}/asyncified)
  set(pausable "")
  foreach(program IN LISTS programs)
    add_custom_command(OUTPUT ${asyncified}/${program}.wasm
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${asyncified}
                       COMMAND ${TIMECRED_WASM_OPT} --asyncify --pass-arg=asyncify-imports@wasi_snapshot_preview1.fd_read
                               -Oz $<TARGET_FILE:${program}> -o ${asyncified}/${program}.wasm
                       DEPENDS ${program} VERBATIM)
    list(APPEND pausable ${asyncified}/${program}.wasm)
  endforeach()
  set(page ${PROJECT_BINARY_DIR}/timecred-${PROJECT_VERSION}.html)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${web}/page.html.in -DSCRIPT=${web}/page.js
                             -DMODULES=${web_modules} -DFOLDER=${asyncified} "-DPROGRAMS=${programs}"
                             -DVERSION=${PROJECT_VERSION} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DNOTICES=${notices}
                             -DOUT=${page}
                             -P ${web}/make_page.cmake
                     DEPENDS ${pausable} ${web}/page.html.in ${web}/page.js ${web}/make_page.cmake
                             ${PROJECT_SOURCE_DIR}/LICENSE ${notices} ${web_modules}/@xterm/xterm/package.json
                             ${part_files}
                     VERBATIM)
  add_custom_target(page ALL DEPENDS ${page})
  # The package step lists it in SHA256SUMS beside the zip; the tests find
  # it, and what it was made from.
  set(CPACK_TIMECRED_EXTRA_DOWNLOADS ${page})
  set_property(GLOBAL PROPERTY timecred_page ${page})
  set_property(GLOBAL PROPERTY timecred_page_programs ${pausable})
  set_property(GLOBAL PROPERTY timecred_web_modules ${web_modules})
  message(STATUS "The page: ${page}, its terminal from ${web_modules}")
else()
  message(STATUS "The page is left out: no npm packages for it (-DTIMECRED_WEB_MODULES=DIR, or -DTIMECRED_NPM_CI=ON)")
endif()
