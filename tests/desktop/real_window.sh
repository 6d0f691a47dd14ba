#!/bin/bash
# Plays the real window with the X server's own mouse and keyboard: makes a profile, drags a slider and quits.
# Usage, with a display of its own: real_window.sh BUILD_FOLDER
set -euo pipefail

build=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
  echo "real window: $1" >&2
  exit 1
}

# playtest makes the same moves alongside, and so can tell where each button is and how long it takes to appear.
coproc GUIDE { "$build/playtest" --size 1024x768 -; }
ask() {
  echo "$1" >&"${GUIDE[1]}"
  read -r answer <&"${GUIDE[0]}"
  [[ $answer == *'"ok":true'* ]] || fail "$1: $answer"
}
field() { grep -oP "\"$1\":\K-?\d+" <<<"$2" | tail -1; }

launch() {
  SDL_AUDIODRIVER=dummy "$build/casebook" --size 1024x768 --data-dir "$data" &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Casebook$') || fail "no window opened"
  seconds=0
}

point_at() {
  ask "move $1"
  ask "wait 1"
  ask targets
  local target
  target=$(grep -oP "\{[^{}]*\"$1\"[^{}]*\}" <<<"$answer")
  sleep $(($(field time "$answer") - seconds + 1))
  seconds=$(field time "$answer")
  xdotool mousemove --window "$window" "$(field x "$target")" "$(field y "$target")"
}

click() {
  point_at "$1"
  xdotool click 1
  ask "click $1"
}

await_exit() {
  timeout 20 tail --pid="$game" -f /dev/null || fail "the game did not end $1"
  wait "$game" || fail "the game ended with status $? $1"
  game=
}

launch
click obj_int_dialog_video_skip
click ted_dialog_addprofile
xdotool type Maud
ask "type Maud"
click dialog_addprofile_button_center
click menu_but_options
point_at dialog_options_gamma_scroll_slider
xdotool mousedown 1 sleep 0.2 mousemove_relative 60 0 sleep 0.2 mousemove_relative 60 0 sleep 0.2 mouseup 1
click dialog_options_button_center
click menu_but_quit
click dialog_common_button_left
await_exit "at its quit button"
grep -rq Maud "$data" || fail "the typed name was not stored"
grep -rqP '"gamma": *1\.5' "$data" || fail "the dragged slider was not stored"

launch
kill -TERM "$game"
await_exit "at SIGTERM"
echo "real window: clicked, typed, dragged and closed"
