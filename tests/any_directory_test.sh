#!/usr/bin/env bash
# Both programs run the same from any directory: started from one that holds
# files named like the libraries they load, they load the system's, never those.
set -euo pipefail
solve=$1
window=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for library in libc.so.6 libm.so.6 libstdc++.so.6 libgcc_s.so.1 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    echo "not a library" >"$scratch/$library"
done
cd "$scratch"
output=$("$solve" --quiet 2>&1) || { echo "knights-solve failed here: $output"; exit 1; }
[ "$output" = "Tour found in 64 moves." ] || { echo "knights-solve printed: $output"; exit 1; }
output=$(QT_QPA_PLATFORM=offscreen "$window" --version 2>&1) || { echo "knights-tour failed here: $output"; exit 1; }
echo "both programs ok from $scratch"
