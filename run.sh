#!/usr/bin/env bash
# Builds what is needed and starts Quorvane.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
source "$RAIZ/scripts/preparar.sh"

cd "$BUILD/run/bin"
# With no project named, the demo lesson that ships with the program.
if [ $# -eq 0 ]; then
  set -- ../KZT/bomba_centrifuga.kzt
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "Sem DISPLAY: iniciando numa tela virtual (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x900x24" ./quorvane "$@"
fi
exec ./quorvane "$@"
