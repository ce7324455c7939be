#!/usr/bin/env bash
# window_rss.sh GATEHOLD [SECONDS] [OUTDIR]
# Peak resident memory of a windowed battle as a player runs it: level "12" in a 1280x720
# window under Xvfb, started from the loading view, its first wave called from the road's
# marker, fast-forward held (speed 6), "Next wave" pressed every 5 s, for SECONDS (default 40),
# then the window closed. Prints /usr/bin/time -v's peak and where the memory sits
# (/proc/PID/smaps, mid-battle). Needs xvfb, xdotool and imagemagick (for the screenshots).
# Example: bench/window_rss.sh build/release/app/gatehold
set -u
bin=$(realpath "$1") secs=${2:-40} out=${3:-$(mktemp -d)}
mkdir -p "$out/data"
display=:$((100 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
/usr/bin/time -v -o "$out/time.txt" "$bin" --window 1280x720 --level 12 --data-dir "$out/data" \
  >"$out/game.log" 2>&1 &
timer=$!
game() { pgrep -P "$timer" | head -1; }
press() { xdotool mousemove "$1" "$2" mousedown 1; sleep 0.15; xdotool mouseup 1; }
sleep 4
import -window root "$out/loading.png"
press 640 360 && sleep 1 && press 640 360 && sleep 1  # tap to start
press 87 431 && sleep 1                                # the first wave's marker
xdotool keydown f && sleep 0.5 && xdotool keyup f      # fast-forward: speed 6
for ((i = 1; i <= secs / 5; ++i)); do
  sleep 5
  press 125 665  # "Next wave"
  if ((i == secs / 10)); then
    import -window root "$out/battle.png"
    cp "/proc/$(game)/smaps" "$out/smaps.txt"
  fi
done
kill -TERM "$(game)"
wait "$timer"
grep -E "Maximum resident|Exit status" "$out/time.txt"
awk '/^[0-9a-f]+-[0-9a-f]+ /{name = $6 == "" ? "[anonymous]" : $6} /^Rss:/{rss[name] += $2}
     END {for (n in rss) if (rss[n] >= 1024) printf "%8.1f MB  %s\n", rss[n] / 1024, n}' \
  "$out/smaps.txt" | sort -rn | head -8
echo "screenshots, log and figures in $out"
