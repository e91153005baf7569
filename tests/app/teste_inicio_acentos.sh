#!/usr/bin/env bash
# The real program started from a run directory whose path has accented letters
# ("joão/ação"): it must find its media there and show its window with the arrows loaded.
set -u
programa=$1
execucao=$2
media=$3
aqui=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
raiz="$tmp/joão/ação"
mkdir -p "$raiz/run/bin"
cp "$programa" "$execucao/config.txt" "$execucao/plugins.cfg" "$raiz/run/bin/"
cp -r "$media" "$raiz/media"
"$aqui/teste_inicio.sh" "$raiz/run/bin/$(basename "$programa")" "$raiz/run/bin" | grep -v passed || exit 1
grep -q "Mesh: Loading SetaX.mesh" "$raiz/run/bin/Ogre.log" || { echo "as setas nao foram carregadas"; tail -n 20 "$raiz/run/bin/Ogre.log"; exit 1; }
echo "1 passed, 0 failed"
