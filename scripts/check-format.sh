#!/usr/bin/env bash
# check-format.sh: checks that every C and C++ source that git tracks, or would track (not
# ignored), is laid out as .clang-format says, and changes nothing. To lay out a file:
# clang-format-N -i FILE, with N the release that cmake/llvm.cmake names.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/llvm.sh
scripts/install-deps.sh format
sources() { git ls-files --cached --others --exclude-standard "$@" -- '*.c' '*.cpp' '*.h'; }
sources -z | xargs -0 "clang-format-$llvm_version" --dry-run -Werror
echo "check-format: $(sources | wc -l) files laid out as .clang-format says"
