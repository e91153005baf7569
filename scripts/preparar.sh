#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages) when missing, then
# configures and builds. Sourced by run.sh and test.sh; safe to run again and again.
# Leaves the build folder in BUILD.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Every package is named: nothing is left to "recommends", which minimal images skip.
PACOTES=(
  # build
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools
  # the interface in English (lrelease) and Qt's own texts in Portuguese
  qt6-l10n-tools qt6-translations-l10n
  libogre-1.12-dev ogre-1.12-tools
  libopenal-dev libsndfile1-dev
  # lesson packages (.kzp)
  libzip-dev
  libassimp-dev
  # run time: Qt's X11 and off-screen platforms, OpenGL in software, the in-scene font
  qt6-qpa-plugins libgl1-mesa-dri libglx-mesa0 fonts-dejavu-core
  # tests and benchmarks: a virtual X server and the tools the display tests use
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils bc poppler-utils
  # the translation check
  python3
  # video encoding
  ffmpeg
  # the demo lesson's narration, spoken at build time
  espeak-ng
)

faltando=()
for p in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltando+=("$p")
  fi
done

if [ "${#faltando[@]}" -gt 0 ]; then
  echo "Instalando pacotes: ${faltando[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "Faltam pacotes e não há sudo. Como root, rode:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${faltando[*]}" >&2
    exit 1
  fi
  # The variable goes through sudo with env: sudo would drop it from the environment.
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi

# A build folder someone else made (root, say) cannot be written: build in one of our own.
BUILD="${QUORVANE_BUILD:-$RAIZ/build}"
if [ -e "$BUILD" ] && [ ! -w "$BUILD" ]; then
  proprio="$RAIZ/build-$(id -un)"
  echo "A pasta $BUILD pertence a outro usuário; compilando em $proprio."
  BUILD="$proprio"
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" -j "$(nproc)"
