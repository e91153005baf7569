#!/usr/bin/env bash
# Runs every test of every test program alone, one process each: no test may lean on
# what another left behind. Reads lines "name|program|folder|display" from $1.
# Runs on a virtual X server (tests/com_xvfb.sh), which the display programs share.
set -u
lista=$1
falhas=0
total=0
while IFS='|' read -r nome programa pasta tela; do
  [ -n "$nome" ] || continue
  # A folder of its own beside the program's usual one (the media stay "../../media"),
  # so this can run while the usual tests do.
  pasta="$(dirname "$(dirname "$pasta")")/testes_sozinho/$nome"
  mkdir -p "$pasta"
  casos=$(QT_QPA_PLATFORM=offscreen "$programa" --gtest_list_tests | awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}')
  if [ -z "$casos" ]; then
    echo "FALHOU: $nome não listou seus testes"
    falhas=$((falhas + 1))
    continue
  fi
  for caso in $casos; do
    total=$((total + 1))
    if [ "$tela" = 1 ]; then
      saida=$(cd "$pasta" && "$programa" --gtest_filter="$caso" 2>&1)
    else
      saida=$(cd "$pasta" && QT_QPA_PLATFORM=offscreen "$programa" --gtest_filter="$caso" 2>&1)
    fi
    if [ $? -ne 0 ]; then
      falhas=$((falhas + 1))
      echo "FALHOU sozinho: $nome $caso"
      grep -E 'Failure|inesperado' -A4 <<<"$saida" | head -n 12
    fi
  done
done <"$lista"
echo "$((total - falhas)) passed, $falhas failed"
[ "$falhas" -eq 0 ]
