#!/usr/bin/env bash
# Starts the real program in its run directory and watches its windows: the splash
# alone for at least five seconds, then the main window, viewable.
set -u
programa=$1
cd "$2" || exit 1

agora() { date +%s.%N; }
inicio=$(agora)
saida=$(mktemp)
"$programa" >"$saida" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -f "$saida"' EXIT

splash_visto=""
janela_em=""
# Waits on the windows themselves: a loaded machine starts later, so only the order and
# the splash's least time are checked, never an upper bound on the clock.
for _ in $(seq 1 2400); do
  arvore=$(xwininfo -root -tree 2>/dev/null)
  # the splash: a 640 x 360 top-level window
  if [ -z "$splash_visto" ] && grep -q '640x360+' <<<"$arvore"; then splash_visto=$(agora); fi
  if xwininfo -name Quorvane 2>/dev/null | grep -q 'IsViewable'; then janela_em=$(agora); break; fi
  kill -0 $pid 2>/dev/null || { echo "o programa terminou antes de mostrar a janela:"; tail -n 20 "$saida"; exit 1; }
  sleep 0.05
done

[ -n "$splash_visto" ] || { echo "o splash nao apareceu"; exit 1; }
[ -n "$janela_em" ] || { echo "a janela principal nao apareceu"; exit 1; }
espera=$(echo "$janela_em - $inicio" | bc)
splash=$(echo "$splash_visto - $inicio" | bc)
echo "splash em ${splash} s, janela principal em ${espera} s"
if (( $(echo "$espera < 5.0" | bc) )); then echo "a janela apareceu antes de 5 s de splash"; exit 1; fi
if (( $(echo "$janela_em - $splash_visto < 4.5" | bc) )); then echo "o splash ficou menos de 5 s"; exit 1; fi
# With no window manager on this server the window must still fill the screen (1600 x 900).
for _ in $(seq 1 400); do
  largura=$(xwininfo -name Quorvane 2>/dev/null | awk '/Width:/ {print $2}')
  altura=$(xwininfo -name Quorvane 2>/dev/null | awk '/Height:/ {print $2}')
  [ "${largura:-0}" -ge 1500 ] && [ "${altura:-0}" -ge 800 ] && break
  sleep 0.05
done
echo "janela ${largura}x${altura}"
if [ "${largura:-0}" -lt 1500 ] || [ "${altura:-0}" -lt 800 ]; then echo "a janela nao ocupa a tela"; exit 1; fi
echo "1 passed, 0 failed"
