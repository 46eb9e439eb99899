#!/usr/bin/env bash
# knights-solve-mpi as a user launches it: on 2 processes it prints what
# knights-solve --method frontier prints, resumes its own checkpoints (one
# file a process) and refuses those of another number of processes, refuses
# what only one process can count, and gives each process's peak memory.
set -uo pipefail
mpirun=$1
mpi=$2
solve=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() {  # processes, then the arguments
    local n=$1
    shift
    "$mpirun" --oversubscribe -np "$n" "$mpi" "$@" </dev/null  # mpirun would read the tables below
}

while read -r arguments; do
    expected=$("$solve" $arguments --count --method frontier)
    expected_status=$?
    got=$(run 2 $arguments --count 2>"$work/err")
    status=$?
    [ "$got" = "$expected" ] || fail "$arguments: '$got', not '$expected'"
    [ $status -eq $expected_status ] || fail "$arguments: exit $status, not $expected_status: $(cat "$work/err")"
    echo "2 processes, $arguments: $(head -1 <<<"$got")"
done <<'TABLE'
--rows 7 --columns 7 --closed
--rows 6 --columns 6 --all-starts
--rows 5 --columns 5 --start 3,3
--rows 6 --columns 8 --closed --format json
TABLE

# Checkpoints: each process its own file, resumed on as many processes only.
run 2 --rows 6 --columns 6 --count --all-starts --checkpoint "$work/c" --checkpoint-every 0 >/dev/null \
    || fail "the count with checkpoints failed"
[ "$(ls "$work/c")" = "$(printf 'checkpoint.6x6-open-all.0-of-2.35\ncheckpoint.6x6-open-all.1-of-2.35\ncheckpoints.lock')" ] \
    || fail "checkpoint files: $(ls "$work/c")"
got=$(run 2 --rows 6 --columns 6 --count --all-starts --resume "$work/c" 2>"$work/err") || fail "resume: $(cat "$work/err")"
[ "$(head -1 <<<"$got")" = "Tours: 6637920" ] || fail "resumed: $got"
grep -q "resumed from the checkpoint at square 35 of 36" "$work/err" || fail "resume said: $(cat "$work/err")"
for n in 1 3; do
    run $n --rows 6 --columns 6 --count --all-starts --resume "$work/c" >"$work/out" 2>"$work/err" \
        && fail "resumed on $n processes"
    grep -q "holds one of a count on 2 processes: resume it on as many" "$work/err" \
        || fail "on $n processes: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "on $n processes it printed $(cat "$work/out")"
done

# What only one process can count is refused, with exit status 2.
while IFS='|' read -r arguments reason; do
    run 2 $arguments >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "$arguments: exit $status"
    grep -q -- "$reason" "$work/err" || fail "$arguments: $(cat "$work/err")"
    grep -q "^process " "$work/err" && fail "$arguments: said by more than one process: $(cat "$work/err")"
done <<'TABLE'
--rows 5 --columns 5|knights-solve-mpi counts tours: add --count
--rows 5 --columns 5 --count --method pruned|leave out --method or give --method frontier
--rows 5 --columns 5 --count --max-placements 100|bound the walk
--rows 5 --columns 5 --count --bogus|unknown argument '--bogus'
TABLE

# Ctrl-C to mpirun (which ends its processes with SIGTERM): the partial
# figures are printed, once, as knights-solve prints them.
"$mpirun" --oversubscribe -np 2 "$mpi" --rows 7 --columns 7 --count --all-starts </dev/null >"$work/out" 2>"$work/err" &
pid=$!
sleep 3
kill -INT $pid
wait $pid
grep -q "^Tours: not counted: interrupted at square" "$work/out" || fail "Ctrl-C: printed '$(cat "$work/out")'"
[ "$(grep -c "interrupted; the figures are partial" "$work/err")" -eq 1 ] || fail "Ctrl-C: said $(cat "$work/err")"

run 2 --rows 6 --columns 6 --count --process-memory >/dev/null 2>"$work/err" || fail "--process-memory"
grep -Eq "^Peak memory by process \(MB\): [0-9]+ [0-9]+$" "$work/err" || fail "--process-memory: $(cat "$work/err")"
echo "knights-solve-mpi ok"
