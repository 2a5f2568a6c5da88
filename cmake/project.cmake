# SPDX-License-Identifier: ISC
# The project's own facts, each standing here once: the top-level
# CMakeLists.txt takes them, and the scripts ask them of cmake/ask.cmake.

# The release.
set(timecred_version 1.0.0)

# Each program is a folder of its own: NAME/NAME.cpp holds its dialogue,
# NAME/main.cpp runs it, and man/NAME.1.in is its manual page, a template
# that the build fills in (build/PRESET/man/NAME.1).  This list makes
# and installs them, packs them, tests and measures them.
set(programs timecred credtime)

# The downloads that can be made: each a folder of packaging/, whose
# NAME.cmake makes it.
set(package_kinds deb archive zip dos wasm)
