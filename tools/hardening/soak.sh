#!/usr/bin/env bash
# The bot plays each mode headless at full speed for MINUTES of game time, losing each game on
# purpose at 2,000 points; memory is sampled every game minute. Fails when a run crashes or when
# memory grows by more than 5 % after minute 5. "games" counts the games that ended.
# usage: soak.sh BINARY MINUTES
set -euo pipefail
BINARY=$1
MINUTES=$2
failed=0
printf '%-11s %8s %14s %14s %10s %7s %s\n' mode minutes "memory min 5" "memory at end" "peak" games status
for mode in basic pro master apprentice; do
    data=$(mktemp -d)
    log=$(mktemp)
    status=0
    # It loses on purpose at 2,000 points (well past the end of the speed ramp), so that an hour
    # also goes through game overs, retries and new games.
    "$BINARY" --headless --bot --bot-mode "$mode" --bot-lose-at 2000 --seed 1 --frames $((MINUTES * 3600)) --data-dir "$data" \
        >/dev/null 2>"$log" || status=$?
    at5=$(grep -o 'bot: minute 5, memory [0-9.]*' "$log" | grep -o '[0-9.]*$' || true)
    last=$(grep 'bot: minute ' "$log" | tail -1)
    atEnd=$(sed -n 's/.*memory \([0-9.]*\) MB.*/\1/p' <<<"$last")
    peak=$(sed -n 's/.*peak \([0-9.]*\) MB.*/\1/p' <<<"$last")
    games=$(grep -c 'bot: game .* over' "$log" || true)
    verdict=ok
    if [ "$status" -ne 0 ]; then
        verdict="crashed (status $status)"
    elif [ -n "$at5" ] && [ -n "$atEnd" ] && awk -v a="$at5" -v b="$atEnd" 'BEGIN { exit !(b > a * 1.05) }'; then
        verdict="memory grew more than 5 %"
    fi
    [ "$verdict" = ok ] || failed=1
    printf '%-11s %8s %11s MB %11s MB %7s MB %7s %s\n' "$mode" "$MINUTES" "${at5:--}" "${atEnd:--}" "${peak:--}" "$games" "$verdict"
    rm -rf "$data" "$log"
done
exit "$failed"
