#!/usr/bin/env bash
# The game against two yardsticks, side by side, under a private Xvfb: a bare Qt window (the
# floor) and a Qt window whose program also opens SDL audio and plays one of the game's tunes
# (the audio reference). For each: the time until its first window maps, its peak memory,
# and its CPU use over 10 s once it runs. The game is driven from outside, as a player would:
# a key on the splash, then 10 s on the idle main window, then Ctrl+N, Enter on the level
# screen, a name typed into the name dialog, and a word is played with its music. The tunes
# differ fourfold in what they cost to play, and each from one moment to the next: each game
# run is followed by an audio reference run on the tune the game drew, and both are measured
# over the same 10 s of it, from 3 s after it began. The runs are interleaved; the medians
# are printed with the targets.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 9)
#
# TILUK_BENCH_BEFORE=OTHER_BUILD_DIR runs that build's game too, interleaved with the others,
# and prints it beside: before and after a change, measured side by side in one run.
# TILUK_BENCH_DISPLAY picks the Xvfb display (default: a random one from :90 to :98).
# Sound goes to SDL's "dummy" driver unless SDL_AUDIODRIVER says otherwise: the mixer and the
# synthesiser then work in real time as with a sound card, on machines that have none.
# Needs Xvfb, xdotool and GNU time (/usr/bin/time). Targets: first pixels within 1.2x of the
# floor, peak memory with music at most 55 MB, a word with music at most the audio reference's
# CPU on the same tune (the median of the runs' differences), the idle main window near none
# (at most 0.2% of a core).
set -euo pipefail

# A desktop always has a session bus, which Qt's accessibility asks for as soon as a window
# holds text. Without one, libdbus tries to launch a bus for each program, a cost no player
# pays: the benchmark runs under a private session bus when there is none.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi

build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
busy_s=10
game="$build/game/tiluk"
tunewatch="$build/bench/tiluk_tunewatch"
floor="$build/bench/tiluk_floor"
reference="$build/bench/tiluk_reference"
mapwait="$build/bench/tiluk_mapwait"
tunes="$build/game/Musica"
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
for f in "$game" "$floor" "$reference" "$mapwait" "$tunewatch"; do
  [ -x "$f" ] || { echo "missing $f (build the project first)" >&2; exit 2; }
done
before=""
if [ -n "${TILUK_BENCH_BEFORE:-}" ]; then
  before="$(cd "$TILUK_BENCH_BEFORE" && pwd)/game/tiluk"
  [ -x "$before" ] || { echo "missing $before" >&2; exit 2; }
