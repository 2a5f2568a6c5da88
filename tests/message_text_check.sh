#!/bin/sh
# SPDX-License-Identifier: ISC
# A message text is checked while compiling: a call whose values and
# placeholders differ in number, or that passes a bool or a character for a
# number, does not compile; the right call does.
# usage: message_text_check.sh CXX_COMPILER INCLUDE_DIR...
set -u
compiler=$1
shift
# The compiler searches these as if each were given with -I.
CPLUS_INCLUDE_PATH=$(IFS=:; printf '%s' "$*")
export CPLUS_INCLUDE_PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

try() { # NAME CALL EXPECTED_MESSAGE ("" when it must compile)
	printf '#include "console/console_dialogue.h"\nvoid f(console::dialogue &con)\n{\n\t%s;\n}\n' "$2" >"$work/$1.cpp"
	if "$compiler" -std=c++20 -fsyntax-only "$work/$1.cpp" >"$work/$1.log" 2>&1; then
		[ -z "$3" ] || { echo "FAILED: $1 compiles: $2"; status=1; }
	elif [ -z "$3" ]; then
		cat "$work/$1.log"
		echo "FAILED: $1 does not compile: $2"
		status=1
	elif ! grep -q "$3" "$work/$1.log"; then
		cat "$work/$1.log"
		echo "FAILED: $1 fails, but not on its text: $2"
		status=1
	fi
}

try right 'console::write_text(con, "%d Hours %ld credits, 100%%", 1, 2L)' ""
try none 'console::write_text(con, "%ad %md %zd %l %")' ""
try one_value_too_few 'console::write_text(con, "%d Hours %d Mins %d Secs", 1, 2)' the_text_has_not_one_placeholder_for_each_value
try one_value_too_many 'console::write_text(con, "%ld credits", 1, 2)' the_text_has_not_one_placeholder_for_each_value
try a_bool 'console::write_text(con, "%d", true)' 'no matching function'
try a_character 'console::write_text(con, "%d", (char)65)' 'no matching function'
try not_a_literal 'const char *text = "%d"; console::write_text(con, text, 1)' 'write_text'
[ "$status" -eq 0 ] && echo "message texts are checked while compiling"
exit "$status"
