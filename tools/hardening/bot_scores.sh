#!/usr/bin/env bash
# The bot's first game in each mode over SEEDS seeds: every score, and the median.
# usage: bot_scores.sh BINARY [SEEDS] [FRAMES]
set -euo pipefail
BINARY=$1
SEEDS=${2:-20}
FRAMES=${3:-72000}
for mode in basic pro master apprentice; do
    scores=()
    for seed in $(seq 1 "$SEEDS"); do
        data=$(mktemp -d)
        score=$("$BINARY" --headless --bot --bot-mode "$mode" --seed "$seed" --frames "$FRAMES" --data-dir "$data" 2>&1 |
            grep -m1 -o 'bot: game 1 over with [0-9]* points' | grep -o '[0-9]* points' | grep -o '[0-9]*' || echo none)
        rm -rf "$data"
        scores+=("$score")
    done
    median=$(printf '%s\n' "${scores[@]}" | grep -v none | sort -n | awk '{a[NR]=$1} END {if (NR) print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2); else print "-"}')
    echo "$mode: median $median; ${scores[*]}"
done
