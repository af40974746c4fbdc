#!/usr/bin/env bash
# Start-up benchmark of the game against a bare Qt + SDL audio program, side by side, under
# a private Xvfb: time until the splash (or the reference window) maps, peak memory, and
# CPU use while the main window idles for 10 s. Prints the medians and the ratios.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 5)
#
# Needs Xvfb, xdotool and GNU time (/usr/bin/time). Targets: start-up and peak memory
# within 1.3x of the reference, idle CPU under 1% of a core.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
idle_s=10
game="$build/game/tiluk"
reference="$build/bench/tiluk_reference"
mapwait="$build/bench/tiluk_mapwait"
for f in "$game" "$reference" "$mapwait"; do
  [ -x "$f" ] || { echo "missing $f (build the project first)" >&2; exit 2; }
done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x /usr/bin/time ] ||
  { echo "needs Xvfb, xdotool and /usr/bin/time" >&2; exit 2; }

work=$(mktemp -d)
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The process under /usr/bin/time: its only child.
program_pid() {
  local p
  for _ in $(seq 50); do
    p=$(pgrep -P "$1" | head -n1) && [ -n "$p" ] && { echo "$p"; return; }
    sleep 0.02
  done
  echo "$1"
}

wait_gone() { while kill -0 "$1" 2>/dev/null; do sleep 0.05; done; }

# One run: prints "start_ms peak_kb idle_cpu_percent".
run_one() {
  local kind=$1 n=$2 out pid timepid ms before after
  local timefile="$work/time.$kind.$n"
  # Through a file: the command keeps running, and holding a pipe open, after the map.
  if [ "$kind" = game ]; then
    "$mapwait" "pulsa una tecla" 15000 /usr/bin/time -v -o "$timefile" "$game" >"$work/map" 2>>"$work/game.log"
  else
    "$mapwait" "Referencia de arranque" 15000 /usr/bin/time -v -o "$timefile" "$reference" >"$work/map" 2>>"$work/reference.log"
  fi
  out=$(cat "$work/map")
  ms=${out% *}
  timepid=${out#* }
  if [ "$ms" = -1 ]; then
    kill "$timepid" 2>/dev/null || true
    echo "$kind never showed its window" >&2
    exit 1
  fi
  pid=$(program_pid "$timepid")
  if [ "$kind" = game ]; then
    # A key on the splash brings up the main window, which then idles.
    sleep 0.3
    xdotool key --window "$(xdotool search --name 'pulsa una tecla' | head -n1)" a 2>/dev/null || true
    for _ in $(seq 100); do
      xdotool search --onlyvisible --name 'Versi' >/dev/null 2>&1 && break
      sleep 0.05
    done
  fi
  sleep 1
  before=$(cpu_ticks "$pid")
  sleep "$idle_s"
  after=$(cpu_ticks "$pid")
  if [ "$kind" = game ]; then
    # Salir: the game ends at once (the key's release may find no window left).
    xdotool key --window "$(xdotool search --onlyvisible --name 'Versi' | head -n1)" ctrl+s 2>/dev/null || true
  else
    kill -TERM "$pid"
  fi
  wait_gone "$timepid"
  local kb
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$timefile")
  awk -v ms="$ms" -v kb="$kb" -v d=$((after - before)) -v t="$ticks" -v s="$idle_s" \
    'BEGIN { printf "%s %s %.2f\n", ms, kb, 100 * d / t / s }'
}

median() { sort -n | awk '{a[NR] = $1} END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

: >"$work/game.txt"
: >"$work/reference.txt"
for n in $(seq "$runs"); do
  # Alternate the order so that neither always starts with warm caches.
  if [ $((n % 2)) -eq 1 ]; then order="reference game"; else order="game reference"; fi
  for kind in $order; do
    run_one "$kind" "$n" >>"$work/$kind.txt"
  done
  echo "run $n: reference $(sed -n "${n}p" "$work/reference.txt") | game $(sed -n "${n}p" "$work/game.txt")" >&2
done

col() { awk -v c="$2" '{print $c}' "$work/$1.txt" | median; }
rs=$(col reference 1); gs=$(col game 1)
rm_=$(col reference 2); gm=$(col game 2)
rc=$(col reference 3); gc=$(col game 3)

awk -v rs="$rs" -v gs="$gs" -v rm="$rm_" -v gm="$gm" -v rc="$rc" -v gc="$gc" -v runs="$runs" 'BEGIN {
  printf "medians of %d runs          reference      game     ratio   target\n", runs
  printf "start-up to window mapped  %8.1f ms %8.1f ms  %6.2fx   <= 1.30x  %s\n", rs, gs, gs / rs, (gs / rs <= 1.3 ? "ok" : "MISSED")
  printf "peak memory (RSS)          %8.1f MB %8.1f MB  %6.2fx   <= 1.30x  %s\n", rm / 1024, gm / 1024, gm / rm, (gm / rm <= 1.3 ? "ok" : "MISSED")
  printf "idle CPU over 10 s         %8.2f %%  %8.2f %%             < 1%%      %s\n", rc, gc, (gc < 1 ? "ok" : "MISSED")
}'
