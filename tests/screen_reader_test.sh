#!/usr/bin/env bash
# Runs the program under a virtual X server with a session bus and the
# accessibility bus of its own, and checks it as a screen reader would
# (screen_reader_check.py). Usage: screen_reader_test.sh KNIGHTS_TOUR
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
        kill \$app
        wait \$app 2>/dev/null || true
        exit \$code" || code=$?
    kill $bus 2>/dev/null || true
    exit $code'
