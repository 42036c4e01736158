#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, Bullet, Recast/Detour, SQLite) as static
# WebAssembly libraries, from Debian's source packages with Debian's patches applied, and prints
# the folder they are installed in.
#
# Emscripten's own ports download on demand, which Debian's offline toolchain cannot do, so the
# same versions the native build uses are compiled here with emcc. The result lands in a cache
# outside the checkout, keyed by this script and by the exact source versions, so a second run
# (or a fresh clone on the same machine) costs an apt index refresh and nothing more.
#
# Usage: scripts/web/deps.sh            (the cache: $TOLLIP_WEB_CACHE, else ~/.cache/tollip-web)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache_root=${TOLLIP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tollip-web}
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
  jobs=8
fi
# emcc runs its JavaScript helpers on Debian's Node modules.
export NODE_PATH=/usr/share/nodejs

log() { echo "web-deps: $*" >&2; }

# A private apt configuration with source entries: the system's apt sources stay untouched.
# The libraries come from the release the native build installs them from; recastnavigation's
# bookworm source files have gone missing from the archive before, so the newer source package
# (whose API our navigation code also builds against) stands in when they cannot be had.
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat >"$apt_dir/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian sid main
SOURCES
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o APT::Sandbox::User=root -qq
)

script_key=$(cat "$here/deps.sh" | sha256sum | cut -c1-12)
if ! apt-get "${apt_options[@]}" update >/dev/null 2>"$apt_dir/update.log"; then
  # Offline: the newest complete build made by this same script still serves.
  fallback=$(ls -td "$cache_root/deps-$script_key-"*/.complete 2>/dev/null | head -1 || true)
  if [ -n "$fallback" ]; then
    log "the source index could not be refreshed (see $apt_dir/update.log); using $(dirname "$fallback")"
    dirname "$fallback"
    exit 0
  fi
  log "the source index could not be refreshed and nothing is cached:"
  cat "$apt_dir/update.log" >&2
  exit 1
fi

source_version() { # package release -> its source version there, empty when it has none
  apt-get "${apt_options[@]}" source --print-uris "$1/$2" 2>/dev/null |
    sed -n "s/^'[^']*' $1_\\(.*\\)\\.dsc .*/\\1/p" | head -1
}

sources=()
for package in libsdl2 bullet sqlite3 recastnavigation; do
  version=$(source_version "$package" bookworm)
  if [ -z "$version" ] && [ "$package" = recastnavigation ]; then
    version=$(source_version "$package" sid)
  fi
  if [ -z "$version" ]; then
    log "no source package $package in the archive"
    exit 1
  fi
  sources+=("$package=$version")
done
emcc_version=$(emcc --version | head -1)
key=$(printf '%s\n' "${sources[@]}" "$emcc_version" | sha256sum | cut -c1-12)
prefix="$cache_root/deps-$script_key-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log "building ${sources[*]} with $emcc_version into $prefix (a few minutes, once)"
work=$(mktemp -d "$cache_root/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
(cd "$work" && apt-get "${apt_options[@]}" source "${sources[@]}" >"$work/source.log" 2>&1) || {
  cat "$work/source.log" >&2
  exit 1
}
source_dir() { find "$work" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -1; }

build_cmake() { # name source-dir cmake-options...
  local name=$1 source=$2
  shift 2
  log "$name"
  emcmake cmake -S "$source" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || {
    tail -40 "$work/$name.log" >&2
    log "$name failed; the whole log was $work/$name.log"
    trap - EXIT
    exit 1
  }
}

# SDL2 without threads: the browser drives the frames and the audio callback on its main thread.
build_cmake sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF

# Single precision, as Debian's libbullet-dev builds it; only the modules the engine links.
build_cmake bullet "$(source_dir bullet)" -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF

build_cmake recast "$(source_dir recastnavigation)" -DBUILD_SHARED_LIBS=OFF \
  -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
# The native headers live under recastnavigation/, where the engine's CMake looks for them.
if [ ! -f "$prefix/include/recastnavigation/Recast.h" ]; then
  mkdir -p "$prefix/include/recastnavigation"
  for module in Recast Detour DetourCrowd DetourTileCache DebugUtils; do
    cp "$(source_dir recastnavigation)/$module/Include/"*.h "$prefix/include/recastnavigation/"
  done
fi

# SQLite: its single-file form is generated by a native build step (tclsh), then compiled with
# emcc. No threads and no extensions to load in the browser; WAL needs shared memory, which the
# store asks for in exclusive locking mode, where SQLite keeps the index in the heap instead.
log sqlite3
sqlite_source=$(source_dir sqlite3)
mkdir -p "$work/build-sqlite"
(cd "$work/build-sqlite" && "$sqlite_source/configure" --disable-tcl >/dev/null 2>&1 &&
  make sqlite3.c >"$work/sqlite3.log" 2>&1) || {
  tail -40 "$work/sqlite3.log" >&2
  exit 1
}
emcc -O2 -c "$work/build-sqlite/sqlite3.c" -o "$work/build-sqlite/sqlite3.o" \
  -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_ENABLE_JSON1 -DSQLITE_DEFAULT_MEMSTATUS=0
emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite/sqlite3.o"
cp "$work/build-sqlite/sqlite3.h" "$work/build-sqlite/sqlite3ext.h" "$prefix/include/"

printf '%s\n' "${sources[@]}" "$emcc_version" >"$prefix/versions.txt"
touch "$prefix/.complete"
log "done"
echo "$prefix"
