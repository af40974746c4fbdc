#!/usr/bin/env bash
# The game's memory over a long session: the real program under a private Xvfb with openbox,
# played from outside by a scripted player for MINUTES, its resident size (VmRSS) and peak
# (VmHWM) read from /proc every 30 s into a CSV. The player plays whole games one after
# another in every mode: it types letters in the order of their frequency in the word's
# language (Spanish or English, known from the mode and the word number). That solves some
# words; in the first levels fewer, as a letter shown as a hint counts as a failure when
# typed, and the player cannot read the hints. It goes through the bonus and level screens,
# saves games under a password and resumes them, looks at the last games, the honour
# boards, the rules and the about screen between games, and resumes saved games more often
# than anything else. The player's folder is fresh, with eight saved games laid in, five of
# them at the last word; whenever the player has resumed them all, the same eight are laid
# in again, so resumes and wins go on for the whole run. The word a resume starts with is
# the one at the word lists' positions saved with the game: the player reads them from the
# saved-games file and types that word's letters first, so a resume at the last word is a
# win. A won game goes through the congratulations screen, the diploma (its curtains drawn
# open with the arrow keys and, every other time, printed through the printer dialog to the
# PDF file it proposes, inside the work folder) and the honour board.
# Most games end by the clock (a limit of 1 or 2 minutes) or by a win: the player stops
# typing at a word's sixth failure, which it sees on the screen, so Tiluk never falls. Two
# games run without a limit, typing the rarest letters first, until Tiluk falls: two short
# of the fourth fall that would lock play.
#
#   bench/memoria.sh [BUILD_DIR] [MINUTES] [CSV]     (defaults: build-dev, 30, memoria.csv)
#
# The CSV has one line every 30 s: seconds, minutes, VmRSS and VmHWM in kB, and so far the
# games started, saved, resumed, the honour, last-games, rules or about screens opened, the
# bonus and level screens met, the games won, the diplomas shown and printed. Plot it with
# bench/memoria-plot.sh. TILUK_BENCH_DISPLAY picks the Xvfb display (default :75).
# TILUK_MEMORIA_HEAPTRACK=PREFIX runs the game under heaptrack, which writes PREFIX.zst;
# read it with heaptrack_print (heaptrack_print -d FIRST LATER shows what grew between runs;
# the trace is text lines, "c MS" marking time, so its lines up to a mark are the run then).
# TILUK_MEMORIA_LOG=FILE logs each window the player meets, with its second.
# Needs Xvfb, openbox and xdotool; sound goes to SDL's dummy driver, which mixes in real time
# as a sound card would, so the tunes are synthesised as for a player.
set -euo pipefail

build=$(cd "${1:-build-dev}" && pwd)
lists=$(cd "$(dirname "$0")/../vocabulary" && pwd) # the word lists the game is built with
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

# A fresh player's folder. Saved games (password "clave") are laid in by lay_saved below.
datos="$XDG_DATA_HOME/tiluk"
mkdir -p "$datos"
chmod 700 "$datos"
fecha=$(date +%-d-%-m-%Y)

# Eight saved games, the resume dialog offering them in this order: five at word 30 in all
# five modes, for the wins, then three at words 5, 8 and 16 to play on and save
# again. Their tiluks are drawn anew each time, so the wins rank at every place of the
# honour boards. Fields as the game writes them: fixed widths, numbers after a blank.
# Laid in only while no saved game is left: the game holds none in memory then.
queue=() # word and mode of each saved game, in the order the resume dialog offers them
lay_saved() {
  local g palabra modo alter tiempo puntos plenos comodines nombre aleator alea
  queue=()
  for g in "30 3 0 1 Ana 1201 311" "30 1 0 2 Luis 87 2975" "30 4 0 2 Eva 3020 1444" \
    "30 2 0 1 Tomas 640 3801" "30 5 1 2 Marta 455 1720" "5 3 0 1 Jorge 1201 311" \
    "8 1 0 2 Rosa 87 2975" "16 5 2 1 Pablo 3020 1444"; do
    read -r palabra modo alter tiempo nombre aleator alea <<<"$g"
    puntos=$((palabra * 5 + RANDOM % (palabra * 8))) plenos=$((RANDOM % palabra)) comodines=$((1 + RANDOM % 9))
    printf '%-3s%-2s%-2s%-3s%-4s%-3s%-2s%-14s%-11s%-10s%-5s%-5s ' " $palabra" " $modo" " $alter" \
      " $tiempo" " $puntos" " $plenos" " $comodines" "$nombre" "$fecha" clave " $aleator" " $alea"
    queue+=("$palabra $modo")
  done >"$datos/Guardar.rnd"
  chmod 600 "$datos/Guardar.rnd"
  printf ' %d \r\n' "${#queue[@]}" >"$datos/Ultimo.dat"
}
lay_saved
# The game's home is the work folder, so the printer dialog proposes no file outside it.
if [ -n "${TILUK_MEMORIA_HEAPTRACK:-}" ]; then
  HOME=$work heaptrack -o "$TILUK_MEMORIA_HEAPTRACK" "$game" >"$work/heaptrack.log" 2>&1 &
