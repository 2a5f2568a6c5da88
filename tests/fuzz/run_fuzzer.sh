#!/bin/sh
# SPDX-License-Identifier: ISC
# Runs one fuzzer for a bounded time from its seed corpus, which it leaves
# as it is.  A finding fails, with the input that reproduces it shown.
# usage: run_fuzzer.sh FUZZER SEEDS SECONDS
set -u
fuzzer=$1
seeds=$2
seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/found"

"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
	-print_final_stats=1 -artifact_prefix="$work/found/" "$work/corpus" "$seeds" >"$work/log" 2>&1
status=$?
tail -n 40 "$work/log"
found=$(ls "$work/found")
if [ "$status" -ne 0 ] || [ -n "$found" ]; then
	for f in $found; do
		echo "--- reproducing input $f (rerun: $fuzzer FILE):"
		od -A d -c "$work/found/$f" | head -n 40
	done
	echo "FAILED: $fuzzer found a fault (exit status $status)"
	exit 1
fi
echo "no findings in $seconds s"
