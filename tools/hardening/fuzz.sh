#!/usr/bin/env bash
# Runs every libFuzzer harness of tests/fuzz for SECONDS each (a few at once) and prints, per
# harness, the executions, the crashes and the peak memory. Usage: fuzz.sh BUILD_DIR SECONDS
# Each harness keeps its corpus in BUILD_DIR/corpus/<harness> between runs; inputs that crashed
# are written to BUILD_DIR/crashes/. Exits non-zero when any harness crashed.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=$1
SECONDS_EACH=$2
PARALLEL=${FUZZ_PARALLEL:-4}

# Seeds: the shipped content and hand-written inputs of tests/fuzz/seeds.
seeds_of() {
    local harness=$1
    case "$harness" in
    costume_document) ls "$ROOT"/content/{Costumes,Worlds,Powerups,dailyCostumes,GiftCostumes}.json ;;
    language_table) ls "$ROOT"/content/localizedText_*.json ;;
    settings_document) ls "$ROOT"/content/Settings.json ;;
    replay) ls "$ROOT"/tools/screenshots/*.json ;;
    sound_score) find "$ROOT/tools/sound_synth/sources" -name '*.txt' ;;
    # The sounds are rendered at build time; the short ones fit under the harness's max_len.
    ogg_vorbis) find "$BUILD/content/Sounds" -name '*.ogg' -size -64k ;;
    esac
    [ -d "$ROOT/tests/fuzz/seeds/$harness" ] && find "$ROOT/tests/fuzz/seeds/$harness" -type f
    # Inputs that once crashed a harness stay in its seeds (they are unit tests too).
    [ -d "$ROOT/tests/fuzz/regressions/$harness" ] && find "$ROOT/tests/fuzz/regressions/$harness" -type f
    return 0
}

run_one() {
    local harness=$1
    local corpus="$BUILD/corpus/$harness" log="$BUILD/logs/$harness.log"
    mkdir -p "$corpus" "$BUILD/logs" "$BUILD/crashes"
    local seed
    while IFS= read -r seed; do cp -f "$seed" "$corpus/seed-$(basename "$seed")"; done < <(seeds_of "$harness")
    local status=0
    "$BUILD/fuzz/fuzz_$harness" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$BUILD/crashes/$harness-" "$corpus" >"$log" 2>&1 || status=$?
    local execs peak crashes
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    peak=$(grep -o 'stat::peak_rss_mb: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    crashes=$(grep -c "Test unit written to" "$log" || true)
    [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ] && crashes=1
    printf '%s %s %s %s\n' "$harness" "${execs:-?}" "${crashes}" "${peak:-?}" >"$BUILD/logs/$harness.result"
}

mapfile -t harnesses < <(cd "$BUILD/fuzz" && ls fuzz_* | sed 's/^fuzz_//')
running=0
for harness in "${harnesses[@]}"; do
    run_one "$harness" &
    running=$((running + 1))
    if [ "$running" -ge "$PARALLEL" ]; then wait -n || true; running=$((running - 1)); fi
done
wait

failed=0
printf '%-20s %14s %8s %14s\n' harness executions crashes "peak memory"
for harness in "${harnesses[@]}"; do
    read -r name execs crashes peak <"$BUILD/logs/$harness.result"
    printf '%-20s %14s %8s %11s MB\n' "$name" "$execs" "$crashes" "$peak"
    if [ "$crashes" != 0 ]; then
        failed=1
        grep -m1 -E "ERROR|SUMMARY|Test unit written" "$BUILD/logs/$harness.log" | sed 's/^/    /' || true
    fi
done
[ "$failed" -eq 0 ] || { echo "crashing inputs are in $BUILD/crashes/ (logs in $BUILD/logs/)" >&2; exit 1; }
