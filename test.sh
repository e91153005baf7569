#!/usr/bin/env bash
# Builds what is needed and runs every test (display tests on a virtual X server).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
source "$RAIZ/scripts/preparar.sh"

cd "$BUILD"
exec ctest --output-on-failure -j 2 "$@"
