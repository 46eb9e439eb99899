#!/usr/bin/env bash
# Checks that the C++ lines a change touches follow .clang-format: the lines
# changed since BASE (default: the commit before HEAD), not the whole tree,
# which keeps its own small departures. Prints what clang-format would change
# and fails when there is something. Usage: scripts/check-format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-HEAD~1}
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
    echo "check-format: no commit $base here (a shallow clone?); nothing to compare with"
    exit 0
fi
if ! command -v git-clang-format >/dev/null; then
    echo "check-format: git-clang-format is missing (Debian's clang-format package)" >&2
    exit 2
fi
changes=$(git clang-format --diff --extensions cpp,h "$base" -- || true)
case "$changes" in
"" | *"no modified files to format"* | *"clang-format did not modify any files"*)
    echo "check-format: the lines changed since $base follow .clang-format"
    exit 0
    ;;
esac
echo "check-format: these lines changed since $base do not follow .clang-format:"
echo "$changes"
exit 1