else
  HOME=$work "$game" >"$work/game.log" 2>&1 &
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
games=0 saves=0 resumes=0 screens=0 bonus=0 levels=0 wins=0 diplomas=0 prints=0
echo "0 0 0 0 0 0 0 0 0" >"$counts"
start=$(date +%s)
deadline=$((start + minutes * 60))

# The sampler: one line every 30 s while the game runs.
echo "seconds,minutes,vmrss_kb,vmhwm_kb,games,saves,resumes,screens,bonus,levels,wins,diplomas,prints" >"$csv"
(
  while kill -0 "$pid" 2>/dev/null; do
    t=$(($(date +%s) - start))
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
    read -r c <"$counts"
    printf '%d,%.1f,%s,%s,%s\n' "$t" "$(bc -l <<<"$t/60")" "$rss" "$hwm" "${c// /,}" >>"$csv"
    [ "$t" -ge $((minutes * 60)) ] && break
    sleep $((30 - ($(date +%s) - start) % 30))
  done
) &
sampler=$!
pids+=("$sampler")

key() { xdotool key --clearmodifiers "$@" 2>/dev/null || true; }
pause() { sleep "$(awk -v a="$1" -v b="$2" -v s="$RANDOM" 'BEGIN {srand(s); print a + (b - a) * rand()}')"; }
note() { echo "$games $saves $resumes $screens $bonus $levels $wins $diplomas $prints" >"$counts"; }

# The letters by their frequency in Spanish and in English text, commonest first.
castellano=(e a o s r n i d l c t u m p b g v y q h f z j ntilde x k w)
ingles=(e t a o i n s r h l d c u m f p g w y b v k x j q z ntilde)
modo=1      # the mode of the game in play: 1-5 as the Modos menu lists them
next_mode=1 # the mode chosen for the next new game
printing=0  # the diploma's IMPRIMIR was pressed: the printer dialog comes next
in_win=0    # a win's screens are on show: the congratulations come back after the diploma
palabra=1 # its word number, 1-30

# Whether the word in play is English: words 16-30 of mode 1, 1-15 of mode 2, all of mode 4,
# every other word of mode 5.
english() {
  case $modo in
    1) [ "$palabra" -gt 15 ] ;;
    2) [ "$palabra" -le 15 ] ;;
    4) true ;;
    5) [ $((palabra % 2)) -eq 0 ] ;;
    *) false ;;
  esac
}

# The letters of a word of the game's lists, accents taken off, as keys: the word at POSITION
# (from 1) of LIST.
list_letters() {
  sed -n "${2}p" "$lists/$1" | sed 's/[ÁÀ]/A/g; s/[ÉÈ]/E/g; s/[ÍÏ]/I/g; s/[ÓÒ]/O/g; s/[ÚÜ]/U/g' |
    sed 's/Ñ/\n0\n/g; s/./&\n/g' | sed '/^$/d; s/^0$/ntilde/' | tr 'A-Z' 'a-z'
}

