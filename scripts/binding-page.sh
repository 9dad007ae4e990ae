#!/usr/bin/env bash
# binding-page.sh: writes the binding lesson docs/binding.md, its reference and picture under
# docs/binding/, and the facts under docs/binding/ that they are made from, again from the
# programs that the ci preset (x86-64), the mingw preset (32-bit Windows) and the arm64 preset
# (64-bit ARM) build, and the explorer's facts under docs/explorer/. Builds only what the pages
# need.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh

for preset in ci mingw arm64; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target binding_inputs
    python3 tools/binding/page.py facts --build "build/$preset/tests/binding/build.json"
done
python3 tools/binding/page.py render
# The explorer shows the same builds, with a run of each recorded under its debugger.
python3 tools/binding/explorer.py build/ci/tests/binding/build.json build/mingw/tests/binding/build.json build/arm64/tests/binding/build.json
echo "binding-page: docs/binding.md, docs/binding/reference.md, docs/binding/picture.svg and docs/explorer/facts.js written"
