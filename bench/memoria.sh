#!/usr/bin/env bash
# The game's memory over a long session: the real program under a private Xvfb with openbox,
# played from outside by a scripted player for MINUTES, its resident size (VmRSS) and peak
# (VmHWM) read from /proc every 30 s into a CSV. The player plays whole games one after
# another in every mode: it types letters (drawn at random, the common ones likelier), opens
# and closes the level and bonus screens, saves games under a password and resumes them,
# looks at the last games, the honour boards, the rules and the about screen between games.
# The player's folder is fresh, with four saved games laid in.
# Most games end by the clock (a limit of 1 or 2 minutes): the player stops typing at a
# word's sixth failure, which it sees on the screen, so Tiluk never falls. Two games run
# without a limit until Tiluk falls, two short of the fourth fall that would lock play.
#
#   bench/memoria.sh [BUILD_DIR] [MINUTES] [CSV]     (defaults: build-dev, 30, memoria.csv)
#
# The CSV has one line every 30 s: seconds, minutes, VmRSS and VmHWM in kB, and the games
# started, saved, resumed and the honour or last-games screens opened so far. Plot it with
# bench/memoria-plot.sh. TILUK_BENCH_DISPLAY picks the Xvfb display (default :75).
# TILUK_MEMORIA_HEAPTRACK=PREFIX runs the game under heaptrack, which writes PREFIX.zst;
# read it with heaptrack_print (heaptrack_print -d FIRST LATER shows what grew between runs).
# TILUK_MEMORIA_LOG=FILE logs each window the player meets, with its second.
# Needs Xvfb, openbox and xdotool; sound goes to SDL's dummy driver, which mixes in real time
# as a sound card would, so the tunes are synthesised as for a player.
set -euo pipefail

build=$(cd "${1:-build-dev}" && pwd)
minutes=${2:-30}
csv=$(realpath -m "${3:-memoria.csv}")
game="$build/game/tiluk"
[ -x "$game" ] || { echo "missing $game (build the project first)" >&2; exit 2; }
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
display=${TILUK_BENCH_DISPLAY:-:75}

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_DATA_HOME="$work/datos"

# A fresh player's folder with four saved games (password "clave"), at words 5, 8, 16 and 24
# in four modes: the player resumes and saves again from the start, with no need to solve
# two words first. Fields as the game writes them: fixed widths, numbers after a blank.
datos="$XDG_DATA_HOME/tiluk"
mkdir -p "$datos"
chmod 700 "$datos"
fecha=$(date +%-d-%-m-%Y)
for g in "5 3 0 1 25 1 3 Ana 1201 311" "8 1 0 2 48 2 4 Luis 87 2975" \
  "16 5 2 1 120 5 6 Eva 3020 1444" "24 4 0 2 190 9 7 Tomas 640 3801"; do
  read -r palabra modo alter tiempo puntos plenos comodines nombre aleator alea <<<"$g"
  printf '%-3s%-2s%-2s%-3s%-4s%-3s%-2s%-14s%-11s%-10s%-5s%-5s ' " $palabra" " $modo" " $alter" \
    " $tiempo" " $puntos" " $plenos" " $comodines" "$nombre" "$fecha" clave " $aleator" " $alea"
done >"$datos/Guardar.rnd"
chmod 600 "$datos/Guardar.rnd"
printf ' 4 \r\n' >"$datos/Ultimo.dat"
if [ -n "${TILUK_MEMORIA_HEAPTRACK:-}" ]; then
  heaptrack -o "$TILUK_MEMORIA_HEAPTRACK" "$game" >"$work/heaptrack.log" 2>&1 &
else
  "$game" >"$work/game.log" 2>&1 &
fi
launcher=$!
pids+=("$launcher")

