#!/bin/bash
# Looks at the frame of the window that chooses its own size under a window manager. Then plays the real window with
# the X server's own mouse and keyboard: from a first launch to the first item in the bar, which must outlast a SIGTERM;
# then, in a game saved in the royal chambers, the cursor that the X server shows over a way back, a thing to take and
# bare wall. Every step waits for the game's own word that it has happened, so a slow machine only takes longer.
# Usage, with a display of its own: real_window.sh BUILD_FOLDER
set -euo pipefail

build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
patience=180 # Seconds for any one step.
options=(--size 1024x768 --seed 1) # At this size a point of the stage is a pixel of the window.
folder=$(mktemp -d)
data=$folder/data
log=$folder/log
game=
manager=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; [[ -z $manager ]] || kill "$manager" 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
  echo "real window: $1" >&2
  tail "$log" >&2
  exit 1
}

# within SECONDS COMMAND...
within() {
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# await WHAT COMMAND...
await() { within "$patience" "${@:2}" || fail "waited in vain for $1"; }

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

# The game looks for what lies under the pointer only when the pointer moves, so a thing that appears under a still
# pointer (a dialog that is slow to open on a busy machine) is found by moving off by a pixel and back.
# reach X Y OBJECT
reach() {
  pointer_is "$1 $2 * on $3" && return
  xdotool mousemove --window "$window" "$1" $(($2 + 1)) sleep 0.05 mousemove --window "$window" "$1" "$2"
  return 1
}

# move X Y [OBJECT]
move() {
  xdotool mousemove --window "$window" "$1" "$2"
  await "the pointer to reach ${3:-$1,$2}" reach "$1" "$2" "${3:-*}"
}

press() {
  xdotool mousedown 1
  await "the press" pointer_is '* down on *'
}

release() {
  xdotool mouseup 1
  await "the release" pointer_is '* up on *'
}

# Where the object comes to rest, in x and y.
locate() {
  ask "move $1"
  ask "wait 2"
  ask targets
  [[ $answer =~ \"name\":\"$1\",\"x\":([0-9]+)[^,]*,\"y\":([0-9]+) ]] || fail "$1 does not stay within reach"
  x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
}

# The X server's own picture of a window leaves the cursor out, so the cursor is asked of it apart. Each name that the
# game gives a cursor must look alike whenever it is shown, and unlike every other name's.
declare -A looks=()
shown_look=
cursor_is() {
  [[ $(grep '^cursor ' "$log" | tail -1) == "cursor $1" ]] && return
  ! has_ended || fail "the game ended while the cursor should have been $1"
  return 1
}
cursor_look() { "$build/cursor_shape" || fail "the X server tells no cursor"; }
look_changes() { [[ $(cursor_look) != "$shown_look" ]]; }
# The look that stays for a moment, since the X server may lag behind the game's word.
settled_look() {
  local first= second
  second=$(cursor_look)
  until [[ $first == "$second" ]]; do
    first=$second
    sleep 0.3
    second=$(cursor_look)
  done
  echo "$second"
}
# expect_cursor NAME
expect_cursor() {
  await "the cursor $1" cursor_is "$1"
  [[ -z $shown_look || -n ${looks[$1]:-} ]] || await "the window to show the cursor $1" look_changes
  local look name
  look=$(settled_look)
  [[ -z ${looks[$1]:-} || ${looks[$1]} == "$look" ]] || fail "the cursor $1 looks otherwise than before: $look"
  for name in "${!looks[@]}"; do
    [[ $name == "$1" || ${looks[$name]} != "$look" ]] || fail "the cursor $1 looks like the cursor $name"
  done
  looks[$1]=$look
  shown_look=$look
}

# Goes to where the object comes to rest, and stays until it can be hit there. Leaves that point in x and y.
point_at() {
  locate "$1"
  move "$x" "$y" "$1"
}

# Clicks each object in turn. The game rightly takes no click while it is busy (a room still fading in, which on a
# slow machine lags behind playtest's clock), so when an object does not come, the click before it is made again.
click() {
  local object previous= tries
  for object in "$@"; do
    locate "$object"
    xdotool mousemove --window "$window" "$x" "$y"
    for tries in 1 2 3; do
      [[ -n $previous ]] || break
      within 20 reach "$x" "$y" "$object" && break
      echo "real window: $object did not come, so the click before it is made again" >&2
      xdotool mousemove --window "$window" $previous
      press
      release
      xdotool mousemove --window "$window" "$x" "$y"
    done
    await "the pointer to reach $object" reach "$x" "$y" "$object"
    press
    release
    ask "click $object"
    previous="$x $y"
  done
}

# The window at the size that it chooses for itself, framed by a window manager: all of it, title bar and borders
# too, lies on the screen. The frame is the window's place less the extents that the manager reports.
frame_of() {
  local geometry extents
  geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ,)
  read -r x y w h <<<"$geometry"
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))"
}
framed_window() {
  framed=$(xdotool search --onlyvisible --name '^Casebook$' 2>/dev/null | head -1)
  [[ -n $framed ]] && xprop -id "$framed" _NET_FRAME_EXTENTS | grep -q =
}
settled_frame() {
  local now
  now=$(frame_of "$framed")
  [[ $now == "${frame:-}" ]] && return
  frame=$now
  sleep 0.5
  return 1
}
# The window manager has taken the screen once it names the window that it keeps for the purpose on the root.
manager_is_up() {
  has_ended_manager && fail "the window manager ended: $(cat "$folder/manager.log")"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
has_ended_manager() { ! kill -0 "$manager" 2>/dev/null; }
# What the X server knows of the game's windows, for a failure's message.
windows_told() {
  local id
  echo "the game is $(has_ended && echo gone || echo running), the window manager is $(has_ended_manager && echo gone || echo running)"
  for id in $(xdotool search --name Casebook 2>/dev/null); do
    echo "window $id: $(xprop -id "$id" WM_NAME _NET_FRAME_EXTENTS WM_STATE 2>&1 | tr '\n' ' ')"
  done
}
# A game that the player has just started is the window that the keys and the clicks go to, at its first launch and
# at every one after it: one without the focus would pause at once and spend the player's first click on waking.
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$framed" ]]; }
check_frame() {
  openbox >"$folder/manager.log" 2>&1 &
  manager=$!
  await "the window manager" manager_is_up
  local screen launch
  for launch in first second; do
    SDL_AUDIODRIVER=dummy "$build/casebook" --data-dir "$folder/framed" 2>>"$log" &
    game=$!
    within "$patience" framed_window || fail "waited in vain for a framed window; $(windows_told)"
    frame=
    await "the window to settle" settled_frame
    within 10 has_focus || fail "the window of the $launch launch has not the focus; $(windows_told)"
    screen=$(xwininfo -root | awk '/^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print w, h}')
    kill -TERM "$game"
    await_exit "after the look at its frame"
  done
  kill "$manager"
  wait "$manager" 2>/dev/null || true
  manager=
  read -r left top right bottom <<<"$frame"
  read -r width height <<<"$screen"
  ((left >= 0 && top >= 0 && right <= width && bottom <= height)) ||
    fail "the window's frame $left,$top to $right,$bottom leaves the screen of $width x $height"
  echo "real window: the framed window lies on the screen, from $left,$top to $right,$bottom"
}
if command -v openbox >/dev/null; then
  check_frame
else
  echo "real window: no window manager here, so the window's frame is not looked at" >&2
fi

# Logos and films are left to run out: their skip buttons would not wait for a slow machine.
launch

# A second game on the folder is refused in a box of the system's own, which a player who started it from a launcher
# sees, and still in a line and a failed exit for a terminal.
SDL_AUDIODRIVER=dummy "$build/casebook" "${options[@]}" --data-dir "$data" 2>"$folder/second.log" &
second=$!
refusal_shown() {
  refusal=$(xwininfo -root -tree | awk '/"Casebook is already running"/ {print $1; exit}')
  [[ -n $refusal ]]
}
await "the box that refuses a second game" refusal_shown
kill -0 "$second" 2>/dev/null || fail "the second game ended before its box was closed"
xdotool windowfocus "$refusal" key Return
status=0
wait "$second" || status=$?
((status == 1)) || fail "the refused second game ended with status $status"
[[ $(cat "$folder/second.log") == "casebook: another game is using the data folder $data" ]] ||
  fail "the refused second game said: $(cat "$folder/second.log")"
xdotool windowfocus "$window" # The box took the focus, and the game paused.
echo "real window: a second game on the folder is refused in a box"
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

# The saved game stands in the royal chambers; the guide plays from a copy of it.
eval "exec ${GUIDE[1]}>&-"
wait "$GUIDE_PID" || true
"$build/playtest" "${options[@]}" --data-dir "$folder/chambers" "$here/to_the_chambers.play" >/dev/null ||
  fail "the way into the chambers"
rm -rf "$data"
cp -R "$folder/chambers" "$data"
cp -R "$folder/chambers" "$folder/guide"
coproc GUIDE { "$build/playtest" "${options[@]}" --data-dir "$folder/guide" -; }
launch
click menu_but_play dialog_playchoice_std_button_play
ask "expect room rm_chambers"
move 480 260 # The night in the window.
expect_cursor cursor
point_at grm_chambers_palacehall
expect_cursor cursor_down
click gzz_chambers_piano
point_at spr_piano_pencil
expect_cursor cursor_get
click obj_int_frame_subroom_button_zz_piano
move 480 260
expect_cursor cursor
kill -TERM "$game"
await_exit "at SIGTERM in the chambers"
echo "real window: the cursor is the one asked for over a way back, a thing to take and bare wall"
