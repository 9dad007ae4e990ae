#!/usr/bin/env bash
# explore.sh: the explorer of the working tree as it is now, edits and all. Builds the programs,
# their -O0 builds and the experiments natively (x86-64, the default preset), reads them as the
# lesson's pages are read (tools/binding/page.py facts, with a run under gdb), and writes the
# explorer for them into build/default/explorer/. docs/ is left alone. Prints the address to
# open in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh

cmake --preset default >/dev/null
cmake --build --preset default --target binding_inputs >/dev/null
out=build/default/explorer
python3 tools/binding/page.py facts --build build/default/tests/binding/build.json --out "$out/facts"
python3 tools/binding/page.py explorer --facts "$out/facts" --out "$out"
echo "explore: the explorer of this tree is written; open it in a browser:"
python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).resolve().as_uri())' "$out/index.html"
