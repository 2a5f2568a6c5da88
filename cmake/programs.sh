# SPDX-License-Identifier: ISC
# The programs, as the top-level CMakeLists.txt names them in `programs`:
# for the scripts that check, package, measure and analyse them, which
# source this file.
# usage: programs_in SOURCE_DIR
programs_in() {
	sed -n 's/^set(programs \(.*\))$/\1/p' "$1/CMakeLists.txt"
}
