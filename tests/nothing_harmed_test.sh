#!/usr/bin/env bash
# Nothing harmed, whatever happens: knights-solve run as a hostile but
# realistic user would run it, a case a line of the table below. A checkpoint
# folder with planted links, a folder another count holds, two counts sharing
# a folder, Ctrl-C and kills mid-write, memory that runs out, a FIFO where a
# checkpoint should be, a bound on memory, and arguments that would flood the
# terminal.
set -uo pipefail
solve=$1
work=$(mktemp -d)
pids=()
trap 'kill -9 "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The sanitizers keep their own memory (shadow, quarantine) and need a huge
# address space: the cases that measure or limit memory are for the plain build.
# (ldd's whole output first: grep -q leaving early would break the pipe.)
sanitized=false
case "$(ldd "$solve")" in *libasan*) sanitized=true ;; esac

# A link planted where the next checkpoint goes is left as it is, and so is
# what it points at; the count goes on and says why it saved nothing there.
links() {
    mkdir "$work/links"
    echo "someone's file" >"$work/victim"
    for square in $(seq 1 24); do
        ln -s "$work/victim" "$work/links/checkpoint.5x5-open-from-1-1.0-of-1.$square"
    done
    "$solve" --rows 5 --columns 5 --count --checkpoint "$work/links" --checkpoint-every 0 --method frontier \
        >"$work/out" 2>"$work/err" || fail "links: the count failed: $(cat "$work/err")"
    grep -qx "Tours: 304" "$work/out" || fail "links: $(cat "$work/out")"
    [ "$(cat "$work/victim")" = "someone's file" ] || fail "links: the link's target was written"
    [ "$(find "$work/links" -type l | wc -l)" -eq 24 ] || fail "links: a link was replaced"
    grep -q "is a symbolic link, left as it is" "$work/err" || fail "links: said $(cat "$work/err")"
}

# A second count on a folder in use is refused at once; the first goes on.
locked() {
    "$solve" --rows 7 --columns 7 --count --all-starts --checkpoint "$work/busy" --checkpoint-every 3600 \
        >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 1 50); do [ -e "$work/busy/checkpoints.lock" ] && break; sleep 0.1; done
    sleep 0.3
    start=$(date +%s%N)
    "$solve" --rows 5 --columns 5 --count --checkpoint "$work/busy" >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "locked: exit $status: $(cat "$work/out" "$work/err")"
    [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 1000 ] || fail "locked: not refused at once"
    grep -q "is in use by another count" "$work/err" || fail "locked: said $(cat "$work/err")"
    kill -0 "${pids[-1]}" || fail "locked: the first count did not go on"
    kill -TERM "${pids[-1]}"
    wait "${pids[-1]}"
}

# Two counts in one folder, one after the other: each deletes only its own
# files, and the first's checkpoint still resumes, with a word of the other's.
shared() {
    "$solve" --rows 6 --columns 6 --count --all-starts --checkpoint "$work/shared" --checkpoint-every 0 \
        >/dev/null || fail "shared: the 6x6 count failed"
    "$solve" --rows 5 --columns 5 --count --checkpoint "$work/shared" --checkpoint-every 0 --method frontier \
        >/dev/null || fail "shared: the 5x5 count failed"
    got=$("$solve" --rows 6 --columns 6 --count --all-starts --resume "$work/shared" 2>"$work/err") \
        || fail "shared: the 6x6 count did not resume: $(cat "$work/err")"
    [ "$(head -1 <<<"$got")" = "Tours: 6637920" ] || fail "shared: resumed $got"
    grep -q "left alone in .*checkpoint.5x5-open-from-1-1.0-of-1.24" "$work/err" || fail "shared: said $(cat "$work/err")"
    got=$("$solve" --rows 5 --columns 5 --count --resume "$work/shared" --method frontier 2>&1) \
        || fail "shared: the 5x5 count did not resume: $got"
}

