#!/usr/bin/env bash
# explore.sh: the explorer of the working tree as it is now, edits and all. Builds the programs
# and the experiments natively (the native platform of tools/names.json, the default preset), each
# optimized and at -O0, reads them as the lesson's pages are read (tools/binding/page.py facts, with
# a run under the native debugger), and writes the explorer for them into build/default/explorer/.
# docs/ is left alone. Prints the address to open in a browser.
#   --watch   then serves the explorer to this machine's browser and follows each save: the open
#             page shows the new build by itself (tools/binding/watch.py).
# FAUNA_EXPLORE_PRESET names another preset whose folder is built and read (the tests explore
# the ci build that they have built).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${FAUNA_EXPLORE_PRESET:-default}
if [ "${1:-}" = --watch ]; then
    # The watch takes python3-watchdog, where the Python has it (it falls back on looking).
    . scripts/python.sh
    exec "$(python_with watchdog.observers)" tools/binding/watch.py --preset "$preset"
elif [ $# -ne 0 ]; then
    echo "usage: scripts/explore.sh [--watch]" >&2
    exit 2
fi
. scripts/parallel.sh
. scripts/progress.sh
progress_name=explore

step "configuring build/$preset" cmake --preset "$preset" >/dev/null
# The build's own lines are kept for when it fails: the step says how far it is meanwhile.
logged "build/$preset/explore-build.log" "building the programs and the experiments, optimized and at -O0, in build/$preset" \
    cmake --build --preset "$preset" --target binding_inputs
out=build/$preset/explorer
IFS=$'\t' read -r label debugger <<<"$(python3 tools/binding/names.py native)"
step "reading build/$preset ($label, with a run recorded under $debugger)" \
    python3 tools/binding/page.py facts --build build/$preset/tests/binding/build.json --out "$out/facts"
step "writing the explorer into $out" python3 tools/binding/page.py explorer --facts "$out/facts" --out "$out"
echo "explore: the explorer of this tree is written; open it in a browser:"
python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).resolve().as_uri())' "$out/index.html"
