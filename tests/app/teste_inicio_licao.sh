#!/usr/bin/env bash
# The real program started as run.sh starts it: on the demo lesson named on its command
# line, the window comes up with the lesson's name in its title. Without any screen it
# says how to run it instead of failing on its own.
set -u
programa=$1
cd "$2" || exit 1

mensagem=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" 2>&1)
codigo=$?
[ $codigo -eq 1 ] || { echo "sem tela: código $codigo (esperado 1)"; exit 1; }
grep -q 'xvfb-run' <<<"$mensagem" || { echo "sem tela, a mensagem não diz como rodar: $mensagem"; exit 1; }

saida=$(mktemp)
"$programa" ../KZT/bomba_centrifuga.kzt >"$saida" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -f "$saida"' EXIT
titulo="Quorvane - bomba_centrifuga - ../KZT/bomba_centrifuga.kzt"
# Up to two minutes: a loaded machine opens the lesson later.
for _ in $(seq 1 2400); do
  if xwininfo -name "$titulo" 2>/dev/null | grep -q 'IsViewable'; then
    echo "janela: $titulo"
    echo "1 passed, 0 failed"
    exit 0
  fi
  kill -0 $pid 2>/dev/null || { echo "o programa terminou:"; tail -n 20 "$saida"; exit 1; }
  sleep 0.05
done
echo "a lição não abriu; janelas:"
xwininfo -root -tree | grep -i quorvane
exit 1
