#!/bin/sh
# SPDX-License-Identifier: ISC
# Makes the Wine prefix that the Windows tests run in, with one Wine server
# kept up for them all; or stops that server again.
# usage: wine_prefix.sh start|stop PREFIX
# Wine's own services start with the prefix, their output sent away: started
# by a test instead, they would hold that test's output open and it would
# never end.
set -eu
export WINEPREFIX="$2" WINEDEBUG=-all
case $1 in
start)
	mkdir -p "$WINEPREFIX"
	# A server that an earlier run left up (one stopped at a failure, or
	# interrupted, never ran the stop) goes first.
	wineserver -k </dev/null >/dev/null 2>&1 || true
	wineserver -w </dev/null >/dev/null 2>&1 || true
	# What failed, if anything, is shown.
	if ! { wineserver -p && wine wineboot --init; } </dev/null >"$WINEPREFIX/start.log" 2>&1; then
		cat "$WINEPREFIX/start.log"
		echo "FAILED: the Wine prefix could not be made: $WINEPREFIX"
		exit 1
	fi
	echo "Wine prefix ready: $WINEPREFIX"
	;;
stop)
	wineserver -k </dev/null >/dev/null 2>&1 || true
	;;
esac
