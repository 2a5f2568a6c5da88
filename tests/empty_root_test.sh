#!/bin/sh
# SPDX-License-Identifier: ISC
# Each static program runs in an empty root, a folder that holds nothing but
# the program: no C library, no loader, no /dev, no /etc.
# usage: empty_root_test.sh TIMECRED CREDTIME   Exits 77 (skipped) without
# root, which chroot needs.
set -u
[ "$(id -u)" -eq 0 ] || { echo "not root, so no chroot: skipped"; exit 77; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
status=0
check() { # PROGRAM REPLIES EXPECTED
	rm -rf "${root:?}"/*
	cp "$1" "$root/program"
	said=$(printf '%s' "$2" | chroot "$root" /program; echo "status $?")
	if [ "$said" != "$3" ]; then
		printf 'FAILED: %s in an empty root said:\n%s\n' "$1" "$said"
		status=1
	fi
}
check "$1" '5 1 2 3
' "$(printf '\nWhat is your Credit Cunsumption Rate? \nHow Many Hours Do You Wish to Give? \nHow Many Mins Do You Wish to Give? \nHow Many Secs Do You Wish to Give? \n 1 Hours 2 Mins 3 Secs is 313 credits.\n\nstatus 0')"
check "$2" '313 5
' "$(printf '\nHow Many Credits? \nConsumption Rate? Credits being 313: Rate: 5\nHours: 1\nMins : 2\nSecs : 3status 0')"
[ "$status" -eq 0 ] && echo "both programs run in an empty root"
exit "$status"