# Ctrl-C in a count: the earlier result stays, the partial figures go to stderr.
interrupted() {
    echo "the earlier result" >"$work/result"
    "$solve" --rows 7 --columns 7 --count --all-starts --output "$work/result" --force \
        >"$work/out" 2>"$work/err" &
    pid=$!
    pids+=($pid)
    sleep 2
    kill -INT $pid
    wait $pid
    status=$?
    [ $status -eq 130 ] || fail "interrupted: exit $status: $(cat "$work/err")"
    [ "$(cat "$work/result")" = "the earlier result" ] || fail "interrupted: the result was replaced"
    grep -q "Tours: not counted: interrupted at square" "$work/err" || fail "interrupted: said $(cat "$work/err")"
    [ -s "$work/out" ] && fail "interrupted: printed $(cat "$work/out")"
    true
}

# Killed while writing its report, by SIGTERM at random moments or by a file
# size limit (SIGXFSZ) mid-write: the earlier file stays, nothing is left beside it.
killed() {
    mkdir "$work/killed"
    echo "earlier" >"$work/killed/tour"
    { bash -c 'ulimit -f 1000; exec "$@"' - "$solve" --closed --rows 1000 --columns 1000 \
        --output "$work/killed/tour" --force; } 2>/dev/null
    [ $? -gt 128 ] || fail "killed: the size limit did not end the write"
    for delay in 0.4 0.7 0.9 1.2; do
        "$solve" --closed --rows 4000 --columns 4000 --output "$work/killed/tour" --force 2>/dev/null &
        pid=$!
        sleep $delay
        kill -TERM $pid 2>/dev/null
        wait $pid
        status=$?
        # 0: the run was over before the signal came
        [ $status -eq 130 ] || [ $status -eq 0 ] || fail "killed: SIGTERM after $delay s ended with $status, not 130"
    done
    [ "$(ls -A "$work/killed")" = "tour" ] || fail "killed: left $(ls -A "$work/killed")"
    case "$(head -c 40 "$work/killed/tour")" in
    earlier | "Closed tour"*) ;;
    *) fail "killed: the file holds $(head -c 40 "$work/killed/tour")" ;;
    esac
}

