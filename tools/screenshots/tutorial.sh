#!/bin/sh
# The guided first game at two phone shapes and in two languages, drawn headless into
# docs/screenshots/tutorial_<moment>_<language>_<W>x<H>.png: the difficulty choice, each lesson with
# its hand and message, and the closing message. Every run starts on an empty data folder (past the
# splash and the first-run video), as a new player's first game does, and plays the lessons with the
# touches of a replay made for the shape.
# Usage: tools/screenshots/tutorial.sh [program]
set -e
program=${1:-build/binwhirl}
out=${OUT:-docs/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The middle of a named object as the state dump of a run shows it: "x y".
centre_of() {
    python3 -c 'import json, sys
state = json.load(sys.stdin)
r = next(o["rect"] for o in state["objects"] if o["name"] == sys.argv[1])
print(int(r[0] + r[2] / 2), int(r[1] + r[3] / 2))' "$1"
}

# The touches of tests/flow/first_minutes.replay.json, sooner (every piece waits for its move, the
# touches only leave it time to fall) and placed for a screen W x H: the menu's play
# button and the choice's level button where this shape shows them, the pieces swiped in the middle
# of the field and the bins along the bottom strip.
replay() {
    w=$1 h=$2 play=$3 level=$4
    cx=$((w / 2))
    field_y=$((h * 45 / 100))
    row_y=$((h - h * 6 / 100))
    cat <<JSON
{"events": [
  {"frame": 20, "type": "tap", "x": ${play% *}, "y": ${play#* }},
  {"frame": 150, "type": "tap", "x": ${level% *}, "y": ${level#* }},
  {"frame": 440, "type": "swipe", "from": [$cx, $field_y], "to": [$((cx - 300)), $field_y], "frames": 6},
  {"frame": 700, "type": "tap", "x": $cx, "y": $field_y},
  {"frame": 1060, "type": "swipe", "from": [$cx, $field_y], "to": [$((cx + 300)), $field_y], "frames": 6},
  {"frame": 1100, "type": "swipe", "from": [$cx, $field_y], "to": [$((cx + 300)), $field_y], "frames": 6},
  {"frame": 1400, "type": "tap", "x": $cx, "y": $field_y},
  {"frame": 1760, "type": "swipe", "from": [$((cx - 200)), $row_y], "to": [$((cx + 200)), $row_y], "frames": 6},
  {"frame": 1820, "type": "swipe", "from": [$cx, $field_y], "to": [$((cx - 300)), $field_y], "frames": 6},
  {"frame": 2110, "type": "tap", "x": $cx, "y": $field_y}
]}
JSON
}

fresh() {
    rm -rf "$work/data"
    "$program" --headless --no-intro --data-dir "$work/data" --seed 7 "$@" 2>/dev/null
}

# moment:frame, each where the hand is in the visible part of its move.
moments="choice:140 lesson0:360 lesson1:1045 lesson2:1750 ready:2170"
for shape in 1080x2340 1080x1920; do
    w=${shape%x*}
    h=${shape#*x}
    play=$(fresh --screen "$shape" --frames 20 --dump-state | centre_of PlayButton)
    printf '{"events": [{"frame": 20, "type": "tap", "x": %s, "y": %s}]}' "${play% *}" "${play#* }" >"$work/menu.json"
    level=$(fresh --screen "$shape" --replay "$work/menu.json" --frames 140 --dump-state | centre_of DifficultyLevelButton)
    replay "$w" "$h" "$play" "$level" >"$work/replay_$shape.json"
    for language in English German; do
        (
            for moment in $moments; do
                name=${moment%:*}
                frame=${moment#*:}
                "$program" --headless --no-intro --data-dir "$work/data_${shape}_$language" --seed 7 --screen "$shape" \
                    --lang "$language" --replay "$work/replay_$shape.json" --frames "$frame" \
                    --screenshot "$out/tutorial_${name}_${language}_$shape.png" 2>/dev/null
                rm -rf "$work/data_${shape}_$language"
            done
        ) &
    done
done
# Four runs at a time: each draws every frame in software.
wait
