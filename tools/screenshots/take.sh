#!/bin/sh
# The menu, a game and the game-over screen at each screen shape, drawn headless into
# docs/screenshots/<screen>_<W>x<H>.png. Each shape has its replay (play_<W>x<H>.json): a tap on
# the drawn play button; the game is then left alone until its first piece ends it.
# Usage: tools/screenshots/take.sh [program] [shape...]
set -e
here=$(dirname "$0")
program=${1:-build/binwhirl}
[ $# -gt 0 ] && shift
shapes=${*:-1536x2048 1200x1920 1080x2340 1080x1920 1280x720}
out=${OUT:-docs/screenshots}
mkdir -p "$out"
# A first visit each time: no coins, no best, whatever this machine played before; the tutorial
# counts as played, so that Play starts a normal game.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {
    rm -rf "$data"/*
    "$program" --headless --no-intro --data-dir "$data" --seed 7 --tutorial-done "$@"
}
for shape in $shapes; do
    replay="$here/play_$shape.json"
    run --screen "$shape" --frames 120 --screenshot "$out/menu_$shape.png"
    run --screen "$shape" --replay "$replay" --frames 400 --screenshot "$out/game_$shape.png"
    run --screen "$shape" --replay "$replay" --frames 800 --screenshot "$out/gameover_$shape.png"
done
