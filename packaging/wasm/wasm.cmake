# SPDX-License-Identifier: ISC
# The download for WASI: timecred-VERSION-wasm32-wasi.zip, one folder of
# that name holding both programs as WebAssembly, the runner for node that
# the tests run them with, a README and the licence.
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.in ${CMAKE_CURRENT_BINARY_DIR}/README @ONLY)
install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT wasm EXCLUDE_FROM_ALL)
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/run.mjs DESTINATION . COMPONENT wasm EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . COMPONENT wasm
        EXCLUDE_FROM_ALL)
pack_as_zip(timecred-${PROJECT_VERSION}-wasm32-wasi ON)
set(package_components wasm)