# The game itself: the launcher, or under heaptrack the launcher's child that runs it.
game_pid() {
  local p
  for p in "$launcher" $(pgrep -P "$launcher" || true); do
    [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$game" ] && { echo "$p"; return 0; }
  done
  return 1
}
pid=""
for _ in $(seq 100); do pid=$(game_pid) && break; sleep 0.1; done
[ -n "$pid" ] || { echo "the game did not start" >&2; exit 1; }

counts="$work/counts"
games=0 saves=0 resumes=0 screens=0
echo "0 0 0 0" >"$counts"
start=$(date +%s)
deadline=$((start + minutes * 60))

# The sampler: one line every 30 s while the game runs.
echo "seconds,minutes,vmrss_kb,vmhwm_kb,games,saves,resumes,screens" >"$csv"
(
  while kill -0 "$pid" 2>/dev/null; do
    t=$(($(date +%s) - start))
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
    read -r g s r v <"$counts"
    printf '%d,%.1f,%s,%s,%s,%s,%s,%s\n' "$t" "$(bc -l <<<"$t/60")" "$rss" "$hwm" "$g" "$s" "$r" "$v" >>"$csv"
    [ "$t" -ge $((minutes * 60)) ] && break
    sleep $((30 - ($(date +%s) - start) % 30))
  done
) &
sampler=$!
pids+=("$sampler")

key() { xdotool key --clearmodifiers "$@" 2>/dev/null || true; }
pause() { sleep "$(awk -v a="$1" -v b="$2" -v s="$RANDOM" 'BEGIN {srand(s); print a + (b - a) * rand()}')"; }
note() { echo "$games $saves $resumes $screens" >"$counts"; }

# A word's letters in the order the player tries them: all 27, drawn at random without
# repeats, each weighted by how often it is found in Spanish text.
letters=()
at=27
new_word() {
  mapfile -t letters < <(awk -v s="$RANDOM" 'BEGIN {
    srand(s)
    n = split("e a o s r n i d l c t u m p b g v y q h f z j ntilde x k w", l, " ")
    split("13.7 12.5 8.7 8.0 6.9 6.7 6.2 5.9 5.0 4.7 4.6 3.9 3.2 2.5 1.4 1.0 0.9 0.9 0.9 0.7 0.7 0.5 0.4 0.3 0.2 0.1 0.1", w, " ")
    for (i = 1; i <= n; i++) printf "%.9f %s\n", -log(rand()) / w[i], l[i]
  }' | sort -g | cut -d' ' -f2)
  at=0
  fresh=1
}

fall_game=0    # the game runs without a limit until Tiluk falls
falls=0        # such games so far (at most two: the fourth fall locks play)
pending_fall=0 # the game about to start is one of them
saved=4        # saved games waiting to be resumed
fresh=0        # no letter typed yet in this word
names=(Ana Luis "Eva y Pablo" Marta Jorge "Rosa e Inés" Tomás)

# Between games: a new game in some mode, a saved game resumed, or a look at a screen. While
# a game runs these menus are disabled and the keys do nothing.
idle() {
  local r=$((RANDOM % 100))
  if [ "$r" -lt 45 ]; then
    key "ctrl+$(shuf -n1 -e e y c i o)"
    if [ "$falls" -lt 2 ] && [ $((games % 5)) -eq 1 ]; then
      pending_fall=1
      key F5
    else
      pending_fall=0
      if [ $((RANDOM % 4)) -eq 0 ]; then key F2; else key F1; fi
    fi
    key ctrl+n
  elif [ "$r" -lt 70 ]; then
    if [ "$saved" -gt 0 ]; then key ctrl+r; fi
  elif [ "$r" -lt 80 ]; then
    key ctrl+u
  elif [ "$r" -lt 90 ]; then
    key alt+c
    pause 0.3 0.6
    for _ in $(seq $((RANDOM % 5))); do key Down; done
    key Return
  elif [ "$r" -lt 95 ]; then
    key alt+a
    pause 0.3 0.6
    key Return
  else
    key alt+a
    pause 0.3 0.6
    key Down Return
  fi
}

# Whether the word has had six failures: the sixth failure box is shown, green. One more
# letter could make Tiluk fall.
six_failures() {
  local x y
  eval "$(xdotool getactivewindow getwindowgeometry --shell 2>/dev/null)" || return 1
  x=$((X + 458)) y=$((Y + 219))
  import -window root -crop "1x1+$x+$y" txt:- 2>/dev/null | grep -q 'srgb(60,176,67)'
}

# On the main window: save at the start of a word now and then (possible from word 3 on),
# else the next letter until the word is solved or has six failures, else wait for the game
# to end (by the clock, or by a fall in a game without a limit).
play() {
  if [ "$at" -lt 27 ] && [ "$fall_game" -eq 0 ] && six_failures; then at=27; fi
  if [ "$at" -lt 27 ]; then
    if [ "$fresh" -eq 1 ] && [ "$fall_game" -eq 0 ] && [ $((RANDOM % 2)) -eq 0 ]; then
      key ctrl+g
      fresh=0
      pause 0.5 1
      return
    fi
    fresh=0
    key "${letters[$at]}"
    at=$((at + 1))
    pause 0.4 1.2
  else
    idle
    pause 2 4
  fi
}

sleep 2
while [ "$(date +%s)" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
  title=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
  if [ -n "${TILUK_MEMORIA_LOG:-}" ] && [ "$title" != "${last_title:-}" ]; then
    echo "$(($(date +%s) - start)) $title" >>"$TILUK_MEMORIA_LOG"
    last_title=$title
  fi
  case "$title" in
    "Juego de Tiluk (pulsa una tecla)")
      key space
      ;;
    "Juego de Tiluk. Versión 1.5")
      play
      ;;
    "Nombre del jugador")
      games=$((games + 1))
      fall_game=$pending_fall
      falls=$((falls + fall_game))
      new_word
      note
      xdotool type --delay 80 "${names[RANDOM % ${#names[@]}]}"
      key Return
      ;;
    "Tiluks")
      pause 0.5 1.5
      key Return
      new_word
      ;;
    Nivel*)
      pause 0.5 1.5
      key Return
      ;;
    "Guardar partida")
      pause 0.5 1
      xdotool type --delay 80 clave
      key Tab
      xdotool type --delay 80 clave
      key Return
      saves=$((saves + 1))
      saved=$((saved + 1))
      at=27
      note
      ;;
    "Reanudar partida")
      pause 0.5 1
      xdotool type --delay 80 clave
      key Return
      resumes=$((resumes + 1))
      saved=$((saved - 1))
      fall_game=0
      new_word
      note
      ;;
    "Cuadro de honor" | Últimas* | "Normas del juego" | "Acerca del Juego de Tiluk")
      screens=$((screens + 1))
      note
      pause 1 3
      key Return
      ;;
    *)
      # A message box or a screen the player does not know: its default button.
      pause 0.5 1
      key Return
      ;;
  esac
  sleep 0.2
done

# Let the sampler take its last line, then end the program through its menu (Salir), from
# the main window once the open screens are closed; failing that, by a signal.
wait "$sampler" 2>/dev/null || true
for _ in $(seq 10); do
  [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "Juego de Tiluk. Versión 1.5" ] && break
  key Return
  sleep 1
done
key ctrl+s
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill "$pid" 2>/dev/null || true
wait "$launcher" 2>/dev/null || true
echo "games $games, saves $saves, resumes $resumes, screens $screens; $csv"
