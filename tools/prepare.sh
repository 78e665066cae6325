# What ./run, ./test and .ci/run share. Source it from the project's root.

packages_in() {
    sed -E '/^(#|$)/d' "$@"
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo here. Install those packages as root." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

name_missing_tools() {
    local tool missing=()
    for tool in cmake ninja clang++-19 pkg-config; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Missing: ${missing[*]}. Install them and your system's equivalents of tools/packages.txt." >&2
    exit 1
}

# prepare PACKAGE_LIST...: on Debian 12 installs what is missing; elsewhere names it.
prepare() {
    if is_debian_12; then
        # shellcheck disable=SC2046
        install_missing $(packages_in "$@")
    else
        name_missing_tools
    fi
}

# build PRESET [TARGET]
build() {
    # Paths relative to the checkout, so that every clone of it shares the compiler cache.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
    if [ ! -f "build/$1/build.ninja" ] && ! cmake --preset "$1" --log-level=WARNING; then
        echo "Something that the build needs is missing; see above, and tools/packages.txt for the whole list." >&2
        exit 1
    fi
    cmake --build --preset "$1" --target "${2:-all}"
}
