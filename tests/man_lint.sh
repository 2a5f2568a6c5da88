#!/bin/sh
# SPDX-License-Identifier: ISC
# The manual pages render without a single warning, by groff and by man.
# usage: man_lint.sh PAGE...   Exits 77 (skipped) when groff or man is absent.
set -u
# In the caller's locale man may not start at all (one named but not made
# on this machine): the pages are read in UTF-8, in the locale that every
# C library has.
LC_ALL=C.UTF-8
export LC_ALL
command -v groff >/dev/null 2>&1 && command -v man >/dev/null 2>&1 ||
	{ echo "groff or man not found: skipped"; exit 77; }
status=0
for page in "$@"; do
	said=$( { groff -man -ww -z "$page"; man --warnings -l "$page" >/dev/null; } 2>&1)
	if [ -n "$said" ]; then
		printf '%s:\n%s\n' "$page" "$said"
		status=1
	fi
done
[ "$status" -eq 0 ] && echo "manual pages render cleanly"
exit "$status"
