#!/usr/bin/env bash
# Counts one kept job again and compares it with its kept output: the check
# that a folder of job outputs (counts/8x8-open) is what the program counts.
#
#   scripts/recount-job.sh FOLDER ROWS COLUMNS JOB [THREADS]
#
# Exit 0 when the count equals the kept output, 1 when it differs, and the
# count's own exit when it could not be made.
set -euo pipefail
folder=$1 rows=$2 columns=$3 job=$4 threads=${5:-2}
solve=${KNIGHTS_SOLVE:-$(dirname "$0")/../build/bin/knights-solve}
kept=$folder/job-$job.txt
[ -f "$kept" ] || { echo "recount-job: no kept output $kept" >&2; exit 2; }
again=$(mktemp)
trap 'rm -f "$again"' EXIT
start=$(date +%s)
"$solve" --rows "$rows" --columns "$columns" --count --by-ends --job "$job" --threads "$threads" \
    --max-memory 20000 --output "$again" --force
if cmp -s "$kept" "$again"; then
    echo "job $job: the same as $kept ($(( $(date +%s) - start )) s)"
else
    echo "job $job: differs from $kept:"
    diff "$kept" "$again" || true
    exit 1
fi
