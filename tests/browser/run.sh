#!/usr/bin/env bash
# run.sh: the browser suite. Builds the native programs whose symbols and line tables the test
# reads, clones the repository afresh (what is committed, as a reader gets it), and opens the
# clone's explorer page from the file in Chromium, WebKit and Firefox, with the network off.
# WebKitGTK needs a display: the whole run has one of Xvfb's. The npm packages are the ones
# that scripts/install-deps.sh browser put into build/browser-npm.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/parallel.sh

cmake --preset ci >/dev/null
cmake --build --preset ci --target binding_inputs
out=$PWD/build/browser
rm -rf "$out"
mkdir -p "$out"
git clone --quiet --no-hardlinks . "$out/clone"
# Debian's Selenium belongs to Debian's own Python, which another python3 on the PATH may not be.
python=python3
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import selenium' 2>/dev/null; then
        python=$candidate
        break
    fi
done
xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
    "$python" tests/browser/explorer_test.py --page "$out/clone/docs/explorer/index.html" \
    --build build/ci/tests/binding/build.json --out "$out" --npm "$PWD/build/browser-npm/node_modules" "$@"
