#!/usr/bin/env bash
# window_startup.sh GATEHOLD [RUNS] [OUTDIR] [LEVEL]
# The windowed start-up as a new player meets it, RUNS times (default 7): a fresh data folder,
# a 1280x720 window under Xvfb (Mesa through SDL's renderer, dummy audio), the first scene
# with the language popup. Each run waits for the game's own log line "the tap-to-start button
# after N ms beyond its 2000 ms wait": N runs from the process's start (the kernel's record
# of its fork) to the end of the drawn frame on which the button first shows, less the
# button's designed wait. The game is then closed.
# With LEVEL, each run starts the battle of that level instead (--level LEVEL) and waits for
# "the battle's tap to start after N ms beyond its 900 ms of loading": N runs to the end of the
# frame on which the loading view's tap to start first shows, less the loading's designed wait.
# Alternately with each run, the floor: bench/window_floor beside the game's build (a bare
# program opening the same window and renderer and presenting one frame), from its own start.
# Prints each run, the medians and the load average.
# Example: bench/window_startup.sh build/release/app/gatehold 7
#          bench/window_startup.sh build/release/app/gatehold 7 /tmp/battle 12
set -u
bin=$(realpath "$1") runs=${2:-7} out=${3:-$(mktemp -d)} level=${4:-}
start=() figure_line="tap-to-start button after"
if [[ -n "$level" ]]; then
  start=(--level "$level") figure_line="the battle's tap to start after"
fi
floor=$(dirname "$bin")/../bench/window_floor
display=:$((150 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
median() {
  sort -n | awk '{v[NR] = $1} END {if (NR) print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
figures=() floors=()
for ((i = 1; i <= runs; ++i)); do
  rm -rf "$out/data$i" && mkdir -p "$out/data$i"
  "$bin" --window 1280x720 --data-dir "$out/data$i" "${start[@]}" >"$out/game$i.log" 2>&1 &
  game=$!
  for ((t = 0; t < 100; ++t)); do
    grep -q "$figure_line" "$out/game$i.log" && break
    sleep 0.1
  done
  kill -TERM "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  figure=$(sed -n "s/.*$figure_line \([0-9]*\) ms.*/\1/p" "$out/game$i.log")
  [[ -n "$figure" ]] && figures+=("$figure")
  line="run $i: ${figure:-none} ms"
  if [[ -x "$floor" ]]; then
    f=$("$floor" 2>/dev/null | sed -n 's/.* after \([0-9]*\) ms.*/\1/p')
    [[ -n "$f" ]] && floors+=("$f")
    line+=", bare window ${f:-none} ms"
  fi
  echo "$line"
done
echo "median of ${#figures[@]} runs: $(printf '%s\n' "${figures[@]}" | median) ms" \
  "(bare window: $(printf '%s\n' "${floors[@]}" | median) ms)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); logs in $out"
