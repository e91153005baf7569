#!/usr/bin/env bash
# Runs every test of one test program alone, one process each: no test may lean on
# what another left behind. Arguments: name, program, its usual folder, and 1 when it
# draws (then this runs on a virtual X server, tests/com_xvfb.sh, that its cases share).
set -u
nome=$1
programa=$2
pasta=$3
tela=$4
# A folder of its own beside the program's usual one (the media stay "../../media"),
# so this can run while the usual tests do.
pasta="$(dirname "$(dirname "$pasta")")/testes_sozinho/$nome"
mkdir -p "$pasta"
casos=$(QT_QPA_PLATFORM=offscreen "$programa" --gtest_list_tests | awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}')
if [ -z "$casos" ]; then
  echo "FALHOU: $nome não listou seus testes"
  exit 1
fi
falhas=0
total=0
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
echo "$((total - falhas)) passed, $falhas failed"
[ "$falhas" -eq 0 ]