fi
[ -f "${tunes}01.mid" ] && [ -f "$soundfont" ] || { echo "needs ${tunes}01.mid and $soundfont" >&2; exit 2; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x /usr/bin/time ] ||
  { echo "needs Xvfb, xdotool and /usr/bin/time" >&2; exit 2; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
display=${TILUK_BENCH_DISPLAY:-":$((90 + RANDOM % 9))"}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The CPU time of a process's threads, in nanoseconds (the scheduler's own count, exact
# where the clock-tick count rounds to 10 ms).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%d", ns}'; }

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

# The watcher's last line, "TUNE MS" (the tune and when it was opened), once there is one.
tune_opened() {
  for _ in $(seq 100); do
    [ -s "$1" ] && { tail -n1 "$1"; return 0; }
    sleep 0.05
  done
  return 1
}

# Sleeps until $2 milliseconds after the time of day $1 (in milliseconds).
sleep_until_after() {
  local wait_ms=$(($1 + $2 - $(date +%s%3N)))
  [ "$wait_ms" -le 0 ] || sleep "$(awk -v m="$wait_ms" 'BEGIN { printf "%.3f", m / 1000 }')"
}

# Waits until a visible window whose title holds $1 exists (or, with "gone", no longer does),
# for at most $3 tenths of a second (default 100).
wait_window() {
  for _ in $(seq $((${3:-100} * 2))); do
    if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
      [ "${2:-}" = gone ] || return 0
    else
      [ "${2:-}" = gone ] && return 0
    fi
    sleep 0.05
  done
  echo "window \"$1\" never ${2:-showed}" >&2
  return 1
}

# Sends keys to the first visible window whose title holds $1. A key whose window closes on
# its press may be left down in the server, which then repeats it 25 times a second into
# whatever has the focus: every key is released again, as a player's fingers do.
keys_to() {
  local title=$1
  shift
  xdotool key --window "$(xdotool search --onlyvisible --name "$title" | head -n1)" "$@" 2>/dev/null || true
  xdotool keyup "$@" 2>/dev/null || true
}

# From the splash to the main window: the splash's key.
onto_the_main_window() {
  sleep 0.3
  keys_to 'pulsa una tecla' a
  wait_window 'Versi'
}

# From the main window to a word in play: Nuevo, the level screen's ACEPTAR, a name.
into_a_word() {
  # The main window may take a moment to take keys after the splash goes.
  for _ in 1 2 3 4 5; do
    sleep 0.3
    keys_to 'Versi' ctrl+n
    wait_window 'Nivel 1' shown 20 2>/dev/null && break
  done
  wait_window 'Nivel 1' || return 1
  sleep 0.3
  keys_to 'Nivel 1' Return
  wait_window 'Nivel 1' gone || return 1
  wait_window 'Nombre del jugador' || return 1
  sleep 0.3
  keys_to 'Nombre del jugador' A n a Return
  wait_window 'Nombre del jugador' gone
}

# CPU use of a process over the measuring time, in per cent of a core.
cpu_over() {
  local pid=$1 first last
  first=$(cpu_ns "$pid")
  sleep "$busy_s"
  last=$(cpu_ns "$pid")
  awk -v d=$((last - first)) -v s="$busy_s" 'BEGIN { printf "%.2f", 100 * d / 1e9 / s }'
}

# One run: prints "first_map_ms peak_kb cpu_percent idle_cpu_percent" (the yardsticks' idle
# is their window with or without its tune; the game's is its main window before a game),
# and for the game the tune it drew. The audio reference plays the tune $3.
run_one() {
  local kind=$1 n=$2 out pid timepid ms kb idle busy watcher opened="" tune=""
  local timefile="$work/time.$kind.$n"
  local title="Referencia de arranque"
  local -a command
  case $kind in
    floor) command=("$floor") ;;
    audio) command=("$reference" "$3" "$soundfont") ;;
    game) command=("$game"); title="pulsa una tecla" ;;
    before) command=("$before"); title="pulsa una tecla" ;;
  esac
  if [ "$kind" = audio ]; then
    "$tunewatch" "$(dirname "$3")" >"$work/tune" &
    watcher=$!
  fi
  # Through a file: the command keeps running, and holding a pipe open, after the map.
  "$mapwait" "$title" 15000 /usr/bin/time -v -o "$timefile" "${command[@]}" >"$work/map" 2>>"$work/$kind.log"
  out=$(cat "$work/map")
  ms=${out% *}
  timepid=${out#* }
  if [ "$ms" = -1 ]; then
    kill "$timepid" 2>/dev/null || true
    echo "$kind never showed its window" >&2
    exit 1
  fi
  pid=$(program_pid "$timepid")
  if [ "$title" = "pulsa una tecla" ]; then
    if ! onto_the_main_window; then
      kill "$pid" 2>/dev/null || true
      echo "the game never showed its main window" >&2
      exit 1
    fi
    sleep 1
    idle=$(cpu_over "$pid")
    "$tunewatch" "$(dirname "${command[0]}")" >"$work/tune" &
    watcher=$!
    if ! into_a_word; then
      kill "$pid" "$watcher" 2>/dev/null || true
      echo "the game could not be brought into a word" >&2
      exit 1
    fi
    opened=$(tune_opened "$work/tune") || { kill "$pid"; echo "the game played no tune" >&2; exit 1; }
    tune="$(dirname "${command[0]}")/${opened% *}"
  elif [ "$kind" = audio ]; then
    opened=$(tune_opened "$work/tune") || { kill "$pid"; echo "the reference played no tune" >&2; exit 1; }
  fi
  if [ -n "$opened" ]; then
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
    sleep_until_after "${opened#* }" 3000
  else
    sleep 1
  fi
  busy=$(cpu_over "$pid")
  kill -TERM "$pid"
  wait_gone "$timepid"
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$timefile")
  echo "$ms $kb $busy ${idle:-$busy} $tune"
}

