#!/usr/bin/env bash
# binding-page.sh: writes docs/binding.md again, and the facts under docs/binding/ that it is
# made from, from the programs that the ci preset (x86-64), the mingw preset (32-bit Windows) and
# the arm64 preset (64-bit ARM) build. Builds only what the page needs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh

for preset in ci mingw arm64; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target binding_inputs
    python3 tools/binding/page.py facts --build "build/$preset/tests/binding/build.json"
done
python3 tools/binding/page.py render
python3 tools/binding/explorer.py build/ci/tests/binding/build.json build/mingw/tests/binding/build.json build/arm64/tests/binding/build.json
echo "binding-page: docs/binding.md written"
