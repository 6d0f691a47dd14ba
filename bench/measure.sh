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
  printf '%-50s %9.3f %-4s  at most %-4s %-6s %s\n' "$1" "$2" "$4" "$3" "$verdict" "${5:-}"
}

seconds_since() { awk "BEGIN { print $EPOCHREALTIME - $1 }"; }

# bench FILTER [RUNS]
bench() {
  "$binaries/bench" --benchmark_filter="$1" --benchmark_repetitions="${2:-1}" --benchmark_format=json \
    >"$scratch/results" 2>"$scratch/log" || { cat "$scratch/log" >&2 && exit 1; }
}

# Of several runs, a figure is their median, and a ratio is the median of its value in each run, with the least and
# the greatest.
helpers='
def median: sort | if length % 2 == 1 then .[(length - 1) / 2] else (.[length / 2 - 1] + .[length / 2]) / 2 end;
def runs(prefix): [.benchmarks[] | select(.run_type == "iteration" and (.name | startswith(prefix)))] | group_by(.name);
def spread($field): "runs \(.[$field + "_least"] * 100 | round / 100)-\(.[$field + "_most"] * 100 | round / 100)";
'
result() { jq -er "$helpers $1" "$scratch/results"; }

# report_runs WHAT PATTERN LIMIT_MS: the slowest of those benchmarks by the median of its runs on the wall clock, with
# the spread of its runs and the time of the thread that did the work beside it.
report_runs() {
  local slowest="[.benchmarks[] | select(.name | test(\"$2\"))] | max_by(.wall_ms)"
  report "$1" "$(result "$slowest.wall_ms")" "$3" ms "$(result "def ms: . * 1000 | round / 1000; $slowest |
    \"\(.name | sub(\"/iter.*\"; \"\")): median of \(.runs), \(.wall_low_ms | ms)-\(.wall_high_ms | ms) by the wall \" +
    \"clock; \(.thread_ms | ms) (\(.thread_low_ms | ms)-\(.thread_high_ms | ms)) by its thread's\"")"
}

# Each room, close-up, scene and minigame at its busiest moment, a table for each chapter. "played" is the mean of
# the frames that the window draws there, only where they change, while the pointer sweeps over the stage: the
# drawing thread's time for the draw list and its drawing, and "wall" the same by the wall clock. Neither holds the
# painting ahead once a frame is drawn, nor what other threads paint; "frame" is all that the thread does for the same
# frames by the wall clock, the game's frame and the painting ahead too, and any wait for the other threads, short
# only of handing the parts that changed to a window system. "drawn" is the share of the frames that draw anything; "still" as "played" with the pointer at
# rest; "whole" those frames drawn whole. Each is against the floor, one fixed picture that a bare SDL program draws,
# the same for every place; and the whole frame also against its own calls issued again by themselves, through SDL and
# our own blitters. All are measured in between the frames of the place itself. Each figure is the
# median of five rounds, and so is each ratio, of its value in each round.
QUIET_ROOMS='["level1/rm_palacehall", "level1/rm_study", "level2/rm_study2"]'
places() {
  local places='[.benchmarks[] | select(.name | startswith("Place/")) |
    .chapter = (.name | split("/")[1]) | .place = (.name | split("/")[2:] | join("/") | sub("/iter.*"; ""))]'
  local chapter worst
  printf 'The floor, one fixed picture for every place, by itself: %.2f ms a frame\n' \
    "$(result '.benchmarks[] | select(.name | startswith("Floor")) | .cpu_time')"
  for chapter in $(result "$places | map(.chapter) | unique | .[]"); do
    printf '\n%-28s %7s %7s %7s %5s %7s %7s %7s %7s %7s %7s %7s %5s %5s\n' "$chapter" played "wall" frame drawn still \
      whole floor "pl/fl" "st/fl" "wh/fl" "wh/rep" calls hitch
    result "$places | .[] | select(.chapter == \"$chapter\") | [.place, .draw_ms, .draw_wall_ms, .frame_wall_ms, .drawn,
      .still_ms, .whole_ms, .floor_ms, .draw_floor, .still_floor, .whole_floor, .whole_replay, .calls, .hitches] | @tsv" |
      awk -F'\t' '{ printf "%-28s %7.2f %7.2f %7.2f %5.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %5d %5d\n",
        $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14 }'
  done
  echo
  for chapter in $(result "$places | map(.chapter) | unique | .[]"); do
    worst="$places | map(select(.chapter == \"$chapter\")) | max_by(.draw_floor)"
    report "$chapter: the busiest place in play / the floor" "$(result "$worst.draw_floor")" 1.5 x \
      "$(result "$worst | \"\\(.place), \\(spread(\"draw_floor\"))\"")"
  done
  worst="$places | map(select(.chapter + \"/\" + .place | IN($QUIET_ROOMS[]))) | max_by(.still_floor)"
  report "a quiet room left alone / the floor" "$(result "$worst.still_floor")" 0.25 x \
    "$(result "$worst | \"\\(.chapter)/\\(.place), \\(spread(\"still_floor\"))\"");\
 $(result "$places | map(select(.place | startswith(\"zz_\"))) |
   \"\\(map(select(.still_floor <= 0.25)) | length) of \\(length) close-ups as low\"")"
  worst="$places | max_by(.whole_replay)"
  report "the busiest whole frame / its calls issued again" "$(result "$worst.whole_replay")" 1.25 x \
    "$(result "$worst | \"\\(.chapter)/\\(.place), \\(spread(\"whole_replay\"))\"")"
  printf 'Frames over 50 ms by the wall clock, in all places: %d\n' "$(result "$places | map(.hitches) | add")"
}

