#!/usr/bin/env bash
# Makes docs/screenshot.png (and docs/screenshot@2x.png, the same at a device
# pixel ratio of 2) from the real window in the middle of a search, under a
# virtual X server. Run from anywhere: resources/make-screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
make build >/dev/null
cmake --build build --target take-screenshot >/dev/null
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/take-screenshot docs/screenshot.png
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2560x2048x24" build/bin/take-screenshot docs/screenshot@2x.png
echo "wrote docs/screenshot.png and docs/screenshot@2x.png"
