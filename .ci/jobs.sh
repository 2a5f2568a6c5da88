# SPDX-License-Identifier: ISC
# CI's commands side by side: start_job NAME COMMAND... runs it in the
# background once fewer than jobs_at_once run (two unless the shell that
# sources this sets it; no variable of the environment), its output and
# status kept in REPORTS/NAME.* (REPORTS a folder, build/ unless set);
# finish_job NAME waits for it, shows that output and returns its status.
# Sourced by .ci/run and its scripts.
# shellcheck shell=bash
declare -A job_pids
start_job() {
	local name=$1 dir=${REPORTS:-build}
	shift
	mkdir -p "$dir"
	while [ "$(jobs -rp | wc -l)" -ge "${jobs_at_once:-2}" ]; do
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
