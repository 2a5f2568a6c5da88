# SPDX-License-Identifier: ISC
# POSIX: the programs run here, or through a cross build's emulator, from
# run_program.cpp; what a person sees is watched in tmux.
set(platform_unit_tests platform_test)
set(end_to_end_tests in_turn_test faults_test streams_test screen_test)
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND end_to_end_tests samples_test)
endif()
set(runner posix/run_program.cpp)
set(files posix/files.cpp)
# Under an emulator, a start of a test program costs more than most of its
# cases: each program runs all its cases in one process, as one test.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(one_test_a_program ON)
endif()

macro(platform_checks)
  if(run_built_programs)
    add_test(NAME terminal COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/terminal_test.sh
                                   --emulator "${program_emulator}" ${program_files})
    set_tests_properties(terminal PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
  endif()
  add_test(NAME manual_pages COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/man_lint.sh ${manual_pages})
  set_tests_properties(manual_pages PROPERTIES SKIP_RETURN_CODE 77)
  # Static programs run in an empty root: they need nothing of the system.
  if(TIMECRED_STATIC AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME empty_root COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/posix/empty_root_test.sh
                                     ${program_files})
    set_tests_properties(empty_root PROPERTIES SKIP_RETURN_CODE 77)
  endif()
  # Texts are checked by the compiler: what it refuses is a test of its own.
  add_test(NAME message_texts COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/message_text_check.sh
                                      ${CMAKE_CXX_COMPILER} ${PROJECT_SOURCE_DIR} ${platform_dir})
endmacro()

macro(platform_tests)
  # The real platform, on its own.
  target_link_libraries(platform_test PRIVATE console_platform)

  # Beside the programs, one that says their C library's words for an error.
  add_executable(error_words posix/error_words.cpp)
  target_link_libraries(error_words PRIVATE program_flags)
  link_as_a_program(error_words)
  target_compile_definitions(run_program PRIVATE ERROR_WORDS_PATH="$<TARGET_FILE:error_words>")
  foreach(test IN LISTS dialogue_tests end_to_end_tests)
    add_dependencies(${test} error_words)
  endforeach()

  # Closes standard input behind a program's back, loaded into it with
  # LD_PRELOAD: for dynamic programs that run here, as no emulator runs them.
  if(NOT TIMECRED_STATIC AND NOT program_emulator)
    add_library(closing_read MODULE posix/closing_read.cpp)
    target_link_libraries(closing_read PRIVATE project_warnings ${CMAKE_DL_LIBS})
    # What it stands in for is the C library's own, unchecked.
    target_compile_options(closing_read PRIVATE -fno-sanitize=all)
    target_link_options(closing_read PRIVATE -fno-sanitize=all)
    # By name in a folder of the library path: the loader splits
    # LD_PRELOAD at blanks, which the build's folder may hold.
    target_compile_definitions(faults_test PRIVATE CLOSING_READ="$<TARGET_FILE_NAME:closing_read>"
                                                   CLOSING_READ_DIR="$<TARGET_FILE_DIR:closing_read>")
    add_dependencies(faults_test closing_read)
  endif()

  if(TARGET samples_test)
    target_compile_definitions(samples_test PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}" PAGES_DIR="${manual_pages_dir}")
  endif()
endmacro()
