#!/usr/bin/env bash
# Sets up a Debian 12 machine for zuvaluation, builds it and then either starts the gallery or
# runs every test.
#
#   tools/setup.sh gallery [gallery options...]   install, build, start the gallery
#   tools/setup.sh test                           install, build, run every test
#
# Only the Debian packages that are missing are installed (apt-get, non-interactive; through
# sudo when not root). BUILD_DIR (default: build) and BUILD_TYPE (default: RelWithDebInfo)
# choose the build; CMAKE_ARGS adds options to the configure step.
set -euo pipefail

mode=${1:-}
case "$mode" in
  gallery|test) shift ;;
  *) echo "usage: $0 gallery|test [gallery options...]" >&2; exit 2 ;;
esac

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$here/build}
build_type=${BUILD_TYPE:-RelWithDebInfo}

packages=(
  g++ make cmake ninja-build pkg-config
  qtbase5-dev qtbase5-private-dev libqt5svg5-dev libboost-dev liblog4cxx-dev
  fonts-wqy-microhei unicode-data bzip2
  qttools5-dev qttools5-dev-tools doxygen
  xvfb openbox libx11-dev libxtst-dev
)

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

jobs=$(nproc 2>/dev/null || echo 2)
# shellcheck disable=SC2086
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$jobs"

if [ "$mode" = test ]; then
  cd "$build_dir"
  exec ctest --output-on-failure -j "$jobs"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run with QT_QPA_PLATFORM=offscreen and --screenshot FILE to render the gallery to a PNG." >&2
  exit 1
fi
exec "$build_dir/gallery/zuvaluation-gallery" "$@"
