#!/usr/bin/env bash
# check-format.sh: checks that every C and C++ source under version control is laid out as
# .clang-format says, and changes nothing. To lay out a file: clang-format-N -i FILE, with N
# the release that cmake/llvm.cmake names.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/llvm.sh
scripts/install-deps.sh format
git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 "clang-format-$llvm_version" --dry-run -Werror
echo "check-format: $(git ls-files -- '*.c' '*.cpp' '*.h' | wc -l) files laid out as .clang-format says"
