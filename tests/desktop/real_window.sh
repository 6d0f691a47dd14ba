#!/bin/bash
# Plays the real window with the X server's own mouse and keyboard: from a first launch to the first item in the bar,
# which must outlast a SIGTERM. Every step waits for the game's own word that it has happened, so a slow machine only
# takes longer.
# Usage, with a display of its own: real_window.sh BUILD_FOLDER
set -euo pipefail

build=$1
patience=180 # Seconds for any one step.
options=(--size 1024x768 --seed 1) # At this size a point of the stage is a pixel of the window.
folder=$(mktemp -d)
data=$folder/data
log=$folder/log
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
  echo "real window: $1" >&2
  tail "$log" >&2
  exit 1
}

# await WHAT COMMAND...
await() {
  local deadline=$((SECONDS + patience))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.1
  done
}

# playtest makes the same moves alongside, and so can tell where each thing is.
coproc GUIDE { "$build/playtest" "${options[@]}" -; }
ask() {
  echo "$1" >&"${GUIDE[1]}"
  read -r answer <&"${GUIDE[0]}"
  [[ $answer == *'"ok":true'* ]] || fail "$1: $answer"
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

# pointer_is PATTERN, for the last of the lines "pointer X Y up|down on OBJECT"
pointer_is() {
  [[ $(grep '^pointer ' "$log" | tail -1) == pointer\ $1 ]] && return
  ! has_ended || fail "the game ended while the pointer should have been at $1"
  return 1
}

launch() {
  : >"$log"
  SDL_AUDIODRIVER=dummy "$build/casebook" "${options[@]}" --data-dir "$data" --config debug.pointer=true 2>>"$log" &
  game=$!
  await "the first frame" pointer_is '*'
  window=$(xdotool search --onlyvisible --name '^Casebook$')
}

await_exit() {
  await "the game to end $1" has_ended
  wait "$game" || fail "the game ended with status $? $1"
  game=
}

# move X Y [OBJECT]
move() {
  xdotool mousemove --window "$window" "$1" "$2"
  await "the pointer to reach ${3:-$1,$2}" pointer_is "$1 $2 * on ${3:-*}"
}

press() {
  xdotool mousedown 1
  await "the press" pointer_is '* down on *'
}

release() {
  xdotool mouseup 1
  await "the release" pointer_is '* up on *'
}

# Goes to where the object comes to rest, and stays until it can be hit there. Leaves that point in x and y.
point_at() {
  ask "move $1"
  ask "wait 2"
  ask targets
  [[ $answer =~ \"name\":\"$1\",\"x\":([0-9]+)[^,]*,\"y\":([0-9]+) ]] || fail "$1 does not stay within reach"
  x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
  move "$x" "$y" "$1"
}

click() {
  local object
  for object in "$@"; do
    point_at "$object"
    press
    release
    ask "click $object"
  done
}

# Logos and films are left to run out: their skip buttons would not wait for a slow machine.
launch
click ted_dialog_addprofile
xdotool type Maud
ask "type Maud"
click dialog_addprofile_button_center menu_but_options

point_at dialog_options_gamma_scroll_slider
press
move $((x + 60)) "$y"
move $((x + 120)) "$y"
release
click dialog_options_button_center

click menu_but_play dialog_gamemode_casual_check dialog_gamemode_button_center
click obj_int_dialog_task obj_palacehall_clk_anim_1 obj_int_tutorial_buttons_right
click gzz_palacehall_royalportrait spr_royalportrait_strangepaper
ask "expect has strangepaper"
point_at inv_strangepaper
kill -TERM "$game"
await_exit "at SIGTERM"
grep -q Maud "$data/profiles.json" || fail "the typed name was not stored"
grep -qP '"gamma": *1\.5' "$data/settings.json" || fail "the dragged slider was not stored"

ask restart
launch
click menu_but_play dialog_playchoice_std_button_play
point_at inv_strangepaper

click obj_int_button_menu dialog_options_button_left
click menu_but_quit
point_at dialog_common_button_left
xdotool click 1
await_exit "at its quit button"
echo "real window: the first item outlasted SIGTERM"
