# SPDX-License-Identifier: ISC
# DOS: the programs are tested from this machine.  The dos build makes them
# and the DOS programs of the tests: cells.cpp, that fills the screen and
# reads it back, runtime_check.cpp, that writes what the run-time says,
# platform_check.cpp, that calls the platform, and starter.cpp, that starts
# a program as a parent may.
# An inner build with this machine's compiler, TIMECRED_DOS_PROGRAMS naming
# the programs' folder, makes the programs' own tables and dos_test, which
# run each case in DOSBox (run_program.cpp).
if(NOT TIMECRED_DOS_PROGRAMS)
  set(tests_in_an_inner_build ON)
  add_executable(cells dos/cells.cpp)
  target_link_libraries(cells PRIVATE program_flags)
  target_include_directories(cells PRIVATE ${PROJECT_SOURCE_DIR})
  link_as_a_program(cells)
  # And one that writes what the run-time answers, for the test to compare,
  # named in eight letters as DOS names its programs.
  add_executable(rtcheck dos/runtime_check.cpp ${PROJECT_SOURCE_DIR}/console/dos/runtime.cpp)
  target_link_libraries(rtcheck PRIVATE program_flags)
  target_include_directories(rtcheck PRIVATE ${PROJECT_SOURCE_DIR})
  link_as_a_program(rtcheck)
  # And one that calls the platform at its interface, as the programs do.
  add_executable(platchk dos/platform_check.cpp)
  target_link_libraries(platchk PRIVATE console_platform program_flags)
  link_as_a_program(platchk)
  # And one that starts a program with the handles and flags it inherits set
  # as a case asks.
  add_executable(starter dos/starter.cpp)
  target_link_libraries(starter PRIVATE program_flags)
  target_include_directories(starter PRIVATE ${PROJECT_SOURCE_DIR})
  link_as_a_program(starter)
  add_inner_build(dos_tests
                  ARGS -DTIMECRED_DOS_PROGRAMS=${PROJECT_BINARY_DIR}/bin -DTIMECRED_DOS_CELLS=$<TARGET_FILE:cells>
                       -DTIMECRED_DOS_RUNTIME_CHECK=$<TARGET_FILE:rtcheck>
                       -DTIMECRED_DOS_STARTER=$<TARGET_FILE:starter>
                       -DTIMECRED_DOS_PLATFORM_CHECK=$<TARGET_FILE:platchk>
                  TARGETS dialogue_tests dos_test readme_test
                  DEPENDS ${programs} cells rtcheck starter platchk)
  set(host ${CMAKE_CURRENT_BINARY_DIR}/host)
  foreach(test IN LISTS dialogue_tests ITEMS dos_test readme_test)
    add_test(NAME ${test}_under_dosbox COMMAND ${host}/tests/${test})
    set_tests_properties(${test}_under_dosbox PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endforeach()
  return()
endif()

# The inner build: only the programs' own tables, dos_test and readme_test,
# the README's commands, run the DOS programs; the rest of it is this
# machine's, and not run.
set(platform_unit_tests "")
set(end_to_end_tests dos_test readme_test)
set(runner dos/run_program.cpp)
set(files posix/files.cpp)

macro(platform_checks)
endmacro()

macro(platform_tests)
  target_compile_definitions(dos_test PRIVATE DOS_CELLS="${TIMECRED_DOS_CELLS}"
                                               DOS_RUNTIME_CHECK="${TIMECRED_DOS_RUNTIME_CHECK}"
                                               DOS_STARTER="${TIMECRED_DOS_STARTER}"
                                               DOS_PLATFORM_CHECK="${TIMECRED_DOS_PLATFORM_CHECK}")
  target_compile_definitions(readme_test PRIVATE DOS_CELLS="${TIMECRED_DOS_CELLS}"
                                                  SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endmacro()
