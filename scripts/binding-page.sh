#!/usr/bin/env bash
# binding-page.sh: writes docs/binding.md again, and the facts under docs/binding/ that it is
# made from, from the programs that the ci preset (x86-64) and the mingw preset (32-bit Windows)
# build. Builds only what the page needs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh

for preset in ci mingw; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target binding_inputs
    python3 tests/binding/binding.py page --build "build/$preset/tests/binding/build.json" --write
done
echo "binding-page: docs/binding.md written"
