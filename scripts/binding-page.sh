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
. scripts/progress.sh
progress_name=binding-page

# Each build's platform, and the debugger that records its run.
declare -A platform=([ci]="x86-64, recorded under gdb" [mingw]="32-bit Windows, recorded under wine's winedbg and gdb-multiarch"
                     [arm64]="64-bit ARM, recorded under qemu-user and gdb-multiarch")
# What each step prints is kept in a log of its own: where one fails, its last lines and a line
# that names it and its log end the run.
for preset in ci mingw arm64; do
    logged "build/$preset/binding-page-configure.log" "configuring build/$preset" cmake --preset "$preset"
    logged "build/$preset/binding-page-build.log" "building in build/$preset what the pages read" \
        cmake --build --preset "$preset" --target binding_inputs
    logged "build/$preset/binding-page-read.log" "reading build/$preset (${platform[$preset]}) into its facts" \
        python3 tools/binding/page.py facts --build "build/$preset/tests/binding/build.json"
done
logged build/binding-page-render.log "rendering the pages from the facts" python3 tools/binding/page.py render
echo "binding-page: docs/binding.md, docs/binding.html, docs/binding/reference.md, docs/binding/reference.html, docs/binding/picture.svg, docs/binding/picture-narrow.svg and docs/explorer/facts.js written"
