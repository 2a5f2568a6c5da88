# SPDX-License-Identifier: ISC
# What the shell scripts share, sourced by each: asking the project for its
# facts (cmake/ask.cmake), and the steps of checking a download.
# shellcheck shell=bash
scripts_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# ask WHAT [BUILD]: a fact of the project (see cmake/ask.cmake).
ask() {
	cmake -DWHAT="$1" ${2:+-DBUILD="$2"} -P "$scripts_source/cmake/ask.cmake"
}

# Commands side by side, two at a time, so that the configure, the links and
# the serial tests of one leave the cores to the other: start_job NAME
# COMMAND... runs it in the background once fewer than two run, its output
# and status kept in REPORTS/NAME.* (REPORTS a folder, build/ unless set);
# finish_job NAME waits for it, shows that output and returns its status.
declare -A job_pids
start_job() {
	local name=$1 dir=${REPORTS:-build}
	shift
	mkdir -p "$dir"
	while [ "$(jobs -rp | wc -l)" -ge 2 ]; do
		wait -n || true
	done
	{
		local status=0
		"$@" >"$dir/$name.report" 2>&1 || status=$?
		echo "$status" >"$dir/$name.status"
	} &
	job_pids[$name]=$!
}
finish_job() {
	local dir=${REPORTS:-build}
	wait "${job_pids[$1]}" || true
	cat "$dir/$1.report"
	return "$(cat "$dir/$1.status")"
}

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
check_sum() {
	(cd "$(dirname "$1")" && sha256sum -c --ignore-missing SHA256SUMS) | grep -qxF "${1##*/}: OK" ||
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