# The word a resume starts with is the one at the lists' positions saved with the game: the
# player reads them from the first saved game, which the dialog offers, and tries the
# letters of both words (the one of the word's language first) before the common ones.
known=()
read_first_saved() {
  local r spanish english_
  r=$(head -c 64 "$datos/Guardar.rnd" 2>/dev/null) || return 0
  [ "${#r}" -eq 64 ] || return 0
  palabra=$((10#$(tr -d ' ' <<<"${r:0:3}"))) modo=$((10#$(tr -d ' ' <<<"${r:3:2}")))
  mapfile -t spanish < <(list_letters spanish.txt "$((10#$(tr -d ' ' <<<"${r:54:5}")))")
  mapfile -t english_ < <(list_letters english.txt "$((10#$(tr -d ' ' <<<"${r:59:5}")))")
  if english; then known=("${english_[@]}" "${spanish[@]}"); else known=("${spanish[@]}" "${english_[@]}"); fi
}

# A word's letters in the order the player tries them: the letters it knows, then by
# frequency in its language, or the rarest first in a game meant to end by a fall.
letters=()
at=27
new_word() {
  local i
  if english; then letters=("${ingles[@]}"); else letters=("${castellano[@]}"); fi
  if [ "${#known[@]}" -gt 0 ]; then
    letters=($(printf '%s\n' "${known[@]}" "${letters[@]}" | awk '!seen[$0]++'))
    known=()
  fi
  if [ "$fall_game" -eq 1 ]; then
    for ((i = 0; i < 27; i++)); do rare[i]=${letters[26 - i]}; done
    letters=("${rare[@]}")
  fi
  at=0
  fresh=1
}

fall_game=0    # the game runs without a limit until Tiluk falls
falls=0        # such games so far (at most two: the fourth fall locks play)
pending_fall=0 # the game about to start is one of them
fresh=0        # no letter typed yet in this word
names=(Ana Luis "Eva y Pablo" Marta Jorge "Rosa e Inés" Tomás)

# Between games: a new game in some mode, a saved game resumed, or a look at a screen. While
# a game runs these menus are disabled and the keys do nothing.
idle() {
  local r=$((RANDOM % 100)) m
  if [ "$r" -lt 30 ]; then
    m=$((RANDOM % 5 + 1))
    key "ctrl+$(cut -c"$m" <<<eycio)"
    next_mode=$m
    if [ "$falls" -lt 2 ] && [ $((games % 5)) -eq 1 ]; then
      pending_fall=1
      key F5
    else
      pending_fall=0
      if [ $((RANDOM % 4)) -eq 0 ]; then key F2; else key F1; fi
    fi
    key ctrl+n
  elif [ "$r" -lt 75 ]; then
    if [ "${#queue[@]}" -eq 0 ]; then lay_saved; fi
    key ctrl+r
  elif [ "$r" -lt 82 ]; then
    key ctrl+u
  elif [ "$r" -lt 92 ]; then
    key alt+c
    pause 0.3 0.6
    for _ in $(seq $((RANDOM % 5))); do key Down; done
    key Return
  elif [ "$r" -lt 96 ]; then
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

# On the main window: save at the start of a word now and then (possible from word 3 on; not
# so near a win), else the next letter until the word is solved or has six failures, else wait
# for the game to end (by the clock, by a win, or by a fall in a game without a limit).
play() {
  if [ "$at" -lt 27 ] && [ "$fall_game" -eq 0 ] && six_failures; then at=27; fi
  if [ "$at" -lt 27 ]; then
    if [ "$fresh" -eq 1 ] && [ "$fall_game" -eq 0 ] && [ "$palabra" -ge 3 ] && [ "$palabra" -le 28 ] && [ $((RANDOM % 4)) -eq 0 ]; then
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
      in_win=0
      play
      ;;
    "Nombre del jugador")
      games=$((games + 1))
      fall_game=$pending_fall
      falls=$((falls + fall_game))
      modo=$next_mode palabra=1
      new_word
      note
      xdotool type --delay 80 "${names[RANDOM % ${#names[@]}]}"
      key Return
      ;;
    "Tiluks")
      bonus=$((bonus + 1))
      note
      pause 0.5 1.5
      key Return
      palabra=$((palabra + 1))
      new_word
      ;;
    Nivel*)
      levels=$((levels + 1))
      note
      pause 0.5 1.5
      key Return
      ;;
    "¡Enhorabuena!")
      if [ "$in_win" -eq 0 ]; then
        in_win=1
        wins=$((wins + 1))
        note
      fi
      pause 2 4
      key Return
      ;;
    PREMIO)
      # The diploma: the curtains open with the left arrow, 87 steps (then the arrows move
      # the focus); every other diploma is printed with a click on IMPRIMIR (left 6510,
      # top 7440 twips, 1425 x 405), then it is closed with Esc, its cancel key.
      if [ "$in_win" -eq 2 ]; then
        pause 1 2
        key Escape
        continue
      fi
      in_win=2
      diplomas=$((diplomas + 1))
      note
      pause 1 2
      xdotool key --clearmodifiers --delay 40 $(printf 'Left %.0s' $(seq 87)) 2>/dev/null || true
      pause 1 2
      if [ $((diplomas % 2)) -eq 1 ]; then
        # The dialog would ask before overwriting the last print, and No is its default.
        find "$work" -name '*.pdf' -delete
        xdotool getactivewindow mousemove --window %1 481 509 click 1 2>/dev/null || true
        printing=1
      else
        key Escape
      fi
      ;;
    "Guardar partida")
      pause 0.5 1
      xdotool type --delay 80 clave
      key Tab
      xdotool type --delay 80 clave
      key Return
      saves=$((saves + 1))
      queue+=("$palabra $modo")
      at=27
      note
      ;;
    "Reanudar partida")
      read_first_saved
      pause 0.5 1
      xdotool type --delay 80 clave
      key Return
      resumes=$((resumes + 1))
      if [ "${#queue[@]}" -gt 0 ]; then queue=("${queue[@]:1}"); fi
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
      # The printer dialog (its Return prints to the PDF file it proposes), a message box or
      # a screen the player does not know: its default button.
      if [ "$printing" -eq 1 ]; then
        printing=0
        prints=$((prints + 1))
        note
      fi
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
