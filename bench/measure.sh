#!/bin/bash
# Measures every figure that the game is held to, and exits with 1 when one is missed. It wants a quiet machine.
# Arguments choose among: play window build
set -euo pipefail
source "$(dirname "$0")/../tools/setup.sh"
cd "$root"
export LC_ALL=C SDL_AUDIODRIVER=dummy

scratch=$(mktemp -d)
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
  build/release/bench --benchmark_filter="$1" --benchmark_format=json >"$scratch/results" 2>"$scratch/log" ||
    { cat "$scratch/log" >&2 && exit 1; }
}

result() { jq -er "$1" "$scratch/results"; }

# report_slowest WHAT PATTERN LIMIT_MS
report_slowest() {
  local slowest
  slowest="[.benchmarks[] | select(.name | test(\"$2\"))] | max_by(.cpu_time)"
  report "$1" "$(result "$slowest.cpu_time")" "$3" ms \
    "$(result "$slowest | \"\(.name | sub(\"/iter.*\"; \"\")), \(.real_time * 1000 | round / 1000) ms by the clock\"")"
}

play() {
  bench .
  report_slowest "a frame without drawing" ^Frame/ 0.1
  report_slowest "a frame drawn with a close-up open" ^Draw/zz_ 8
  report_slowest "a frame drawn anywhere" ^Draw/ 8
  report_slowest "loading a nearly finished chapter" ^Load 50
  report_slowest "a save without the flush" ^Save 2
  report_slowest "the whole walkthrough" ^Walkthrough 2000
}

# The first line of the pointer's trace follows the first frame.
launch_time() {
  local start=$EPOCHREALTIME game line
  coproc { exec build/release/casebook --data-dir "$scratch/data" --config debug.pointer=true 2>&1; }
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
  bench WindowChapter
  report "peak memory over the whole chapter" "$(result .benchmarks[0].peak_MB)" 200 MB \
    "$(result '.benchmarks[0] | "\(.hitches) of \(.frames) frames over 50 ms, the worst \(.worst_ms | round) ms"')"
  bench WindowSwitches
  # Containers and the allocator's own lists do not end on the very byte where they began.
  report "growth over 100 level switches" "$(result .benchmarks[0].heap_growth_kB)" 50 kB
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
      build release casebook >/dev/null
      build release bench >/dev/null
      "$group"
      ;;
    build) build_times ;;
    *) echo "usage: $0 [play] [window] [build]" >&2 && exit 2 ;;
  esac
done
exit "$missed"
