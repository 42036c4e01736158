#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
# Idempotent: packages already present are left alone, and the script says what it installs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git clang-format clang-tidy
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev librecast-dev
  nlohmann-json3-dev libsqlite3-dev libstb-dev libglm-dev
  fonts-noto-cjk fonts-material-design-icons-iconfont
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
  sqlite3
  clang libclang-rt-14-dev
  # the web build (scripts/web/): the toolchain, what building its libraries from Debian's sources
  # takes (dpkg-source, tclsh for SQLite's single-file form), the font subsetter and the browser
  emscripten dpkg-dev tcl python3-fonttools chromium
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is already installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
