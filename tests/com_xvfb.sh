#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. The server picks a free display
# itself (-displayfd), so test runs started at the same time never collide.
set -u
arquivo=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp -noreset 3>"$arquivo" 2>/dev/null &
servidor=$!
for _ in $(seq 1 200); do
  # the number is complete once its line ends
  [ -n "$(tail -c 1 "$arquivo" 2>/dev/null)" ] || { [ -s "$arquivo" ] && break; }
  kill -0 $servidor 2>/dev/null || { echo "Xvfb nao iniciou"; exit 1; }
  sleep 0.05
done
numero=$(head -n 1 "$arquivo")
rm -f "$arquivo"
[ -n "$numero" ] || { echo "Xvfb nao informou a tela"; kill $servidor; exit 1; }
export DISPLAY=":$numero"
# Wait until the server answers.
for _ in $(seq 1 200); do
  xwininfo -root >/dev/null 2>&1 && break
  kill -0 $servidor 2>/dev/null || { echo "Xvfb terminou"; exit 1; }
  sleep 0.05
done
# The sanitizer run preloads what must stay mapped in the program alone (see
# scripts/sanitizadores.sh); the server and this script take nothing of it.
if [ -n "${QUORVANE_PRECARREGAR:-}" ]; then
  env LD_PRELOAD="$QUORVANE_PRECARREGAR" "$@"
else
  "$@"
fi
resultado=$?
kill $servidor 2>/dev/null
wait $servidor 2>/dev/null
exit $resultado
