#!/usr/bin/env bash
# Counts that survive a crash: a 7x7 count over every start, killed with
# SIGKILL mid-run, resumed from its checkpoint, gives the full count; a
# checkpoint that is damaged, cut short or of another count is refused with
# its reason and left as it was, never used.
set -uo pipefail
solve=$1
work=$(mktemp -d)
trap 'kill -9 $pid 2>/dev/null; rm -rf "$work"' EXIT
pid=0
fail() { echo "FAIL: $*"; exit 1; }

# Killed mid-run, resumed.
"$solve" --rows 7 --columns 7 --count --all-starts --checkpoint "$work/7x7" --checkpoint-every 1 \
    >"$work/killed.out" 2>&1 &
pid=$!
square=0
for _ in $(seq 1 3000); do
    newest=$(ls "$work/7x7" 2>/dev/null | sed -n 's/^checkpoint\.7x7-open-all\.0-of-1\.\([0-9]*\)$/\1/p' | sort -n | tail -1)
    square=${newest:-0}
    [ "$square" -ge 24 ] && break
    kill -0 $pid 2>/dev/null || fail "the count ended before a checkpoint past square 24: $(cat "$work/killed.out")"
    sleep 0.1
done
[ "$square" -ge 24 ] || fail "no checkpoint past square 24 in five minutes"
kill -9 $pid || fail "the count was no longer running"
wait $pid 2>/dev/null
grep -q Tours "$work/killed.out" && fail "the killed count finished first"
ls -A "$work/7x7" | grep -v '^checkpoint\.7x7-open-all\.0-of-1\.[0-9]*$\|^checkpoints\.lock$' \
    && fail "a writer's temporary file, left by the kill"
resumed=$("$solve" --rows 7 --columns 7 --count --all-starts --resume "$work/7x7" 2>"$work/resumed.err") \
    || fail "the resumed count failed: $(cat "$work/resumed.err")"
grep -qx "Tours: 165575218320" <<<"$resumed" || fail "resumed count: $resumed"
grep -q "resumed from the checkpoint at square [0-9]* of 49" "$work/resumed.err" \
    || fail "no word of where it resumed: $(cat "$work/resumed.err")"
ls -A "$work/7x7" | grep -q '\.tmp$' && fail "a temporary file left after the resumed count"
echo "killed at square $square or later, resumed: $resumed" | head -1

# Refused checkpoints: a fresh 6x6 one, then spoiled copies of it.
"$solve" --rows 6 --columns 6 --count --all-starts --checkpoint "$work/good" --checkpoint-every 0 >/dev/null \
    || fail "the 6x6 count with checkpoints failed"
good=$(ls "$work/good" | grep '^checkpoint\.')
size=$(stat -c %s "$work/good/$good")
spoil() {  # name, then what to do to the copy's file
    mkdir "$work/$1" && cp "$work/good/$good" "$work/$1/$good" && (cd "$work/$1" && eval "$2")
}
spoil damaged "printf '\\377' | dd of=$good bs=1 seek=$((size / 2)) conv=notrunc status=none"
spoil short "truncate -s $((size - 5)) $good"
spoil stranger "echo 'some other file' >$good"
spoil others "mv $good checkpoint.6x6-open-all.0-of-2.${good##*.}"
spoil renamed "mv $good checkpoint.6x5-open-all.0-of-1.${good##*.}"
spoil square "mv $good checkpoint.6x6-open-all.0-of-1.20"
mkdir "$work/empty"
while IFS='|' read -r directory arguments reason; do
    before=$(ls -l --time-style=+%s.%N "$work/$directory" 2>/dev/null | md5sum)
    sums=$(cat "$work/$directory"/* 2>/dev/null | md5sum)
    "$solve" $arguments --count --resume "$work/$directory" >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "$directory: exit $status, not 2: $(cat "$work/out" "$work/err")"
    [ -s "$work/out" ] && fail "$directory: printed a count: $(cat "$work/out")"
    grep -q -- "$reason" "$work/err" || fail "$directory: '$(cat "$work/err")' does not say '$reason'"
    [ "$(cat "$work/$directory"/* 2>/dev/null | md5sum)" = "$sums" ] || fail "$directory: the checkpoint was changed"
    echo "$directory refused: $(cat "$work/err")"
done <<'TABLE'
damaged|--rows 6 --columns 6 --all-starts|damaged (its checksum)
short|--rows 6 --columns 6 --all-starts|damaged (its length)
stranger|--rows 6 --columns 6 --all-starts|not a checkpoint of this program's counts
renamed|--rows 6 --columns 5 --all-starts|is a checkpoint of open tours of 6 by 6 over all starts, not of open tours of 6 by 5
square|--rows 6 --columns 6 --all-starts|holds the count at square 35, not at square 20 as its name says
good|--rows 6 --columns 6 --closed|no checkpoint of closed tours of 6 by 6 to resume from
good|--rows 6 --columns 6|no checkpoint of open tours of 6 by 6 from 1,1 to resume from
others|--rows 6 --columns 6 --all-starts|on 2 processes: resume it on as many
empty|--rows 6 --columns 6 --all-starts|no checkpoint of open tours of 6 by 6 over all starts to resume from in
missing|--rows 6 --columns 6 --all-starts|does not exist
TABLE
echo "checkpoints ok"
