#!/bin/bash
# Installs what is missing, builds, and runs every test. The printing tests
# start a private print scheduler of their own; no real printer is used.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --tests
cd "$top/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)" --timeout 300

# Then each test program again as one process, its tests in a shuffled
# order: a test that leans on what another left behind fails here. Three
# fixed orders and a new one each run, whose seed the log shows;
#   build/gridpages_tests --gtest_shuffle --gtest_random_seed=SEED
# runs that order again.
fresh=$(( $(od -An -N4 -tu4 /dev/urandom) % 99999 + 1 ))
echo "test.sh: each test program in shuffled order, one process each, seeds 1 2 3 and $fresh (new this run)"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
runs=()
for seed in 1 2 3 "$fresh"; do
    for program in gridpages_page_tests gridpages_tests; do
        timeout 1200 "./$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
            >"$logs/$program-$seed.log" 2>&1 &
        runs+=("$!:$program:$seed")
    done
done
failed=0
for run in "${runs[@]}"; do
    IFS=: read -r pid program seed <<<"$run"
    if wait "$pid"; then
        echo "test.sh: $program, seed $seed: passed"
    else
        echo "test.sh: $program, seed $seed: FAILED; its log:"
        grep -v -e 'This plugin does not support' "$logs/$program-$seed.log" | tail -n 60
        failed=1
    fi
done
exit "$failed"
