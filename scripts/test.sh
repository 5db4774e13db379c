#!/bin/bash
# Installs what is missing, builds, and runs every test. The printing tests
# start a private print scheduler of their own; no real printer is used.
#   test.sh              ctest, then each test program in 4 shuffled orders
#   test.sh --repeat N   the same with N shuffled orders of each program
#   test.sh --jobs J     at most J tests or programs at once (default: the
#                        number of processors)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "test.sh: $*" >&2; exit 2; }
whole() { [[ "$2" =~ ^[1-9][0-9]*$ ]] || fail "$1 takes a whole number of 1 or more, not '$2'"; }

repeat=4
jobs=$(nproc)
while [ $# -gt 0 ]; do
    case "$1" in
        --repeat) [ $# -ge 2 ] || fail "--repeat needs a number"; whole --repeat "$2"; repeat=$2; shift 2 ;;
        --jobs) [ $# -ge 2 ] || fail "--jobs needs a number"; whole --jobs "$2"; jobs=$2; shift 2 ;;
        *) fail "unknown option '$1' (use --repeat N, --jobs J or nothing)" ;;
    esac
done

"$top/scripts/setup.sh" --tests
cd "$top/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$jobs" --timeout 300

# Then each test program again as one process, its tests in a shuffled
# order: a test that leans on what another left behind fails here. The
# fixed orders 1 2 3 come first, then new ones, whose seeds the log shows;
#   build/gridpages_tests --gtest_shuffle --gtest_random_seed=SEED
# runs that order again.
seeds=()
for ((n = 1; n <= repeat; ++n)); do
    if [ "$n" -le 3 ]; then
        seeds+=("$n")
    else
        seeds+=("$(($(od -An -N4 -tu4 /dev/urandom) % 99999 + 1))")
    fi
done
echo "test.sh: each test program in $repeat shuffled orders, one process each, seeds ${seeds[*]}" \
    "(those past 3 new this run), $jobs at once"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
runs=()
running=0
for seed in "${seeds[@]}"; do
    for program in gridpages_page_tests gridpages_tests gridpages_added_activity_tests; do
        if [ "$running" -ge "$jobs" ]; then
            wait -n || true
            running=$((running - 1))
        fi
        log="$logs/$program-$seed-${#runs[@]}"
        (
            rc=0
            timeout 1200 "./$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
                >"$log.log" 2>&1 || rc=$?
            echo "$rc" >"$log.rc"
        ) &
        running=$((running + 1))
        runs+=("$log:$program:$seed")
    done
done
wait
failed=0
for run in "${runs[@]}"; do
    IFS=: read -r log program seed <<<"$run"
    if [ "$(cat "$log.rc" 2>/dev/null)" = 0 ]; then
        echo "test.sh: $program, seed $seed: passed"
    else
        echo "test.sh: $program, seed $seed: FAILED; its log:"
        grep -v -e 'This plugin does not support' "$log.log" | tail -n 60
        failed=1
    fi
done
exit "$failed"
