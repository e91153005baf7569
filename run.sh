#!/usr/bin/env bash
# Builds what is needed and starts Quorvane.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
source "$RAIZ/scripts/preparar.sh"

cd "$BUILD/run/bin"
if [ -z "${DISPLAY:-}" ]; then
  echo "Sem DISPLAY: iniciando numa tela virtual (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x900x24" ./quorvane "$@"
fi
exec ./quorvane "$@"
