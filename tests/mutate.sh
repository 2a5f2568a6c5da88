#!/bin/bash
# SPDX-License-Identifier: ISC
# Puts each change of tests/reading_mutations into the reading code in turn,
# builds the default preset in BUILD (build/mutations unless given), runs the
# whole suite and prints the cases that failed.  A change that no case fails
# is a rule no test holds.  The code is put back as it was at the end, or on
# an interrupt.  A case that waits for ever stops after 30 s, and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/mutations}
source=console/console_dialogue.cpp
cmake --preset default -B "$build" >/dev/null
mkdir -p "$build/mutations"
cp "$source" "$build/mutations/original.cpp"
trap 'cp "$build/mutations/original.cpp" "$source"' EXIT
original=$(cat "$source"; printf x)
original=${original%x}
n=0 caught=0 most=0 worst=""
while IFS= read -r line; do
	[[ $line == '#'* || -z $line ]] && continue
	n=$((n + 1))
	old=${line%% => *} new=${line#* => }
	old=${old//@t/$'\t'} new=${new//@t/$'\t'}
	old=${old//@n/$'\n'} new=${new//@n/$'\n'}
	rest=${original#*"$old"}
	if [[ $rest == "$original" || $rest == *"$old"* ]]; then
		echo "change $n: \"${line%% => *}\" does not stand once in $source" >&2
		exit 2
	fi
	printf '%s' "${original/"$old"/"$new"}" >"$source"
	failed=""
	if ! cmake --build "$build" >"$build/mutations/$n.build" 2>&1; then
		failed="(does not build)"
	elif ! ctest --test-dir "$build" -j"$(nproc)" --timeout 30 >"$build/mutations/$n.test" 2>&1; then
		failed=$(sed -n '/The following tests FAILED/,$s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' \
			"$build/mutations/$n.test")
	fi
	count=$(printf '%s' "$failed" | grep -c . || true)
	if [[ -n $failed ]]; then
		caught=$((caught + 1))
		if ((count > most)); then most=$count worst=$line; fi
		echo "change $n caught, $count cases: $line"
		printf '%s\n' "$failed" | sed 's/^/    /'
	else
		echo "change $n NOT caught: $line"
	fi
done < tests/reading_mutations
cp "$build/mutations/original.cpp" "$source"
cmake --build "$build" >/dev/null
echo "$caught of $n changes caught; the most cases one change fails: $most ($worst)"
