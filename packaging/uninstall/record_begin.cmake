# SPDX-License-Identifier: ISC
# Included before the plain install's rules (TIMECRED_UNINSTALL): the record
# of an install starts before anything is installed, to tell the folders
# that the install makes from those that were there.  packaging/ ends it.
set(record_file ${PROJECT_BINARY_DIR}/install_record.txt)
set(record_script ${PROJECT_SOURCE_DIR}/packaging/uninstall/install_record.cmake)
set(record_folders ${CMAKE_INSTALL_BINDIR})
if(NOT WIN32)
  list(APPEND record_folders ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(CODE "set(record_file [[${record_file}]])
set(record_folders [[${record_folders}]])
set(record_step begin)
include([[${record_script}]])" COMPONENT record)
