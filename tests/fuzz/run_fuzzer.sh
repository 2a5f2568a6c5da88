#!/bin/sh
# SPDX-License-Identifier: ISC
# Runs one fuzzer for a bounded time from its seed corpus, which it leaves
# as it is.  A finding fails, with the input that reproduces it shown and
# kept in FINDINGS, named after the fuzzer, for a replay.
# usage: run_fuzzer.sh FUZZER SEEDS SECONDS FINDINGS
set -u
fuzzer=$1
seeds=$2
seconds=$3
findings=$4
name=$(basename "$fuzzer")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
mkdir -p "$findings"

"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
	-print_final_stats=1 -artifact_prefix="$findings/$name-" "$work/corpus" "$seeds" >"$work/log" 2>&1
status=$?
tail -n 40 "$work/log"
found=$(find "$findings" -maxdepth 1 -type f -name "$name-*" -newer "$work/corpus")
if [ "$status" -ne 0 ] || [ -n "$found" ]; then
	for f in $found; do
		echo "--- reproducing input $f (replay: $fuzzer $f):"
		od -A d -c "$f" | head -n 40
	done
	echo "FAILED: $name found a fault (exit status $status)"
	exit 1
fi
echo "no findings in $seconds s"
