#!/usr/bin/env bash
# binding-page.sh: writes the binding lesson docs/binding.md (and docs/binding.html), its reference and picture under
# docs/binding/, and the facts under docs/binding/ that they are made from, again from the
# programs that the ci preset (x86-64), the mingw preset (32-bit Windows) and the arm64 preset
# (64-bit ARM) build, and the explorer's data docs/explorer/facts.js. Reads each build into its
# facts (docs/binding/<platform>.json, and its part of facts.js, which holds what the explorer
# shows), then renders every page from the committed facts alone. Builds only what the pages need.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh

for preset in ci mingw arm64; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target binding_inputs
    python3 tools/binding/page.py facts --build "build/$preset/tests/binding/build.json"
done
python3 tools/binding/page.py render
echo "binding-page: docs/binding.md, docs/binding.html, docs/binding/reference.md, docs/binding/picture.svg and docs/explorer/facts.js written"
