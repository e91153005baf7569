#!/usr/bin/env bash
# CPU use of the idle main window: the program starts in its run directory on a
# virtual X server and is measured over 10 s once its window is up.
#   bench/cpu_ocioso.sh [build folder]
set -eu
BUILD=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
if [ -z "${QUORVANE_MEDINDO:-}" ]; then
  QUORVANE_MEDINDO=1 exec xvfb-run -a -s "-screen 0 1600x900x24" "$0" "$BUILD"
fi
cd "$BUILD/run/bin"
./quorvane >/dev/null 2>&1 &
pid=$!
sleep 9
t0=$(awk '{print $14+$15}' /proc/$pid/stat); s0=$(date +%s.%N)
sleep 10
t1=$(awk '{print $14+$15}' /proc/$pid/stat); s1=$(date +%s.%N)
echo "janela ociosa: $(echo "scale=1; 100*($t1-$t0)/$(getconf CLK_TCK)/($s1-$s0)" | bc) % de um núcleo"
kill $pid
