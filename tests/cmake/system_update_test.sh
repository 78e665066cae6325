#!/bin/sh
# A system update under a built checkout: the package manager replaces a header of the C library with one of other
# content and its package's own time, older than the build, and then a test changes. The tests must build on, with the
# precompiled header built again, and again once the update is rolled back. The update is played in a mount namespace
# of its own, so the system never sees it. The build is the release one, whatever build runs this, so that the compiler
# cache serves the game to it as it does to ./test.
#
# system_update_test.sh SOURCE_FOLDER SCRATCH_FOLDER
set -eu
source_folder=$1 scratch=$2

skip_code=77
updated_header=/usr/include/stdio.h
package_database=/var/lib/dpkg/status
changed_test=tests/core/number_style_test.cpp
object=tests/CMakeFiles/mollarks-tests.dir/core/number_style_test.cpp.o
precompiled_header=$scratch/tests/CMakeFiles/mollarks-tests.dir/cmake_pch.hxx.pch
package_time='2024-06-01 12:00'
jobs=4

skip() {
    echo "Skipped: $*"
    exit $skip_code
}

fail() {
    echo "$*" >&2
    exit 1
}

header_time() {
    stat -c %.9Y "$precompiled_header"
}

build_test() {
    ninja -C "$scratch" -j $jobs --quiet "$object"
    "$compiler" -x c++ -verify-pch "$precompiled_header"
}

[ "$(id -u)" = 0 ] || skip "only root can bind files over the system's in a mount namespace of its own"
command -v unshare >/dev/null || skip "there is no unshare"
unshare --mount true 2>/dev/null || skip "this machine lets no one make a mount namespace"
[ -f "$updated_header" ] || skip "there is no $updated_header to update"

# Paths relative to the checkout, as ./test has them.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$source_folder}"
rm -rf "$scratch"
trap 'rm -rf "$scratch"' EXIT
update=$scratch/update
mkdir -p "$update"

echo "== The checkout is built"
(cd "$source_folder" && cmake --preset release -B "$scratch" --log-level=WARNING >/dev/null)
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$scratch/CMakeCache.txt")
build_test
built_at=$(header_time)
build_test
[ "$(header_time)" = "$built_at" ] || fail "A build with nothing changed built the precompiled header again, and so every test."

echo "== The system is updated and a test changes"
# Same size, other content: only the time tells.
sed '1s/D/d/' "$updated_header" >"$update/header"
! cmp -s "$update/header" "$updated_header" || skip "$updated_header has no first line to change"
touch -d "$package_time" "$update/header"
awk '/^Package: libc6-dev$/ { package = 1 } package && /^Version:/ { $0 = $0 "+update1"; package = 0 } { print }' \
    "$package_database" >"$update/packages" 2>/dev/null || : >"$update/packages"
# Clang looks at a system header that the precompiled one holds only where a file reads it again, as most tests do.
{ echo '#include <cstdio>'; cat "$source_folder/$changed_test"; } >"$update/test"
cat >"$update/build" <<EOF
set -eu
mount --bind "$update/header" "$updated_header"
[ -f "$package_database" ] && mount --bind "$update/packages" "$package_database"
mount --bind "$update/test" "$source_folder/$changed_test"
ninja -C "$scratch" -j $jobs --quiet "$object"
"$compiler" -x c++ -verify-pch "$precompiled_header"
EOF
unshare --mount --propagation private sh "$update/build"
updated_at=$(header_time)
[ "$updated_at" != "$built_at" ] || fail "The precompiled header was kept although $updated_header changed under it."

echo "== The update is rolled back"
build_test
[ "$(header_time)" != "$updated_at" ] || fail "The precompiled header was kept although $updated_header came back."
echo "Built on after the update and after its rollback."
