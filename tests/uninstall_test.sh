#!/bin/sh
# SPDX-License-Identifier: ISC
# The uninstall target removes what the last install of its build folder put
# in place, and nothing else, whatever ran in between: a package build and
# another configure.  The project is built afresh in a scratch folder, and
# installed into a prefix with a blank in a scratch root, beside a copy of
# the program that stands for one from a package.
# usage: uninstall_test.sh SOURCE_DIR CXX_COMPILER
set -u
source=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build="$work/build folder"
root="$work/root"
prefix="$root/opt/time cred"
status=0
fail() {
	echo "FAILED: $*"
	status=1
}
quiet() {
	"$@" >"$work/log" 2>&1 || { cat "$work/log"; fail "$*"; }
}

quiet cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
	-DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF
quiet cmake --build "$build"
mkdir -p "$root/usr/bin" "$root/opt"
cp "$build/bin/timecred" "$root/usr/bin/timecred"
packaged=$(cksum <"$root/usr/bin/timecred")

echo "== install, package, configure again, uninstall"
quiet cmake --install "$build" --prefix "$prefix"
[ -x "$prefix/bin/timecred" ] || fail "nothing was installed in $prefix"
(cd "$build" && quiet cpack -G TGZ)
quiet cmake "$build"
cmake --build "$build" --target uninstall >"$work/said" 2>&1 || fail "uninstall failed"
cat "$work/said"
for file in bin/timecred bin/credtime share/man/man1/timecred.1 share/man/man1/credtime.1; do
	grep -q "removed $prefix/$file$" "$work/said" || fail "uninstall did not say it removed $file"
done
[ ! -e "$prefix" ] || { find "$prefix"; fail "something is left under $prefix"; }
[ -d "$root/opt" ] || fail "uninstall removed $root/opt, which was there before"
[ "$(cksum <"$root/usr/bin/timecred")" = "$packaged" ] || fail "the packaged copy was touched"

echo "== once more: nothing left to remove"
cmake --build "$build" --target uninstall >"$work/said" 2>&1 || fail "a second uninstall failed"
cat "$work/said"
grep -q "nothing to remove" "$work/said" || fail "a second uninstall did not say there was nothing to remove"

echo "== files gone, changed or turned into folders since the install"
quiet cmake --install "$build" --prefix "$prefix"
rm "$prefix/bin/credtime"
echo changed >>"$prefix/bin/timecred"
rm "$prefix/share/man/man1/credtime.1"
mkdir "$prefix/share/man/man1/credtime.1"
cmake --build "$build" --target uninstall >"$work/said" 2>&1 || fail "uninstall failed"
cat "$work/said"
grep -q "$prefix/bin/credtime: is gone already, skipped" "$work/said" || fail "a file gone was not reported"
grep -q "$prefix/bin/timecred: has changed since it was installed, left alone" "$work/said" ||
	fail "a changed file was not reported"
grep -q "$prefix/share/man/man1/credtime.1: is a folder now, left alone" "$work/said" ||
	fail "a file turned folder was not reported"
grep -q "removed $prefix/share/man/man1/timecred.1$" "$work/said" || fail "timecred.1 was not removed"
[ -f "$prefix/bin/timecred" ] || fail "the changed file was removed"
[ -d "$prefix/share/man/man1/credtime.1" ] || fail "the folder was removed"
[ "$(cksum <"$root/usr/bin/timecred")" = "$packaged" ] || fail "the packaged copy was touched"

[ "$status" -eq 0 ] && echo "uninstall removes what was installed, and nothing else"
exit "$status"
