# SPDX-License-Identifier: ISC
# The download for DOS: timecred-VERSION-dos.zip, a FreeDOS package: the
# programs in BIN, README.TXT and LICENSE.TXT in DOC/TIMECRED, the source
# release and its files in SOURCE/TIMECRED, and the package's description
# (the LSM form) in APPINFO.  Names that DOS can hold (eight letters and three), and the
# line ends that its editors expect.
set(TIMECRED TIMECRED)
set(CREDTIME CREDTIME)
configure_readme(${CMAKE_CURRENT_LIST_DIR}/README.TXT ${CMAKE_CURRENT_BINARY_DIR}/README.TXT)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.TXT @ONLY NEWLINE_STYLE CRLF)
# The release's day, from NEWS, and its authors, as the licence names them.
news_date(${PROJECT_SOURCE_DIR} _ RELEASE_DATE)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright \\(c\\) [0-9]+ ")
string(REGEX REPLACE "^Copyright \\(c\\) [0-9]+ " "" AUTHORS "${copyright}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/TIMECRED.LSM ${CMAKE_CURRENT_BINARY_DIR}/TIMECRED.LSM @ONLY NEWLINE_STYLE CRLF)
install(TARGETS ${programs} RUNTIME DESTINATION BIN COMPONENT dos EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.TXT ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.TXT DESTINATION DOC/TIMECRED
        COMPONENT dos EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TIMECRED.LSM DESTINATION APPINFO COMPONENT dos EXCLUDE_FROM_ALL)
# The source release, and its files in a zip under their long names (sources.cmake).
set(TIMECRED_RELEASE "" CACHE FILEPATH
    "The source release for the DOS package: made by dist in a git checkout, else found beside the tree, when empty")
install(CODE "set(SOURCE [[${PROJECT_SOURCE_DIR}]])
set(VERSION ${PROJECT_VERSION})
set(PROGRAMS [[${programs}]])
set(RELEASE [[${TIMECRED_RELEASE}]])
set(WORK [[${CMAKE_CURRENT_BINARY_DIR}]])
set(DEST \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/SOURCE/TIMECRED\")
include([[${CMAKE_CURRENT_LIST_DIR}/sources.cmake]])" COMPONENT dos EXCLUDE_FROM_ALL)
pack_as_zip(timecred-${PROJECT_VERSION}-dos OFF)
set(CPACK_STRIP_FILES OFF)
set(package_components dos)
