#!/bin/sh
# SPDX-License-Identifier: ISC
# Runs the Windows console test (console_cells.cpp) in Wine's console, which
# Wine gives a program only in a real terminal: an 80x24 tmux one.
# usage: console_cells.sh CONSOLE_CELLS PROGRAM...
# Exits 77 (skipped) when tmux or wine is absent.
set -u
for tool in tmux wine; do
	command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found: skipped"; exit 77; }
done
sock=console-cells-$$
dir=$(mktemp -d)
trap 'tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
words=
for word in "$@"; do
	words="$words '$word'"
done
tmux -L "$sock" -f /dev/null new-session -d -s t -x 80 -y 24 \
	"wine$words >'$dir/log' 2>&1; echo \$? >'$dir/status'; sleep 600"
i=0
while [ ! -s "$dir/status" ]; do
	i=$((i + 1))
	[ "$i" -le 3600 ] || { echo "FAILED: no result within 180 s"; cat "$dir/log"; exit 1; }
	sleep 0.05
done
cat "$dir/log"
exit "$(cat "$dir/status")"