# Memory that runs out below --max-memory is told in one line, exit 4.
outOfMemory() {
    $sanitized && return
    while IFS='|' read -r limit arguments; do
        # shellcheck disable=SC2086
        prlimit --as=$limit --core=0 "$solve" $arguments >/dev/null 2>"$work/err"
        status=$?
        [ $status -eq 4 ] || fail "out of memory: $arguments: exit $status: $(cat "$work/err")"
        [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^knights-solve: out of memory: .* MB in use" "$work/err" \
            || fail "out of memory: $arguments: said $(cat "$work/err")"
    done <<'LIMITS'
100000000|--closed --rows 4000 --columns 4000 --output /dev/null
100000000|--rows 1000 --columns 1000 --format svg --output /dev/null
LIMITS
}

# A FIFO named like the newest checkpoint is refused, not waited on.
fifo() {
    mkdir "$work/fifo"
    mkfifo "$work/fifo/checkpoint.6x6-open-all.0-of-1.35"
    timeout 5 "$solve" --rows 6 --columns 6 --count --all-starts --resume "$work/fifo" >/dev/null 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "fifo: exit $status: $(cat "$work/err")"
    grep -q "not a regular file" "$work/err" || fail "fifo: said $(cat "$work/err")"
}

# The process's peak stays within --max-memory (and 5% and 20 MB), exit 3.
bound() {
    $sanitized && return
    for megabytes in 100 300; do
        /usr/bin/time -f %M -o "$work/peak" "$solve" --rows 7 --columns 7 --count --all-starts \
            --max-memory $megabytes >/dev/null 2>&1
        status=$?
        [ $status -eq 3 ] || fail "bound $megabytes: exit $status"
        peak=$(($(tail -1 "$work/peak") / 1024))
        [ $peak -le $((megabytes * 105 / 100 + 20)) ] || fail "bound $megabytes MB: a peak of $peak MB"
        echo "bound $megabytes MB: a peak of $peak MB"
    done
}

# A value that would flood the terminal is cut short and its control
# characters are escaped: one short line.
flood() {
    "$solve" --rows "$(head -c 131000 /dev/zero | tr '\0' 'x')" 2>"$work/err"
    [ $? -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ "$(wc -c <"$work/err")" -lt 300 ] \
        || fail "flood: $(head -c 300 "$work/err")"
    "$solve" --start "$(printf '1\n2\377')" 2>"$work/err"
    [ "$(cat "$work/err")" = "knights-solve: --start needs ROW,COLUMN as two whole numbers, not '1\n2\xFF'" ] \
        || fail "flood: said $(cat "$work/err")"
}

# A file handed in that is no board file is refused at once, by name, in
# one short line: nothing is waited on, nothing read without a bound.
userFiles() {
    mkdir "$work/files"
    mkfifo "$work/files/fifo"
    truncate -s 3G "$work/files/huge.board"
    printf 'end: 1,2\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n' >"$work/files/end.board"
    { printf 'piece: '; head -c 1000000 /dev/zero | tr '\0' 'k'; printf '\n. .\n'; } >"$work/files/key.board"
    printf 'title: x\r. . .\r. . .\r. . .\r' >"$work/files/mac.board"
    while IFS='|' read -r arguments code said; do
        start=$(date +%s%N)
        # shellcheck disable=SC2086
        timeout 10 "$solve" $arguments >"$work/out" 2>"$work/err"
        status=$?
        [ $status -eq "$code" ] || fail "user files: $arguments: exit $status: $(head -c 300 "$work/err")"
        [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 3000 ] || fail "user files: $arguments: not at once"
        [ "$(wc -l <"$work/err")" -le 1 ] && [ "$(wc -c <"$work/err")" -lt 400 ] \
            || fail "user files: $arguments: said $(head -c 400 "$work/err")"
        grep -q -- "$said" "$work/err" "$work/out" || fail "user files: $arguments: said $(cat "$work/err")"
    done <<FILES
--board /dev/zero|2|/dev/zero: is a device, not a regular file
--check /dev/urandom|2|/dev/urandom: is a device, not a regular file
--board $work/files/fifo|2|fifo: is a FIFO (a pipe), not a regular file
--check $work/files/fifo|2|fifo: is a FIFO (a pipe), not a regular file
--board $work/files|2|files: is a folder, not a file
--board $work/files/huge.board|2|huge.board: is 3 GiB; a board file is at most 1 GiB
--board $work/files/end.board --closed|2|ends its tours at 1,2 (its 'end:' line), and a closed tour
--board $work/files/end.board --make-puzzle|2|--make-puzzle makes puzzles that may end anywhere
--board $work/files/key.board|2|the piece must be .*, not 'kkkk.*\.\.\. (1000000 bytes)'
--check $work/files/mac.board|1|Not a tour (3 by 3): move 1 is missing
--rows 1280 --columns 1280 --quiet|0|Tour constructed: the search gave way after
--help|0|Usage
FILES
    for what in --help --version "--check $work/files/mac.board"; do
        # shellcheck disable=SC2086
        "$solve" $what >/dev/full 2>"$work/err"
        status=$?
        [ $status -eq 2 ] && grep -q "could not write the output: No space left on device" "$work/err" \
            || fail "user files: $what to /dev/full: exit $status: $(cat "$work/err")"
    done
    # Memory that runs out reading a board file is told as any other.
    if ! $sanitized; then
        truncate -s 900M "$work/files/sparse.board"
        prlimit --as=400000000 --core=0 "$solve" --board "$work/files/sparse.board" >/dev/null 2>"$work/err"
        status=$?
        [ $status -eq 4 ] && grep -q "^knights-solve: out of memory: " "$work/err" \
            || fail "user files: reading 900 MB under a 400 MB limit: exit $status: $(cat "$work/err")"
    fi
}

# Pieces of several leaps, forged job outputs, counts by ends, kept job
# files and partial answers: a case a line, its exit and what it says.
# Every engine path runs the widest piece the readers take (two leaps,
# eight moves a square); wider ones are refused with the reason.
thirdRound() {
    mkdir "$work/third" "$work/third/jobs" "$work/third/kept"
    local w=KT1221T008040NM  # 3 by 4, the 0,1+0,2 leaper
    for k in $(seq 1 16); do
        "$solve" --rows 5 --columns 5 --count --by-ends --job "$k" --output "$work/third/jobs/job-$k.txt" \
            || fail "third round: 5x5 job $k"
    done
    sed 's/^paths: .*/paths: 21267647932558653966460912964485513216/' "$work/third/jobs/job-1.txt" \
        >"$work/third/past.txt"
    sed 's/^job: 1 of .*/job: 1 of 18446744073709551615/' "$work/third/jobs/job-1.txt" >"$work/third/huge.txt"
    sed 's/^job: 1 of .*/job: 1 of 100000000/' "$work/third/jobs/job-1.txt" >"$work/third/large.txt"
    printf 'end: 5,5\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n' >"$work/third/end.board"
    printf 'piece: 1,1+0,1 leaper\n. . . .\n. . . .\n' >"$work/third/king.board"
    printf 'piece: 1,2+1,3 leaper\n. . . .\n. . . .\n' >"$work/third/wide.board"
    echo "someone's file" >"$work/victim"
    ln -s "$work/victim" "$work/third/kept/by-ends-job-1.2.txt"  # a corner's job is kept as its sub-jobs
    mkdir "$work/third/fifo" && mkfifo "$work/third/fifo/by-ends-job-10.txt"
    while IFS='|' read -r arguments code said; do
        # shellcheck disable=SC2086
        timeout 20 "$solve" $arguments >"$work/out" 2>"$work/err"
        status=$?
        [ $status -eq "$code" ] || fail "third round: $arguments: exit $status: $(head -c 300 "$work/err")"
        grep -q -- "$said" "$work/err" "$work/out" || fail "third round: $arguments: said $(cat "$work/out" "$work/err")"
    done <<CASES
--code KT12B5Z0GG4621G8G010G8C80FA --quiet|2|the piece 0,1+1,1+1,2+1,3+1,4+2,3+3,4 leaper makes 48 moves from a square, and a piece may make at most 8
--code KT1252T0GG460GA --quiet|2|the piece 1,2+1,3 leaper makes 16 moves
--code KT1252T0GG460GA --count --method walk|2|a board this program cannot search
--rows 6 --columns 6 --piece 1,2+1,3 --quiet|2|--piece: the piece 1,2+1,3 leaper makes 16 moves
--board $work/third/wide.board|2|line 1, column 8: the piece 1,2+1,3 leaper makes 16 moves
--board $work/third/king.board --count --all-starts|0|Board: 2 by 4, king
--code $w --quiet|0|Tour found in 12 moves.
--code $w --closed --quiet|0|Closed tour found in
--code $w --count --method walk|0|Tours: 2196
--code $w --count --method frontier|0|Tours: 2196
--code $w --count --method pruned|0|Tours: 2196
--code $w --closed --count --method walk|0|Tours: 828
--code $w --closed --count --method frontier|0|Tours: 828
--code $w --beginning 1,1 1,2 --quiet|0|Tour found in
--rows 50 --columns 50 --piece 0,1+0,2 --quiet|0|Tour found in 2500 moves.
--code $w --format board|0|piece: 0,1+0,2 leaper
--code KT1XYZ|2|the code is cut short: a board code has 7 characters or more, this one 6
--code KT13HRG0SF|2|it holds a board of 50 by 50, and a code holds boards of up to 40 by 40
--sum-jobs $work/third/past.txt $(echo $work/third/jobs/job-{2..16}.txt)|2|past.txt: the jobs' tours add up to more than a count holds (2^128 - 1)
--sum-jobs $work/third/huge.txt|2|huge.txt: damaged: 18446744073709551615 jobs, where its board has 16
--sum-jobs $work/third/large.txt|2|large.txt: damaged: 100000000 jobs, where its board has 16
--sum-jobs $(echo $work/third/jobs/job-*.txt)|0|^Tours: 1728$
--code KT1242G80010J1EJ09S --count --by-ends|2|this board is a puzzle: its givens would be dropped
--board $work/third/end.board --count --by-ends|2|this board's tours must end on 5,5
--rows 5 --columns 5 --count --by-ends --checkpoint $work/third/kept|2|cannot keep job 1.2: .* is a symbolic link, left as it is
--rows 5 --columns 5 --count --by-ends --checkpoint $work/third/fifo|2|cannot keep job 10: .* is not a regular file, left as it is
--make-puzzle --rows 5 --columns 6 --seed 9223372036854775806 --puzzles 3 --format code|2|would pass the last seed, 9223372036854775807: start at --seed 9223372036854775805 or lower
CASES
    [ "$(cat "$work/victim")" = "someone's file" ] || fail "third round: a kept job was written through a link"
    # The king is read in either order of its leaps, and a board of two
    # leaps is written in a form its reader takes back.
    "$solve" --code "$w" --format board >"$work/third/written.board" 2>/dev/null
    again=$("$solve" --board "$work/third/written.board" --format code) || fail "third round: read back"
    "$solve" --code "$again" --format board >"$work/out" 2>/dev/null
    cmp -s "$work/out" "$work/third/written.board" || fail "third round: read back as $(cat "$work/out")"

    # Ctrl-C: what is printed is what was walked or made, and says so.
    "$solve" --study --sizes 5-300 --format csv >"$work/out" 2>"$work/err" &
    pids+=($!)
    sleep 3
    kill -INT "${pids[-1]}"
    wait "${pids[-1]}"
    status=$?
    [ $status -eq 130 ] || fail "third round: study interrupted: exit $status"
    walked=$(grep -c '^[0-9]' "$work/out")
    grep -q "interrupted; the study is partial: $walked boards walked are printed, [0-9]* not (" "$work/err" \
        || fail "third round: study interrupted said $(cat "$work/err")"
    grep -q '^300,300,' "$work/out" && fail "third round: a board never walked is printed"
    "$solve" --make-puzzle --rows 8 --columns 8 --puzzles 1000 --format code >"$work/out" 2>"$work/err" &
    pids+=($!)
    for _ in $(seq 1 100); do [ "$(wc -l <"$work/out")" -gt 0 ] || [ -s "$work/err" ] && break; sleep 0.1; done
    sleep 2
    kill -INT "${pids[-1]}"
    wait "${pids[-1]}"
    status=$?
    made=$(wc -l <"$work/out")
    [ $status -eq 130 ] && [ "$made" -gt 0 ] || fail "third round: puzzles interrupted: exit $status, $made made"
    grep -q "interrupted; $made of the 1000 puzzles were made (seeds 1 to $made) and are written" "$work/err" \
        || fail "third round: puzzles interrupted said $(cat "$work/err")"

    # A bound on memory holds the whole process to it, and an address-space
    # limit below it is the bound, said as such.
    if ! $sanitized; then
        for bound in 50 100 250; do
            /usr/bin/time -f '%M' -o "$work/peak" "$solve" --rows 7 --columns 7 --count --all-starts \
                --max-memory $bound --threads 2 >/dev/null 2>"$work/err"
            status=$?
            [ $status -eq 3 ] || fail "third round: --max-memory $bound: exit $status: $(cat "$work/err")"
            [ "$(tail -n 1 "$work/peak")" -le $((bound * 1024 * 103 / 100)) ] \
                || fail "third round: --max-memory $bound peaked at $(tail -n 1 "$work/peak") KB"
        done
        for count in "--by-ends --job 15 --threads 2 --max-memory 250" "--all-starts"; do
            # shellcheck disable=SC2086
            prlimit --as=300000000 --core=0 "$solve" --rows 7 --columns 7 --count $count >/dev/null 2>"$work/err"
            status=$?
            [ $status -eq 3 ] && grep -q "its address-space limit (ulimit -v, 286 MB) leaves, the lower bound" \
                "$work/err" || fail "third round: $count under an address-space limit: exit $status: $(cat "$work/err")"
        done
    fi
}

while read -r name; do
    $name
    echo "$name: ok"
done <<'TABLE'
links
locked
shared
interrupted
killed
outOfMemory
fifo
bound
flood
userFiles
thirdRound
TABLE