median() { sort -n | awk '{a[NR] = $1} END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Each game run is followed by the audio reference on the same tune: "audio" for the game,
# "audio_before" for the build before.
kinds=(floor game)
[ -n "$before" ] && kinds+=(before)
for k in "${kinds[@]}" audio audio_before; do : >"$work/$k.txt"; done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
for n in $(seq "$runs"); do
  # Rotate the order so that no program always runs first, on the coldest caches.
  line="run $n:"
  for i in "${!kinds[@]}"; do
    kind=${kinds[$(((n + i) % ${#kinds[@]}))]}
    run_one "$kind" "$n" >>"$work/$kind.txt"
    case $kind in
      game) run_one audio "$n" "$(sed -n "${n}p" "$work/game.txt" | cut -d' ' -f5)" >>"$work/audio.txt" ;;
      before) run_one audio "$n" "$(sed -n "${n}p" "$work/before.txt" | cut -d' ' -f5)" >>"$work/audio_before.txt" ;;
    esac
  done
  for kind in floor audio game ${before:+audio_before before}; do
    line="$line | $kind $(sed -n "${n}p" "$work/$kind.txt" | sed "s|$build/game/||; s|${before%/tiluk}/||")"
  done
  echo "$line" >&2
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

col() { [ -s "$work/$1.txt" ] && awk -v c="$2" '{print $c}' "$work/$1.txt" | median || echo 0; }
# A game's CPU in a word less the audio reference's on its tune, a line a run.
differences() {
  [ -s "$work/$1.txt" ] && paste -d'|' "$work/$1.txt" "$work/$2.txt" |
    awk -F'|' '{split($1, g, " "); split($2, a, " "); print g[3] - a[3]}'
}
# Their median over the runs.
excess() { differences "$1" "$2" | median || echo 0; }
# The middle half of them, "lowest quarter to highest quarter". When it holds zero, the runs
# cannot tell the game's cost from the reference's.
middle_half() {
  differences "$1" "$2" | sort -n |
    awk '{a[NR] = $1} END { if (NR) printf "%+.2f to %+.2f", a[int((NR + 3) / 4)], a[NR + 1 - int((NR + 3) / 4)] }'
}
awk -v runs="$runs" -v driver="$SDL_AUDIODRIVER" -v withBefore="${before:+1}" \
  -v ge="$(excess game audio)" -v be="$(excess before audio_before)" \
  -v gh="$(middle_half game audio)" -v bh="$(middle_half before audio_before)" \
  -v fs="$(col floor 1)" -v as="$(col audio 1)" -v gs="$(col game 1)" -v bs="$(col before 1)" \
  -v fm="$(col floor 2)" -v am="$(col audio 2)" -v gm="$(col game 2)" -v bm="$(col before 2)" \
  -v fc="$(col floor 3)" -v ac="$(col audio 3)" -v gc="$(col game 3)" -v bc="$(col before 3)" \
  -v fi="$(col floor 4)" -v ai="$(col audio 4)" -v gi="$(col game 4)" -v bi="$(col before 4)" 'BEGIN {
  printf "medians of %d interleaved runs, audio driver %s\n", runs, driver
  printf "                        floor    audio ref       game  game/floor  target\n"
  printf "first window mapped  %6.1f ms  %8.1f ms  %6.1f ms  %8.2fx   <= 1.20x      %s\n", fs, as, gs, gs / fs, (gs / fs <= 1.2 ? "met" : "MISSED")
  printf "peak memory (RSS)    %6.1f MB  %8.1f MB  %6.1f MB  %8.2fx   <= 55 MB      %s\n", fm / 1024, am / 1024, gm / 1024, gm / fm, (gm / 1024 <= 55 ? "met" : "MISSED")
  printf "CPU, word with music %6.2f %%   %8.2f %%   %6.2f %%              <= audio ref  %s\n", fc, ac, gc, (ge <= 0 ? "met" : "MISSED")
  printf "  the game less the audio reference on the same tune: %+.2f %% (middle half of the runs: %s)\n", ge, gh
  printf "CPU, idle window     %6.2f %%   %8.2f %%   %6.2f %%              <= 0.2%%       %s\n", fi, ai, gi, (gi <= 0.2 ? "met" : "MISSED")
  printf "(the audio reference plays the tune the game drew; the game is in a word with its music,\n"
  printf "or idle on its main window before a game; CPU over 10 s, in per cent of a core)\n"
  if (withBefore) {
    printf "the game before and after, side by side:   before      after\n"
    printf "first window mapped                     %6.1f ms  %6.1f ms\n", bs, gs
    printf "peak memory (RSS)                       %6.1f MB  %6.1f MB\n", bm / 1024, gm / 1024
    printf "CPU, word with music                    %6.2f %%   %6.2f %%\n", bc, gc
    printf "  less the audio reference, same tune   %+6.2f %%   %+6.2f %%\n", be, ge
    printf "  middle half of the differences: before %s, after %s\n", bh, gh
    printf "CPU, idle window                        %6.2f %%   %6.2f %%\n", bi, gi
  }
}'
