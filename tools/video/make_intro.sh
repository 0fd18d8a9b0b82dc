#!/usr/bin/env bash
# Renders the introduction video from the game itself: the program plays intro_replay.json headless,
# saves every frame, and Debian's ffmpeg encodes them as WebM (VP9) into content/Video/intro.webm.
# The captions are not in the picture: the video screen lays them over it at 7 s and 11.5 s, where
# the replay groups pieces and swipes the bins. Usage: tools/video/make_intro.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
program="${1:-$root/build}/binwhirl"
out="$root/content/Video/intro.webm"
frames=990 # 16.5 s at 60 frames a second

command -v ffmpeg >/dev/null || { echo "make_intro.sh: needs Debian's ffmpeg (apt-get install ffmpeg)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/frames" "$work/data"
"$program" --headless --no-intro --screen 540x960 --seed 11 --data-dir "$work/data" \
    --replay "$here/intro_replay.json" --frames "$frames" --record "$work/frames" >/dev/null
# Every second frame (30 a second), a constant quality that keeps the file well under 1 MB, and a
# key frame each second so that the player can start anywhere quickly.
ffmpeg -loglevel error -y -framerate 60 -i "$work/frames/frame_%05d.png" -vf "fps=30,format=yuv420p" \
    -c:v libvpx-vp9 -b:v 0 -crf 50 -deadline good -cpu-used 2 -g 30 -an "$out"
ls -l "$out"
