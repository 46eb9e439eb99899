#!/usr/bin/env bash
# A long count shows its progress on a terminal, and nothing of it elsewhere.
set -euo pipefail
solve=$1
args="--rows 6 --columns 6 --count --policy static --max-placements 60000000"
on_terminal=$(script -qec "$solve $args" /dev/null)
grep -q "placements, .* million a second" <<<"$on_terminal" || { echo "no progress line on a terminal"; exit 1; }
piped_errors=$("$solve" $args 2>&1 >/dev/null || true)
[ -z "$piped_errors" ] || { echo "progress written where no terminal is: $piped_errors"; exit 1; }
echo "progress ok"
