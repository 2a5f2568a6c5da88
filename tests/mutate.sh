#!/bin/bash
# SPDX-License-Identifier: ISC
# Puts each change of a list (tests/reading_mutations unless given) into the
# code in turn, builds the list's preset in BUILD (build/mutations-PRESET
# unless given), runs its tests and prints the cases that failed.  A change
# that no case fails is a rule no test holds.  The code is put back as it was
# at the end, or on an interrupt.  A case that waits for ever stops after its
# time (30 s unless the list says), and fails.
# A list holds a change a line, OLD => NEW (split at the last " => ", as OLD
# may hold one), where @t and @n stand for a tab and a line end and OLD
# stands once in the file; and lines that set what
# follows: "@file PATH" the file changed, "@preset NAME" the preset
# (default), "@tests REGEX" the tests run (all), "@timeout S".
# usage: tests/mutate.sh [LIST [BUILD]]
set -euo pipefail
cd "$(dirname "$0")/.."
list=${1:-tests/reading_mutations}
preset=$(sed -n 's/^@preset //p' "$list" | head -1)
preset=${preset:-default}
build=${2:-build/mutations-$preset}
tests=$(sed -n 's/^@tests //p' "$list" | head -1)
timeout=$(sed -n 's/^@timeout //p' "$list" | head -1)
cmake --preset "$preset" -B "$build" >/dev/null
mkdir -p "$build/mutations"
saved=()
put_back() {
	local file
	for file in "${saved[@]}"; do
		cp "$build/mutations/$(echo "$file" | tr / _)" "$file"
	done
}
trap put_back EXIT
n=0 caught=0 most=0 worst="" source=""
while IFS= read -r line; do
	[[ $line == '#'* || -z $line || $line == '@preset '* || $line == '@tests '* || $line == '@timeout '* ]] && continue
	if [[ $line == '@file '* ]]; then
		source=${line#@file }
		cp "$source" "$build/mutations/$(echo "$source" | tr / _)"
		saved+=("$source")
		continue
	fi
	n=$((n + 1))
	original=$(cat "$build/mutations/$(echo "$source" | tr / _)"; printf x)
	original=${original%x}
	old=${line% => *} new=${line##* => }
	old=${old//@t/$'\t'} new=${new//@t/$'\t'}
	old=${old//@n/$'\n'} new=${new//@n/$'\n'}
	rest=${original#*"$old"}
	if [[ $rest == "$original" || $rest == *"$old"* ]]; then
		echo "change $n: \"${line% => *}\" does not stand once in $source" >&2
		exit 2
	fi
	printf '%s' "${original/"$old"/"$new"}" >"$source"
	failed=""
	if ! cmake --build "$build" >"$build/mutations/$n.build" 2>&1; then
		failed="(does not build)"
	elif ! ctest --test-dir "$build" -j"$(nproc)" --timeout "${timeout:-30}" ${tests:+-R "$tests"} \
		--output-on-failure >"$build/mutations/$n.test" 2>&1; then
		failed=$(sed -n '/The following tests FAILED/,$s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' \
			"$build/mutations/$n.test")
	fi
	cp "$build/mutations/$(echo "$source" | tr / _)" "$source"
	count=$(printf '%s' "$failed" | grep -c . || true)
	if [[ -n $failed ]]; then
		caught=$((caught + 1))
		if ((count > most)); then most=$count worst=$line; fi
		echo "change $n caught, $count cases: $source: $line"
		printf '%s\n' "$failed" | sed 's/^/    /'
		if [[ -n $tests ]]; then
			grep -E -m2 '^FAILED: |\[  FAILED  \] [A-Za-z]' "$build/mutations/$n.test" | cut -c1-160 | sed 's/^/    /' || true
		fi
	else
		echo "change $n NOT caught: $source: $line"
	fi
done <"$list"
put_back
cmake --build "$build" >/dev/null
echo "$caught of $n changes caught; the most cases one change fails: $most ($worst)"
