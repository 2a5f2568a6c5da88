# SPDX-License-Identifier: ISC
# The steps that the downloads' checks share, sourced by each, with ask
# (cmake/ask.sh) beside them.
# shellcheck shell=bash
. "$(dirname "${BASH_SOURCE[0]}")/../cmake/ask.sh"

# download_of BUILD PATTERN: the one download of BUILD whose name matches
# the shell pattern, as its SHA256SUMS lists it; fails where none does.
download_of() {
	local download found=
	while IFS= read -r download; do
		# shellcheck disable=SC2053
		[[ ${download##*/} == $2 ]] && found=$download
	done < <(ask downloads "$1")
	[ -n "$found" ] || { echo "FAILED: $1/SHA256SUMS lists no download like $2" >&2; return 1; }
	printf '%s\n' "$found"
}

# check_sum DOWNLOAD: SHA256SUMS beside it holds its line, and it matches.
# grep reads it all: one that stopped at its match would leave sha256sum to
# die of SIGPIPE where more lines follow, and the pipe to fail.
check_sum() {
	(cd "$(dirname "$1")" && sha256sum -c --ignore-missing SHA256SUMS) | grep -xF "${1##*/}: OK" >/dev/null ||
		{ echo "FAILED: SHA256SUMS does not hold ${1##*/}"; return 1; }
}

# check_crlf FILE...: every line ends in CR LF, for the editors of Windows
# and DOS.
check_crlf() {
	local text
	for text in "$@"; do
		if grep -q $'[^\r]$\|^$' "$text"; then
			echo "FAILED: ${text##*/} has a line that does not end in CR LF"
			return 1
		fi
	done
}
