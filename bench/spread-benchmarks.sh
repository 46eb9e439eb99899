#!/usr/bin/env bash
# Counting past one process: what checkpoints cost, and how the MPI count's
# time and per-process memory change with its processes. Figures only; the
# ratios within one run are what count on a shared machine.
# Usage: bench/spread-benchmarks.sh BUILD_DIR (BENCH_LONG=1 adds 8x8 closed).
set -euo pipefail
bin=${1:-build}/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1  # CI runs as root

seconds() { /usr/bin/time -f "%e" -o "$work/time" "$@" >"$work/out" 2>"$work/err"; cat "$work/time"; }
peak_mb() { /usr/bin/time -f "%M" -o "$work/peak" "$@" >/dev/null 2>&1; echo $(($(cat "$work/peak") / 1024)); }

checkpoint_overhead() {  # board arguments, then the intervals to try
    local board=$1
    shift
    local plain
    plain=$(seconds "$bin/knights-solve" $board --count)
    echo "knights-solve $board --count: $plain s without checkpoints"
    for every in "$@"; do
        rm -rf "$work/ck"
        local with
        with=$(seconds "$bin/knights-solve" $board --count --checkpoint "$work/ck" --checkpoint-every "$every")
        printf '  --checkpoint-every %-4s %6.1f s, %+.1f%% (checkpoint %s MB)\n' "$every" "$with" \
            "$(echo "($with - $plain) * 100 / $plain" | bc -l)" "$(du -sm "$work/ck" | cut -f1)"
    done
}

scaling() {  # board arguments
    local board=$1 alone
    alone=$(peak_mb "$bin/knights-solve" $board --count --threads 1)
    echo "knights-solve $board --count --threads 1: one process, peak $alone MB"
    for n in 1 2 3; do
        local wall
        wall=$(seconds mpirun --oversubscribe -np $n "$bin/knights-solve-mpi" $board --count --threads 1 --process-memory)
        local peaks
        peaks=$(sed -n 's/^Peak memory by process (MB): //p' "$work/err")
        local most
        most=$(tr ' ' '\n' <<<"$peaks" | sort -n | tail -1)
        printf '  %d processes: %6.1f s, peak MB by process: %s (largest %.2f of one process)\n' "$n" "$wall" "$peaks" \
            "$(echo "$most / $alone" | bc -l)"
        head -1 "$work/out" | sed 's/^/    /'
    done
}

echo "== Checkpoints: the count's time with and without them"
checkpoint_overhead "--rows 7 --columns 7 --all-starts" 0 10 30
if [ -n "${BENCH_LONG:-}" ]; then
    checkpoint_overhead "--rows 8 --columns 8 --closed" 300
fi

echo
echo "== MPI: one thread a process on this machine's cores (3 processes share 2 cores)"
scaling "--rows 7 --columns 7 --all-starts"
if [ -n "${BENCH_LONG:-}" ]; then
    scaling "--rows 8 --columns 8 --closed"
else
    echo "(BENCH_LONG=1 make bench adds 8x8 closed: an hour)"
fi
