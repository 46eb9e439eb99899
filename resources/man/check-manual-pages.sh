#!/usr/bin/env bash
# Each manual page lists exactly the long options its program's --help lists,
# and renders without a warning.
set -euo pipefail
pages=$1
solve=$2
tour=$3

options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
# In roff a dash is written \-: read the page as text first.
page_options() { groff -man -Tutf8 -P -cbou "$1" 2>/dev/null | sed 's/‐/-/g; s/−/-/g' | options; }

status=0
check() {
    local page=$1 program=$2
    local from_help from_page
    from_help=$("$program" --help | options)
    from_page=$(page_options "$page")
    if [ "$from_help" != "$from_page" ]; then
        echo "$(basename "$page") and $(basename "$program") --help list different options:"
        diff <(echo "$from_help") <(echo "$from_page") || true
        status=1
    fi
    warnings=$(groff -ww -z -man "$page" 2>&1)
    if [ -n "$warnings" ]; then
        echo "$(basename "$page") renders with warnings: $warnings"
        status=1
    fi
}
check "$pages/knights-solve.1" "$solve"
QT_QPA_PLATFORM=offscreen check "$pages/knights-tour.1" "$tour"
[ $status -eq 0 ] && echo "manual pages agree with --help and render cleanly"
exit $status
