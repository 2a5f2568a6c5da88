#!/bin/sh
# SPDX-License-Identifier: ISC
# Each static program runs in an empty root, a folder that holds nothing but
# the program: no C library, no loader, no /dev, no /etc.  There it writes
# what it writes in a plain run on the same replies, with the same status.
# usage: empty_root_test.sh PROGRAM...   Exits 77 (skipped) without root,
# which chroot needs.
set -u
[ "$(id -u)" -eq 0 ] || { echo "not root, so no chroot: skipped"; exit 77; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
status=0
replies='5 1 2 3 4 5 6 7 8 9
'
for program in "$@"; do
	rm -rf "${root:?}"/*
	cp "$program" "$root/program"
	plain=$(printf '%s' "$replies" | "$program"; echo "status $?")
	said=$(printf '%s' "$replies" | chroot "$root" /program; echo "status $?")
	if [ "$said" != "$plain" ]; then
		printf 'FAILED: %s in an empty root said:\n%s\nwhere a plain run says:\n%s\n' "$program" "$said" "$plain"
		status=1
	fi
done
[ "$status" -eq 0 ] && echo "every program runs in an empty root"
exit "$status"
