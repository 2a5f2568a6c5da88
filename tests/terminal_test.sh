#!/bin/sh
# SPDX-License-Identifier: ISC
# What a person sees: runs the programs in a real 80x24 terminal (tmux) over
# a screen full of old text, types at their prompts, and reads the screen.
# usage: terminal_test.sh [--wine | --emulator WORDS] PROGRAM...
# With --wine the programs are Windows programs, run in Wine's console; with
# --emulator they run through the emulator that WORDS name (a cross build's,
# its words separated by semicolons or blanks; empty for none).
# What each program should show is what it writes in a plain run on the
# same replies (1, 2, 3 and on), with the terminal's echo of each reply and
# its line end right after the question that it answers: a question is a
# text that ends in "? ", and no other text holds a "?".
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

# A program that is not there fails the test now, not after a wait for a
# screen that never comes.
for program in "$@"; do
	[ -f "$program" ] || { echo "FAIL: $program is not built"; exit 1; }
done

# Each start gets a server of its own, its socket in the test's own folder,
# which goes with the test: a new session on the socket of a server that is
# still shutting down can fail.  The commands run in /bin/sh, whatever the
# caller's SHELL or login shell (nologin, for a builder with none).
dir=$(mktemp -d)
runs=0
sock=$dir/tmux-$runs
printf 'set -g default-shell /bin/sh\n' >"$dir/tmux.conf"
term() { tmux -S "$sock" -f "$dir/tmux.conf" "$@"; }
trap 'term kill-server 2>/dev/null; rm -rf "$dir"' EXIT
# Whatever ends this test, a kill at its time limit among them, its tmux
# servers and the programs in them end with it, and its folder goes: a
# watcher of its own, which nothing that kills the test reaches, does that
# once the test is gone.
(setsid sh -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done
	for s in "$2"/tmux-*; do
		[ -S "$s" ] && tmux -S "$s" kill-server
	done
	rm -rf "$2"' watcher "$$" "$dir" </dev/null >/dev/null 2>&1 &)
failures=0

screen() { term capture-pane -p -t t 2>/dev/null; }
cursor() { term display-message -p -t t '#{cursor_x},#{cursor_y}'; }
fail() {
	echo "FAIL: $*"
	echo "--- screen:"
	screen | cat -A
	failures=$((failures + 1))
}
# Whether the terminal's session still runs: its command ends in a long
# sleep, so a session that is gone never started its command (its shell
# refused it) and no wait for its screen can end well.
gone() {
	term has-session -t t 2>/dev/null && return 1
	fail "the terminal's session ended: its command did not run"
}
# Waits up to 60 s for the screen to show a line matching the pattern: room
# for an emulator or Wine on a machine whose cores are all busy.
wait_for() {
	i=0
	while ! screen | grep -qE "$1"; do
		i=$((i + 1))
		[ "$i" -le 1200 ] || { fail "timed out waiting for: $1"; return 1; }
		! gone || return 1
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
	sock=$dir/tmux-$runs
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

# The program's output in a plain run, from a file of replies, its exit
# status after it; a Windows program's line ends come back as LF alone.
plain_run() { # PROGRAM REPLIES_FILE OUTPUT_FILE
	if [ -n "$wine" ]; then
		WINEDEBUG=-all wine "$1" <"$2" | tr -d '\r' >"$3"
		# A pipe's status is tr's: the program's comes from a run of its own.
		WINEDEBUG=-all wine "$1" <"$2" >/dev/null 2>&1
	else
		# shellcheck disable=SC2086
		$emulator "$1" <"$2" >"$3"
	fi
}
# The text of the file with each reply given, and its line end, put in after
# one question each, in turn: what a terminal shows of the dialogue.  The
# first reply comes after an empty line, which answers nothing.
echoed() { # FILE REPLY...
	file=$1
	shift
	awk -v replies="$*" 'BEGIN { RS = "\001"; n = split(replies, reply, " "); reply[1] = "\n" reply[1] }
	{
		out = ""
		for (i = 1; i <= n; i++) {
			at = index($0, "? ")
			if (at == 0)
				break
			out = out substr($0, 1, at + 1) reply[i] "\n"
			$0 = substr($0, at + 2)
		}
		printf "%s%s", out, $0
	}' "$file"
}
# As the screen shows text: without the blanks at the ends of its lines.
shown() { sed 's/ *$//'; }
# Where the cursor stands after the text, from the top left: COLUMN,ROW.
cursor_after() { # FILE
	awk 'BEGIN { RS = "\001" } { rows = gsub(/\n/, "&"); sub(/.*\n/, ""); printf "%d,%d", length($0), rows }' "$1"
}
# How many questions the screen shows.
questions_shown() { screen | tr -cd '?' | wc -c; }
wait_for_questions() { # COUNT
	i=0
	while [ "$(questions_shown)" -lt "$1" ]; do
		i=$((i + 1))
		[ "$i" -le 1200 ] || { fail "timed out waiting for question $1"; return 1; }
		! gone || return 1
		sleep 0.05
	done
}

for program in "$@"; do
	name=${program##*/}
	seq 1 9 >"$dir/replies"
	plain_run "$program" "$dir/replies" "$dir/plain" && wanted_status=0 || wanted_status=$?
	replies=$(seq 1 "$(tr -cd '?' <"$dir/plain" | wc -c)")

	# The screen is blanked, the first question stands on the second row,
	# the cursor one blank after its question mark, before anything is
	# typed.  An empty line answers nothing: the first reply comes on the
	# line below it, and still answers the first question.
	start "$program"
	wait_for_questions 1 && {
		head -c "$(awk 'BEGIN { RS = "\001" } { printf "%d", index($0, "? ") + 1 }' "$dir/plain")" \
			"$dir/plain" >"$dir/first"
		expect_screen "$(shown <"$dir/first")" "$name: first question on a blanked screen"
		at=$(cursor_after "$dir/first")
		[ "$(cursor)" = "$at" ] || fail "$name: cursor at $(cursor), not $at"
		term send-keys -t t Enter
		n=0
		for reply in $replies; do
			n=$((n + 1))
			wait_for_questions "$n" && type_line "$reply" || break
		done
		echoed "$dir/plain" $replies >"$dir/screen"
		expect_exit "$wanted_status" "$name" &&
			expect_screen "$(shown <"$dir/screen")" "$name: the finished dialogue"
		at=$(cursor_after "$dir/screen")
		[ "$(cursor)" = "$at" ] || fail "$name: cursor at $(cursor), not $at, at the end"
	}

	# A terminal that cannot take the blanking sequence keeps its old text
	# (Windows consoles are blanked through the console itself, whatever
	# TERM is): nothing but text, the first question right below the old
	# text and the line that started the program, as a sequence that moved
	# the cursor or blanked anything would not leave it.
	if [ -z "$wine" ]; then
		start "$program" TERM=dumb
		wait_for_questions 1 && {
			below=$(screen | grep -A3 '^100$')
			wanted=$(printf '100\n\n'; head -n 2 "$dir/first" | shown)
			[ "$below" = "$wanted" ] || fail "$name: TERM=dumb got more than text"
		}
	fi

	# The end of input is final: after Ctrl-D at the first question, every
	# later one is answered at once, and nobody is waited for again.  (A
	# Windows console ends its input with Ctrl-Z instead.)
	if [ -z "$wine" ]; then
		plain_run "$program" /dev/null "$dir/ended" && ended_status=0 || ended_status=$?
		start "$program"
		wait_for_questions 1 && {
			term send-keys -t t C-d
			expect_exit "$ended_status" "$name after Ctrl-D" &&
				expect_screen "$(shown <"$dir/ended")" "$name: after Ctrl-D"
		}
	fi
done

if [ "$failures" -ne 0 ]; then
	echo "$failures terminal check(s) failed"
	exit 1
fi
echo "terminal checks passed"
