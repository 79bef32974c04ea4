#!/usr/bin/env bash
# Runs every fuzz target of a TAVORIN_FUZZ build for a bounded time.
#
#   scripts/run-fuzz.sh [build-dir] [seconds-per-target] [target...]
#
# Each target grows its own corpus in <build-dir>/fuzz/corpus/<target>, starting from the seed
# folders the build lists (fuzz/seeds, the past findings in fuzz/regressions, examples,
# tests/data and the public samples; all only read). A finding is written to
# <build-dir>/fuzz/artifacts/<target>/; fix it, give it a test, and keep the input in
# fuzz/regressions. FUZZ_MAX_LEN overrides the longest input tried. Every run is added to
# <build-dir>/fuzz/history.tsv, and the totals per target are printed at the end. The exit
# status is 1 when any target found something.
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-fuzz}"
seconds="${2:-60}"
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(line_reader charset import export settings markup)
fi

# Longer inputs find little more and cost much time under the sanitizers: a line reader or a
# converter meets everything within a few kilobytes, a whole import within a few dozen records.
max_len() {
    case "$1" in
        charset | settings | markup) echo 4096 ;;
        line_reader) echo 8192 ;;
        *) echo 16384 ;;
    esac
}

# Markup is fuzzed with pieces of HTML, everything else with pieces of GEDCOM and settings files.
dictionary() {
    case "$1" in
        markup) echo "$root/fuzz/markup.dict" ;;
        *) echo "$root/fuzz/gedcom.dict" ;;
    esac
}

# The export target writes a site per input into a temporary folder: in memory where possible.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

fuzz="$build/fuzz"
mapfile -t seeds < "$fuzz/seed-dirs.txt"
history="$fuzz/history.tsv"
found=0

for target in "${targets[@]}"; do
    corpus="$fuzz/corpus/$target"
    artifacts="$fuzz/artifacts/$target"
    log="$fuzz/$target.log"
    mkdir -p "$corpus" "$artifacts"
    start=$(date +%s)
    "$fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -max_len="${FUZZ_MAX_LEN:-$(max_len "$target")}" \
        -dict="$(dictionary "$target")" -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$corpus" "${seeds[@]}" >"$log" 2>&1
    status=$?
    elapsed=$(( $(date +%s) - start ))
    executions=$(awk '/stat::number_of_executed_units/ {n = $2} END {print n}' "$log")
    executions=${executions:-0}
    result=clean
    if [ $status -ne 0 ]; then
        result="finding (exit $status, see $log)"
        found=1
    fi
    printf '%s\t%s\t%s\t%s\t%s\n' "$(date -u +%FT%TZ)" "$target" "$elapsed" "$executions" \
        "$result" >>"$history"
    printf 'fuzz_%-12s %6s s %12s executions  %s\n' "$target" "$elapsed" "$executions" "$result"
done

echo "Totals over every run recorded in $history:"
awk -F'\t' '{ s[$2] += $3; e[$2] += $4; if ($5 != "clean") f[$2]++ }
    END { for (t in s) printf "  fuzz_%-12s %8.2f h %14d executions  %d run(s) with findings\n",
                              t, s[t] / 3600, e[t], f[t] }' "$history" | sort
exit $found
