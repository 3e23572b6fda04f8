# Shared by the scripts: where the build and the compiler cache live.
FERROW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FERROW_BUILD="${FERROW_BUILD:-$FERROW_ROOT/build}"
# One cache for every clone on this machine; paths are made relative to the
# clone so a fresh clone hits the cache of an earlier one.
export CCACHE_DIR="${CCACHE_DIR:-/var/cache/ferrow-ccache}"
export CCACHE_BASEDIR="$FERROW_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# The units start from a precompiled header: the cache may take them when
# the header's macros and time stamps are the same.
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
mkdir -p "$CCACHE_DIR" 2>/dev/null || { export CCACHE_DIR="$HOME/.cache/ferrow-ccache"; mkdir -p "$CCACHE_DIR"; }
FERROW_JOBS="${FERROW_JOBS:-$(nproc)}"

# ferrow_configure DIR [cmake arguments]: a new build folder gets the Ninja
# generator; an existing one keeps the generator it was made with.
ferrow_configure() {
    local dir="$1"
    shift
    local generator=()
    if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    cmake -S "$FERROW_ROOT" -B "$dir" "${generator[@]}" "$@" >/dev/null
}
