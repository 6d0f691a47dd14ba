#!/bin/bash
# Measures every figure that the game is held to, and exits with 1 when one is missed. It wants a quiet machine.
# Arguments choose among: play window build. With BENCH_BUILD set to a release build folder, that is measured as it
# is; without, the checkout's own release build is brought up to date first.
set -euo pipefail
source "$(dirname "$0")/../tools/setup.sh"
cd "$root"
export LC_ALL=C SDL_AUDIODRIVER=dummy

scratch=$(mktemp -d)
binaries=${BENCH_BUILD:-build/release}
missed=0

# report WHAT FIGURE LIMIT UNIT [REMARK]
report() {
  local verdict=ok
  awk "BEGIN { exit !($2 <= $3) }" || { verdict=MISSED && missed=1; }
  printf '%-42s %9.3f %-2s  at most %-4s %-6s %s\n' "$1" "$2" "$4" "$3" "$verdict" "${5:-}"
}

seconds_since() { awk "BEGIN { print $EPOCHREALTIME - $1 }"; }

# bench FILTER
bench() {
  "$binaries/bench" --benchmark_filter="$1" --benchmark_format=json >"$scratch/results" 2>"$scratch/log" ||
    { cat "$scratch/log" >&2 && exit 1; }
}

result() { jq -er "$1" "$scratch/results"; }

# report_slowest WHAT PATTERN LIMIT_MS [FIELD]
report_slowest() {
  local slowest field=${4:-cpu_time}
  slowest="[.benchmarks[] | select(.name | test(\"$2\"))] | max_by(.$field)"
  report "$1" "$(result "$slowest.$field")" "$3" ms "$(result "$slowest | .name | sub(\"/iter.*\"; \"\")")"
}

# The busiest frame of every room, close-up, scene and minigame, a table for each chapter: its time, and that time
# against a floor of bare SDL drawing and against the same SDL calls issued by themselves, both measured in between
# the frames of the place itself. Then the worst of each.
places() {
  local places='.benchmarks[] | select(.name | startswith("Place/"))'
  local chapter
  printf 'The floor, by itself: %.2f ms a frame\n' "$(result '.benchmarks[] | select(.name | startswith("Floor")) | .cpu_time')"
  for chapter in $(result "[$places | .name | split(\"/\")[1]] | unique | .[]"); do
    printf '\n%-30s %8s %8s %8s %9s %6s\n' "$chapter" "frame ms" "floor ms" "/ floor" "/ replay" calls
    result "$places | select(.name | split(\"/\")[1] == \"$chapter\") |
      [(.name | split(\"/\")[2]), .draw_ms, .floor_ms, .draw_ms / .floor_ms, .draw_ms / .replay_ms, .calls] | @tsv" |
      awk -F'\t' '{ printf "%-30s %8.2f %8.2f %8.2f %9.2f %6d\n", $1, $2, $3, $4, $5, $6 }'
  done
  echo
  local worst
  worst="[$places | .against = .draw_ms / .floor_ms] | max_by(.against)"
  report "the busiest frame against the floor" "$(result "$worst.against")" 2 x "$(result "$worst.name | sub(\"/iter.*\"; \"\")")"
  worst="[$places | .against = .draw_ms / .replay_ms] | max_by(.against)"
  report "the busiest frame against its bare replay" "$(result "$worst.against")" 1.25 x \
    "$(result "$worst.name | sub(\"/iter.*\"; \"\")")"
  report_slowest "a frame without drawing" ^Place/ 0.1 frame_ms
}

play() {
  bench .
  places
  report_slowest "loading a nearly finished chapter" ^Load/ 50
  report_slowest "a save without the flush" ^Save/ 2
  # At most 2 ms for each second of play: 500 times as fast as a player.
  local walk='.benchmarks[] | select(.name | startswith("Walkthrough"))'
  report "the whole game's walkthrough, a second of play" "$(result "$walk | .cpu_time / .game_s")" 2 ms \
    "$(result "$walk | \"\\(.cpu_time | round) ms for \\(.game_s | round) s of play\"")"
}

# The first line of the pointer's trace follows the first frame.
launch_time() {
  local start=$EPOCHREALTIME game line
  coproc { exec "$binaries/casebook" --data-dir "$scratch/data" --config debug.pointer=true 2>&1; }
  game=$COPROC_PID
  while read -r line <&"${COPROC[0]}" && [[ $line != pointer* ]]; do :; done
  [[ $line == pointer* ]] && seconds_since "$start" && kill "$game" && wait "$game"
}

window() {
  local display times
  exec {display}< <(exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 2>/dev/null)
  server=$!
  read -r DISPLAY <&"$display"
  export DISPLAY=:$DISPLAY

  times=$(for _ in 1 2 3 4 5; do launch_time || exit; done | sort -n)
  report "launch to first frame" "$(sed -n 3p <<<"$times")" 0.5 s "the median of 5"
  bench WindowGame
  report "peak memory over the whole game" "$(result .benchmarks[0].peak_MB)" 200 MB \
    "$(result '.benchmarks[0] | "\(.hitches) of \(.frames) frames over 50 ms, the worst \(.worst_ms | round) ms"')"
  bench WindowSwitches
  # Containers and the allocator's own lists do not end on the very byte where they began.
  report "growth over 100 level switches" "$(result .benchmarks[0].heap_growth_kB)" 50 kB \
    "round the menu and $(($(result .benchmarks[0].levels) - 1)) chapters"
}

# In a copy of the sources, so as to leave the working tree and its build alone.
build_times() {
  local start copy=$scratch/copy
  mkdir "$copy"
  git ls-files -z | xargs -0 cp -P --parents -t "$copy"
  start=$EPOCHREALTIME
  cmake -S "$copy" --preset release -D CMAKE_CXX_COMPILER_LAUNCHER= >/dev/null
  cmake --build "$copy/build/release" --parallel 8 >/dev/null
  report "clean release build, tests and all" "$(seconds_since "$start")" 180 s
  echo "// Edited." >>"$copy/src/game/levels/level1/rm_pier/mod_pier.cpp"
  start=$EPOCHREALTIME
  cmake --build "$copy/build/release" --parallel 8 >/dev/null
  report "rebuild after editing one room" "$(seconds_since "$start")" 10 s
}

server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$scratch"' EXIT
need_packages jq xvfb git
(($#)) || set -- play window build
for group in "$@"; do
  case $group in
    play | window)
      if [[ -z ${BENCH_BUILD:-} ]]; then
        build release casebook >/dev/null
        build release bench >/dev/null
      fi
      "$group"
      ;;
    build) build_times ;;
    *) echo "usage: $0 [play] [window] [build]" >&2 && exit 2 ;;
  esac
done
exit "$missed"
