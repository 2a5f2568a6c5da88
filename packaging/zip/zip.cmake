# SPDX-License-Identifier: ISC
# The download for Windows: timecred-VERSION-win64.zip, both programs
# (stripped) side by side in one folder with README.txt and LICENSE.txt,
# named so that a double click opens them and with the line ends that
# Windows' editors expect.
set(TIMECRED timecred)
set(CREDTIME credtime)
configure_readme(${CMAKE_CURRENT_LIST_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT zip EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .
        COMPONENT zip EXCLUDE_FROM_ALL)
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/make_zip.cmake)
set(CPACK_TIMECRED_TOPLEVEL ON)
set(CPACK_PACKAGE_FILE_NAME timecred-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(package_components zip)
