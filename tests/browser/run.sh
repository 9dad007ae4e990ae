#!/usr/bin/env bash
# run.sh: the browser suite. Builds the native programs whose symbols and line tables the test
# reads, copies the working tree as it stands (every file that git keeps or would keep, edits
# not yet committed included) into a folder of its own, as a reader gets it from a clone, and
# opens that copy's explorer page from the file in Chromium, WebKit and Firefox, with the network
# off. WebKitGTK needs a display: the whole run has one of Xvfb's. The npm packages are the ones
# that scripts/install-deps.sh browser put into build/browser-npm. The last rows drive the copy's
# own scripts/explore.sh --watch, which builds and reads into the copy's build/default. What the
# run says goes to the terminal and to build/browser/log.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/parallel.sh

echo "browser: building the native programs that the checks read"
cmake --preset ci >/dev/null
cmake --build --preset ci --target binding_inputs
out=$PWD/build/browser
rm -rf "$out"
mkdir -p "$out/tree"
# The files of the working tree, not those of the last commit: a broken page not yet committed
# must fail here. A file that is kept but deleted from the tree is left out, as a commit would.
echo "browser: copying the working tree into $out/tree"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null --files-from=- -cf - | tar -xf - -C "$out/tree"
# Debian's Selenium belongs to Debian's own Python, which another python3 on the PATH may not be.
. scripts/python.sh
python=$(python_with selenium)
xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
    "$python" -u tests/browser/explorer_test.py --page "$out/tree/docs/explorer/index.html" \
    --build build/ci/tests/binding/build.json --out "$out" --npm "$PWD/build/browser-npm/node_modules" --watch "$out/tree" "$@" 2>&1 |
    tee "$out/log"
