#!/usr/bin/env bash
# binding-page.sh: writes the binding lesson docs/binding.md (and docs/binding.html), its reference and picture under
# docs/binding/, and the facts that they and the explorer are made from, docs/explorer/facts.js,
# again from the programs that each platform's preset builds (the platforms of tools/names.json).
# Reads each build into its part of facts.js, then renders every page from the committed facts
# alone. Builds only what the pages need.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh
. scripts/progress.sh
progress_name=binding-page

# Each platform's preset, its label and the tools that record its run, from the names table.
# What each step prints is kept in a log of its own: where one fails, its last lines and a line
# that names it and its log end the run.
presets=$(python3 tools/binding/names.py presets)
mapfile -t platforms <<<"$presets"
for row in "${platforms[@]}"; do
    IFS=$'\t' read -r preset label recorders <<<"$row"
    logged "build/$preset/binding-page-configure.log" "configuring build/$preset" cmake --preset "$preset"
    logged "build/$preset/binding-page-build.log" "building in build/$preset what the pages read" \
        cmake --build --preset "$preset" --target binding_inputs
    logged "build/$preset/binding-page-read.log" "reading build/$preset ($label, its run recorded with ${recorders// /, }) into its facts" \
        python3 tools/binding/page.py facts --build "build/$preset/tests/binding/build.json"
done
logged build/binding-page-render.log "rendering the pages from the facts" python3 tools/binding/page.py render
echo "binding-page: docs/binding.md, docs/binding.html, docs/binding/reference.md, docs/binding/reference.html, docs/binding/picture.svg, docs/binding/picture-narrow.svg and docs/explorer/facts.js written"
