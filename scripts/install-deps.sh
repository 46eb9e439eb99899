#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the benchmarks need,
# and only those that are missing: quick when everything is there already.
set -euo pipefail

packages=(
    cmake make g++ pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core
    xvfb xauth bc time
    dbus at-spi2-core python3-pyatspi
    desktop-file-utils appstream dpkg-dev file libxml2-utils lintian groff-base
    libopenmpi-dev openmpi-bin qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libgif-dev libcadical-dev libcairo2-dev poppler-utils
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
