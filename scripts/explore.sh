#!/usr/bin/env bash
# explore.sh: the explorer of the working tree as it is now, edits and all. Builds the programs
# and the experiments natively (x86-64, the default preset), each optimized and at -O0, reads
# them as the lesson's pages are read (tools/binding/page.py facts, with a run under gdb), and
# writes the explorer for them into build/default/explorer/. docs/ is left alone. Prints the
# address to open in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh
. scripts/progress.sh
progress_name=explore

step "configuring build/default" cmake --preset default >/dev/null
# The build's own lines are kept for when it fails: the step says how far it is meanwhile.
logged build/default/explore-build.log "building the programs and the experiments, optimized and at -O0, in build/default" \
    cmake --build --preset default --target binding_inputs
out=build/default/explorer
step "reading build/default (x86-64, with a run recorded under gdb)" \
    python3 tools/binding/page.py facts --build build/default/tests/binding/build.json --out "$out/facts"
step "writing the explorer into $out" python3 tools/binding/page.py explorer --facts "$out/facts" --out "$out"
echo "explore: the explorer of this tree is written; open it in a browser:"
python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).resolve().as_uri())' "$out/index.html"
