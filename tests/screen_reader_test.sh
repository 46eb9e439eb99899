#!/usr/bin/env bash
# Runs the program under a virtual X server with a session bus and the
# accessibility bus of its own, and checks it as a screen reader would
# (screen_reader_check.py), then that it ends with 0 on Quit. Usage: screen_reader_test.sh KNIGHTS_TOUR
set -euo pipefail
export KNIGHTS_PROGRAM=$1 KNIGHTS_CHECK=$(dirname "$0")/screen_reader_check.py
# The buses' own chatter on stderr (no permission to raise the file limit,
# services started) is not the test's.
exec 2> >(grep -v -e "Failed to set fd limit" -e "^dbus-daemon" -e "SpiRegistry daemon" -e XDG_RUNTIME_DIR >&2)
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    code=0
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
        \"\$KNIGHTS_PROGRAM\" &
        app=\$!
        code=0
        /usr/bin/python3 \"\$KNIGHTS_CHECK\" || code=\$?
        # The check ends with Quit during a count: the program ends at once, and well.
        for i in \$(seq 50); do kill -0 \$app 2>/dev/null || break; sleep 0.1; done
        if kill -0 \$app 2>/dev/null; then
            echo \"screen reader: the program still runs 5 s after Quit\"
            kill \$app; code=1
        fi
        status=0
        wait \$app || status=\$?
        if [ \$status -ne 0 ] && [ \$code -eq 0 ]; then
            echo \"screen reader: the program exited with \$status after Quit during a count\"
            code=1
        fi
        exit \$code" || code=$?
    kill $bus 2>/dev/null || true
    exit $code'
