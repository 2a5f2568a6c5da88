# SPDX-License-Identifier: ISC
# ask WHAT [BUILD]: a fact of the project (cmake/ask.cmake), for the scripts
# of CI and of the downloads' checks, which source this file.
# shellcheck shell=bash
ask_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ask() {
	cmake -DWHAT="$1" ${2:+-DBUILD="$2"} -P "$ask_source/cmake/ask.cmake"
}
