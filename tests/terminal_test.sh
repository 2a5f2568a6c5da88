#!/bin/sh
# SPDX-License-Identifier: ISC
# What a person sees: runs the programs in a real 80x24 terminal (tmux) over
# a screen full of old text, types at their prompts, and reads the screen.
# usage: terminal_test.sh [--wine | --emulator WORDS] TIMECRED CREDTIME
# With --wine the programs are Windows programs, run in Wine's console; with
# --emulator they run through the emulator that WORDS name (a cross build's,
# its words separated by semicolons or blanks; empty for none).
# Exits 77 (skipped) only when tmux (or, with --wine, wine) is absent.
set -u
wine=
emulator=
case ${1-} in
--wine)
	wine=wine
	shift
	;;
--emulator)
	emulator=$(printf '%s' "$2" | tr ';' ' ')
	shift 2
	;;
esac
for tool in tmux $wine; do
	command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found: skipped"; exit 77; }
done
timecred=$1
credtime=$2

# Each start gets a server of its own: a new session on the socket of a
# server that is still shutting down can fail.
runs=0
sock=terminal-test-$$-$runs
term() { tmux -L "$sock" -f /dev/null "$@"; }
dir=$(mktemp -d)
trap 'term kill-server 2>/dev/null; rm -rf "$dir"' EXIT
failures=0

screen() { term capture-pane -p -t t 2>/dev/null; }
cursor() { term display-message -p -t t '#{cursor_x},#{cursor_y}'; }
# Where the cursor stands just after TEXT written from the start of ROW (from 0).
after() { printf '%d,%d' "${#1}" "$2"; } # TEXT ROW
fail() {
	echo "FAIL: $*"
	echo "--- screen:"
	screen | cat -A
	failures=$((failures + 1))
}
# Waits up to 60 s for the screen to show a line matching the pattern: room
# for an emulator or Wine on a machine whose cores are all busy.
wait_for() {
	i=0
	while ! screen | grep -qE "$1"; do
		i=$((i + 1))
		[ "$i" -le 1200 ] || { fail "timed out waiting for: $1"; return 1; }
		sleep 0.05
	done
}
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
# Starts PROGRAM, with the environment variable given if any, in a fresh
# terminal after filling the screen with old text; the program runs once the
# Enter that this sends arrives.  Its exit status goes to a file, and the
# terminal stays as the program left it.
start() { # PROGRAM [NAME=VALUE]
	term kill-server 2>/dev/null
	runs=$((runs + 1))
	sock=terminal-test-$$-$runs
	rm -f "$dir/status"
	if [ -n "$wine" ]; then
		# The old text goes through Wine's console too: the console can
		# only blank what it knows it shows.
		printf '@echo off\r\nfor /l %%%%i in (1,1,100) do echo %%%%i\r\nset /p go=\r\n%s\r\nexit /b %%errorlevel%%\r\n' \
			"$(windows_path "$1")" >"$dir/run.bat"
		run="WINEDEBUG=-all wine cmd /c '$(windows_path "$dir/run.bat")'"
	else
		run="seq 1 100; read go; ${2:+env $2} $emulator '$1'"
	fi
	term new-session -d -s t -x 80 -y 24 \
		"$run; echo \$? >'$dir/status.new'; mv '$dir/status.new' '$dir/status'; exec sleep 600"
	wait_for '^100$' || return 1
	term send-keys -t t Enter
}
type_line() { term send-keys -t t -l "$1" && term send-keys -t t Enter; }
expect_screen() {
	actual=$(screen)
	[ "$actual" = "$1" ] || { fail "$2"; printf '%s\n' "--- seen then:" "$actual" "--- expected:" "$1"; }
}
expect_exit() {
	i=0
	while [ ! -f "$dir/status" ]; do
		i=$((i + 1))
		[ "$i" -le 1200 ] || { fail "$2: still running"; return 1; }
		sleep 0.05
	done
	status=$(cat "$dir/status")
	[ "$status" = "$1" ] || fail "$2: exit status $status, not $1"
}

# timecred blanks the screen; its first prompt stands on the second row, the
# cursor one blank after the question mark, before anything is typed.
start "$timecred"
wait_for 'Rate\?' && {
	expect_screen "
What is your Credit Cunsumption Rate?" "timecred: first prompt on a blanked screen"
	at=$(after "What is your Credit Cunsumption Rate? " 1)
	[ "$(cursor)" = "$at" ] || fail "timecred: cursor at $(cursor), not $at"
	# An empty line answers nothing: the next prompt comes only after the 5
	# typed on the line below, as the finished screen shows.
	term send-keys -t t Enter
	type_line 5 && wait_for 'Hours Do You Wish to Give\?$' &&
		type_line 1 && wait_for 'Mins Do You Wish to Give\?$' &&
		type_line 2 && wait_for 'Secs Do You Wish to Give\?$' &&
		type_line 3 && wait_for 'credits\.$' &&
		expect_screen "
What is your Credit Cunsumption Rate?
5

How Many Hours Do You Wish to Give? 1

How Many Mins Do You Wish to Give? 2

How Many Secs Do You Wish to Give? 3

 1 Hours 2 Mins 3 Secs is 313 credits." "timecred: the finished dialogue" &&
		expect_exit 0 timecred
}

# A terminal that cannot take the blanking sequence keeps its old text
# (Windows consoles are blanked through the console itself, whatever TERM is).
if [ -z "$wine" ]; then
	start "$timecred" TERM=dumb
	wait_for 'Rate\?' && {
		# Nothing but text: the prompt right below the old text and the
		# line that started the program, as a sequence that moved the
		# cursor or blanked anything would not leave it.
		below=$(screen | grep -A3 '^100$')
		[ "$below" = "$(printf '100\n\n\nWhat is your Credit Cunsumption Rate?')" ] ||
			fail "timecred: TERM=dumb got more than text"
	}
fi

# The end of input is final: after Ctrl-D at the first question, every
# later one is answered at once, and nobody is waited for again.  (A
# Windows console ends its input with Ctrl-Z instead.)
if [ -z "$wine" ]; then
	start "$timecred"
	wait_for 'Rate\?' && {
		term send-keys -t t C-d
		wait_for 'credits\.$' &&
			expect_screen "
What is your Credit Cunsumption Rate?
How Many Hours Do You Wish to Give?
How Many Mins Do You Wish to Give?
How Many Secs Do You Wish to Give?
 0 Hours 0 Mins 0 Secs is 0 credits." "timecred: after Ctrl-D" &&
			expect_exit 0 "timecred after Ctrl-D"
	}
fi

# credtime likewise; its echo starts where the typed rate left the cursor.
start "$credtime"
wait_for 'Credits\?' && {
	expect_screen "
How Many Credits?" "credtime: first prompt on a blanked screen"
	at=$(after "How Many Credits? " 1)
	[ "$(cursor)" = "$at" ] || fail "credtime: cursor at $(cursor), not $at"
	type_line 313 && wait_for 'Rate\?$' &&
		type_line 5 && wait_for '^Secs : 3$' &&
		expect_screen "
How Many Credits? 313

Consumption Rate? 5
Credits being 313: Rate: 5
Hours: 1
Mins : 2
Secs : 3" "credtime: the finished dialogue" &&
		expect_exit 0 credtime
	at=$(after "Secs : 3" 7)
	[ "$(cursor)" = "$at" ] || fail "credtime: cursor at $(cursor), not $at, after the last number"
}

if [ "$failures" -ne 0 ]; then
	echo "$failures terminal check(s) failed"
	exit 1
fi
echo "terminal checks passed"
