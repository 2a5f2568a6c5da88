# SPDX-License-Identifier: ISC
# After every rule of the plain install (TIMECRED_UNINSTALL): each
# cmake --install writes down the files that it put in place, each with its
# checksum, and the uninstall target removes them.  The record is a
# component of its own, which no package installs.
set(record_file ${PROJECT_BINARY_DIR}/install_record.txt)
install(CODE "set(record \"\")
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  file(SHA256 \"\$ENV{DESTDIR}\${installed}\" sum)
  string(APPEND record \"\${sum} \$ENV{DESTDIR}\${installed}\\n\")
endforeach()
file(WRITE [[${record_file}]] \"\${record}\")" COMPONENT record)

add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DRECORD=${record_file}
                          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
                  VERBATIM)
