# SPDX-License-Identifier: ISC
# Windows, cross-built here: the programs and the test programs run under
# Wine, in a prefix that a fixture makes first.  Listing a test program's
# cases would start Wine before the fixture has run, so each program is one
# test.  What a person sees is watched in Wine's console, in tmux, and cell
# by cell.  The README's commands run in cmd, as the zip lays the programs
# out.
set(platform_unit_tests give_back_table_test version_test)
set(end_to_end_tests in_turn_test readme_test)
set(runner windows/run_program.cpp)
set(files windows/files.cpp)
set(one_test_a_program ON)
set(wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)

macro(platform_checks)
  add_test(NAME wine_prefix COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_prefix.sh start ${wine_prefix})
  add_test(NAME wine_server_stop COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_prefix.sh stop ${wine_prefix})
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine)
  if(run_built_programs)
    add_test(NAME terminal COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/terminal_test.sh --wine ${program_files})
    set_tests_properties(terminal PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE FIXTURES_REQUIRED wine
                                             ENVIRONMENT WINEPREFIX=${wine_prefix})

    # The console's cells, one by one, after each program.
    add_executable(console_cells windows/console_cells.cpp)
    target_include_directories(console_cells PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(console_cells PRIVATE project_warnings)
    add_dependencies(console_cells ${programs})
    add_test(NAME console_cells COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/console_cells.sh
                                        $<TARGET_FILE:console_cells> ${program_files})
    set_tests_properties(console_cells PROPERTIES FIXTURES_REQUIRED wine RUN_SERIAL TRUE SKIP_RETURN_CODE 77
                                                  ENVIRONMENT "WINEPREFIX=${wine_prefix};WINEDEBUG=-all")
  endif()
endmacro()

macro(platform_tests)
  target_link_libraries(give_back_table_test PRIVATE console_platform test_files)
  target_link_libraries(version_test PRIVATE program_list memory_platform test_files version)
  target_compile_definitions(version_test PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(version_test ${programs})
  target_compile_definitions(readme_test PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  foreach(test IN LISTS unit_tests dialogue_tests end_to_end_tests)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT WINEPREFIX=${wine_prefix})
  endforeach()
endmacro()
