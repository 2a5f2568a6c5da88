# SPDX-License-Identifier: ISC
# After every rule of the plain install: ends the record that
# record_begin.cmake started, and the uninstall target reads it.
install(CODE "set(record_step end)
include([[${record_script}]])" COMPONENT record)

add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DRECORD=${record_file}
                          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
                  VERBATIM)
