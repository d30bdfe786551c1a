#!/usr/bin/env bash
# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
# Sets up a Debian 12 or 11 machine for zuvaluation, builds it and then either starts the
# gallery or runs every test.
#
#   tools/setup.sh gallery [gallery options...]   install, build the gallery, start it
#   tools/setup.sh test                           install, build, run every test
#   tools/setup.sh deps                           install the Debian packages only
#
# Only the Debian packages that are missing are installed (apt-get, non-interactive; through
# sudo when not root). QT_MAJOR_VERSION=6 builds on Qt 6 instead of Qt 5.15 (its packages, and
# the build folder build-qt6). BUILD_DIR (default: build) and BUILD_TYPE (default:
# RelWithDebInfo) choose the build; CMAKE_ARGS adds options to the configure step; JOBS
# (default: the number of processors) the parallel build and test jobs.
set -euo pipefail

mode=${1:-}
case "$mode" in
  gallery|test|deps) shift ;;
  *) echo "usage: $0 gallery|test|deps [gallery options...]" >&2; exit 2 ;;
esac

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt=${QT_MAJOR_VERSION:-5}
build_type=${BUILD_TYPE:-RelWithDebInfo}

packages=(
  g++ make cmake ninja-build pkg-config
  libboost-dev liblog4cxx-dev
  fonts-wqy-microhei unicode-data bzip2 doxygen
  xvfb openbox libx11-dev libxtst-dev
  sway wtype grim libwayland-dev libwayland-bin
  at-spi2-core libatspi2.0-dev dbus
)
case "$qt" in
  5) packages+=(qtbase5-dev qtbase5-private-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
                qtwayland5)
     suffix= ;;
  # Qt 6's UiTools package asks for Qt6OpenGL's CMake files, which qt6-base-dev leaves out.
  6) packages+=(qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-5compat-dev qt6-tools-dev
                qt6-tools-dev-tools qt6-l10n-tools qt6-documentation-tools libqt6opengl6-dev
                qt6-wayland)
     suffix=-qt6 ;;
  *) echo "error: QT_MAJOR_VERSION must be 5 or 6, not '$qt'" >&2; exit 2 ;;
esac
build_dir=${BUILD_DIR:-$here/build$suffix}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing missing Debian packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "error: these Debian packages are missing and neither root nor sudo is available to install them:" >&2
    echo "  ${missing[*]}" >&2
    echo "Install them as an administrator (apt-get install ${missing[*]}) and run this again." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${as_root[@]}" apt-get update -q || ! "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    echo "error: apt-get could not install: ${missing[*]}" >&2
    exit 1
  fi
fi

[ "$mode" = deps ] && exit 0

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# shellcheck disable=SC2086
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DQT_MAJOR_VERSION="$qt" ${CMAKE_ARGS:-}
if [ "$mode" = gallery ]; then
  # The gallery and the libraries it runs on; not every test and benchmark.
  cmake --build "$build_dir" -j "$jobs" --target zuvaluation-gallery
else
  cmake --build "$build_dir" -j "$jobs"
fi

if [ "$mode" = test ]; then
  cd "$build_dir"
  exec ctest --output-on-failure -j "$jobs"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run with QT_QPA_PLATFORM=offscreen and --screenshot FILE to render the gallery to a PNG." >&2
  exit 1
fi
exec "$build_dir/gallery/zuvaluation-gallery$suffix" "$@"
