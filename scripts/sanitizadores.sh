#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitizadores/
# and runs every test there. Not part of CI (it takes a long while); run it before a
# change to memory handling is called done. Arguments go to ctest (-R, -L, -j ...).
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DESTINO="$RAIZ/build-sanitizadores"
FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

# The generators of the media run during the build: their leaks do not matter.
export ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0
if [ ! -f "$DESTINO/build.ninja" ]; then
  cmake -S "$RAIZ" -B "$DESTINO" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_C_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
fi
# Installs what is missing and builds in that folder.
QUORVANE_BUILD="$DESTINO" source "$RAIZ/scripts/preparar.sh"

# Debian's OGRE image plug-in frees with the wrong call (new[] / free): not ours.
# The suppressions name leaks of the libraries below us (the plug-in loader, Mesa,
# fontconfig, the X client): each line says why.
export ASAN_OPTIONS=alloc_dealloc_mismatch=0:detect_leaks=1
export LSAN_OPTIONS="suppressions=$RAIZ/scripts/sanitizadores.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
# Mesa unloads its driver when the display closes, before the leak check at exit:
# kept loaded (with the sanitizer's runtime first, as it must be), its allocations
# can be named and suppressed like the other libraries'.
QUORVANE_PRECARREGAR="$(gcc -print-file-name=libasan.so)"
for driver in /usr/lib/*/dri/swrast_dri.so; do
  [ -e "$driver" ] && QUORVANE_PRECARREGAR="$QUORVANE_PRECARREGAR $driver"
done
export QUORVANE_PRECARREGAR
cd "$DESTINO"
exec ctest --output-on-failure -E '_sozinho$' "$@"