play() {
  bench '^(Floor|Place/)'
  places
  bench '^(Tick/|Load/|Save/|Walkthrough)'
  report_runs "a frame without drawing" ^Tick/ 0.05
  local cold='[.benchmarks[] | select(.name | startswith("Tick/"))] | max_by(.cold_wall_ms)'
  printf 'The same in a copy that pays for its first writes to each page: %.3f ms (%s; %.1f faults a run, against %.1f)\n' \
    "$(result "$cold | .cold_wall_ms")" "$(result "$cold | \"\\(.name | sub(\"/iter.*\"; \"\")), \\(.cold_wall_low_ms * 1000 | round / 1000)-\\(.cold_wall_high_ms * 1000 | round / 1000)\"")" \
    "$(result "$cold | .cold_faults")" "$(result "$cold | .faults")"
  printf 'Frames without drawing that another program broke off, timed by their thread: %d of %d\n' \
    "$(result '[.benchmarks[] | select(.name | startswith("Tick/")) | .broken_off] | add')" \
    "$(result '[.benchmarks[] | select(.name | startswith("Tick/")) | .frames] | add')"
  report_runs "loading a nearly finished chapter" ^Load/ 25
  report_runs "a save without the flush" ^Save/ 1
  # At most 2 ms for each second of play: 500 times as fast as a player.
  local walk='.benchmarks[] | select(.name | startswith("Walkthrough"))'
  report "the whole game's walkthrough, a second of play" "$(result "$walk | .cpu_time / .game_s")" 2 ms \
    "$(result "$walk | \"\\(.cpu_time | round) ms for \\(.game_s | round) s of play\"")"
}

window() {
  local display
  mkdir "$scratch/screen"
  exec {display}< <(exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 -fbdir "$scratch/screen" 2>/dev/null)
  server=$!
  read -r DISPLAY <&"$display"
  export DISPLAY=:$DISPLAY

  BENCH_SCREEN_FILE=$scratch/screen/Xvfb_screen0 bench WindowLaunch
  report_runs "launch to the intro's first frame" WindowLaunch 300
  bench WindowGame
  report "peak memory over the whole game" "$(result .benchmarks[0].peak_MB)" 200 MB \
    "$(result '.benchmarks[0] | "\(.hitches) of \(.frames) frames over 50 ms, the worst \(.worst_ms | round) ms"')"
  printf 'The window'"'"'s frames, drawn, presented and painted ahead, by the wall clock: %.2f ms, %.2f ms at the 99th percentile\n' \
    "$(result .benchmarks[0].mean_wall_ms)" "$(result .benchmarks[0].p99_wall_ms)"
  bench WindowIdle 5
  local idle='runs("WindowIdle/") | map({place: (.[0].name | split("/")[1:] | join("/") | sub("/iter.*"; "")),
    share: (map(.core_share) | median),
    share_least: (map(.core_share) | min), share_most: (map(.core_share) | max)})'
  local place
  for place in level1/rm_palacehall level1/rm_study; do
    report "the window left on $place" "$(result "$idle | .[] | select(.place == \"$place\") | .share")" 0.1 core \
      "$(result "$idle | .[] | select(.place == \"$place\") | spread(\"share\")")"
  done
  printf 'The window left on level 3'"'"'s first room, in the rain: %.2f of a core\n' \
    "$(result "$idle | .[] | select(.place == \"level3/rm_entrancetoheadquarters\") | .share")"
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
