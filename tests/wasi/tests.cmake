# SPDX-License-Identifier: ISC
# WASI: the programs are WebAssembly, and the test programs cannot be (they
# fork, pipe and trace): as for DOS, an inner build with this machine's
# compiler, TIMECRED_WASI_PROGRAMS naming the programs' folder, makes the
# programs' own tables and the POSIX tests that WASI can have, and runs
# each program through the project's node runner, packaging/wasm/run.mjs.
# The tests of POSIX's that the inner build makes and runs, and WASI's own.
set(wasi_tests in_turn_test streams_test samples_test wasi_test)
if(NOT TIMECRED_WASI_PROGRAMS)
  set(tests_in_an_inner_build ON)
  # The programs' C library's words for an error, as they say them.
  add_executable(error_words posix/error_words.cpp)
  target_link_libraries(error_words PRIVATE program_flags)
  link_as_a_program(error_words)
  add_inner_build(wasi_tests
                  ARGS -DTIMECRED_WASI_PROGRAMS=${PROJECT_BINARY_DIR}/bin
                       -DTIMECRED_WASI_ERROR_WORDS=$<TARGET_FILE:error_words>
                  TARGETS dialogue_tests ${wasi_tests}
                  DEPENDS ${programs} error_words)
  set(host ${CMAKE_CURRENT_BINARY_DIR}/host)
  foreach(program IN LISTS programs)
    add_test(NAME ${program}_allocates_nothing
             COMMAND ${CMAKE_COMMAND} -DMAP=$<TARGET_FILE:${program}>.map
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/wasi/no_heap_check.cmake)
  endforeach()
  # The cases that WASI cannot have skip within their test programs, each
  # saying why; where node is missing, none can run.
  find_program(TIMECRED_NODE node)
  # The page in real browsers, against the native programs of the inner
  # build, where the page is made and puppeteer-core is among its packages;
  # and its size, and each program's in it.
  get_property(page GLOBAL PROPERTY timecred_page)
  get_property(page_programs GLOBAL PROPERTY timecred_page_programs)
  get_property(web_modules GLOBAL PROPERTY timecred_web_modules)
  if(page)
    add_test(NAME page_size COMMAND ${CMAKE_COMMAND} -DPROGRAM=${page} -DLIMIT=524288
                                    -P ${CMAKE_CURRENT_SOURCE_DIR}/size_check.cmake)
    foreach(pausable IN LISTS page_programs)
      cmake_path(GET pausable STEM name)
      add_test(NAME ${name}_in_the_page_size COMMAND ${CMAKE_COMMAND} -DPROGRAM=${pausable} -DLIMIT=32768
                                                     -P ${CMAKE_CURRENT_SOURCE_DIR}/size_check.cmake)
    endforeach()
    if(TIMECRED_NODE AND EXISTS ${web_modules}/puppeteer-core)
      add_test(NAME page_in_browsers COMMAND ${TIMECRED_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/page_test.mjs ${page}
                                             ${web_modules} ${host}/bin)
      set_tests_properties(page_in_browsers PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1800)
    else()
      add_test(NAME page_in_browsers COMMAND sh -c "echo 'node or puppeteer-core is missing: the page is not driven'; exit 77")
      set_tests_properties(page_in_browsers PROPERTIES SKIP_RETURN_CODE 77)
    endif()
  endif()
  foreach(test IN LISTS dialogue_tests wasi_tests)
    if(TIMECRED_NODE)
      add_test(NAME ${test}_under_node COMMAND ${host}/tests/${test})
    else()
      add_test(NAME ${test}_under_node COMMAND sh -c "echo 'node is not installed (apt-get install nodejs)'; exit 77")
      set_tests_properties(${test}_under_node PROPERTIES SKIP_RETURN_CODE 77)
    endif()
  endforeach()
  return()
endif()

# The inner build: each program, and the helper that says its C library's
# words, is a command of its own name in one folder, which runs the
# WebAssembly through the runner, so that every test runs it as it runs a
# native program.
set(tested_programs ${CMAKE_CURRENT_BINARY_DIR}/wasi_programs)
set(runner_script ${PROJECT_SOURCE_DIR}/packaging/wasm/run.mjs)
foreach(program IN LISTS programs ITEMS error_words)
  set(wasm ${TIMECRED_WASI_PROGRAMS}/${program}.wasm)
  if(program STREQUAL "error_words")
    set(wasm ${TIMECRED_WASI_ERROR_WORDS})
  endif()
  file(CONFIGURE OUTPUT ${tested_programs}/${program} CONTENT "#!/bin/sh\nexec '${runner_script}' '${wasm}' \"$@\"\n")
  file(CHMOD ${tested_programs}/${program}
       PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
set(platform_unit_tests "")
set(end_to_end_tests ${wasi_tests})
set(runner posix/run_program.cpp)
set(files posix/files.cpp)

macro(platform_checks)
endmacro()

macro(platform_tests)
  target_compile_definitions(run_program PRIVATE ERROR_WORDS_PATH="${tested_programs}/error_words")
  target_compile_definitions(
    samples_test PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}" PAGES_DIR="${manual_pages_dir}"
                         [[UNSHOWN_COMMAND=" < / "]]
                         [[UNSHOWN_BECAUSE="node's WASI fails a read of a folder with EBADF, not EISDIR"]])
  target_compile_definitions(streams_test PRIVATE TESTED_ON_WASI)
  find_program(TIMECRED_NODE node)
  target_compile_definitions(wasi_test PRIVATE WASI_NODE="${TIMECRED_NODE}" WASI_RUNNER="${runner_script}"
                                                WASI_MODULES="${TIMECRED_WASI_PROGRAMS}")
endmacro()
