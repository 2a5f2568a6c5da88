# SPDX-License-Identifier: ISC
# The download for Windows: timecred-VERSION-win64.zip, both programs
# (stripped) side by side in one folder with README.txt, LICENSE.txt and
# NOTICES.txt (mingw-w64's start-up and libraries that they hold),
# named so that a double click opens them and with the line ends that
# Windows' editors expect.
set(TIMECRED timecred)
set(CREDTIME credtime)
configure_readme(${CMAKE_CURRENT_LIST_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT zip EXCLUDE_FROM_ALL)
make_notices(${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt timecred-${PROJECT_VERSION}-win64.zip ON)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
              ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt DESTINATION . COMPONENT zip EXCLUDE_FROM_ALL)
pack_as_zip(timecred-${PROJECT_VERSION}-win64 ON)
set(package_components zip)
