#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when missing, then configures
# and builds. Sourced by run.sh and test.sh; safe to run again and again.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QUORVANE_BUILD:-$RAIZ/build}"

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools
  libogre-1.12-dev ogre-1.12-tools
  libopenal-dev libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils bc libgl1-mesa-dri libglx-mesa0
  fonts-dejavu-core ffmpeg ccache
)

faltando=()
for p in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltando+=("$p")
  fi
done

if [ "${#faltando[@]}" -gt 0 ]; then
  echo "Instalando pacotes: ${faltando[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${faltando[@]}"
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" -j "$(nproc)"
