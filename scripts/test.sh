#!/usr/bin/env bash
# test.sh: builds and runs every test suite: the native build, and the 32-bit Windows build
# under wine. Installs what it needs when it can. The last line says what ran.
set -uo pipefail
cd "$(dirname "$0")/.."

failed=()
ran=()
skipped=()
step() {
    local name=$1
    shift
    echo "=== $name" >&2
    if "$@"; then ran+=("$name"); else failed+=("$name"); fi
}

# One wine server for the whole Windows suite, in a prefix of its own under the build folder.
windows_suite() {
    export WINEPREFIX="$PWD/build/mingw/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wine cmd /c exit >/dev/null 2>&1  # sets the prefix up once, before the suites time anything
    cmake --workflow --preset mingw
    local status=$?
    wineserver -k || true
    return $status
}

scripts/install-deps.sh native || exit 1
step native cmake --workflow --preset ci

if scripts/install-deps.sh windows; then
    step windows windows_suite
elif [ "${CI:-}" = true ]; then
    failed+=("windows (the cross compiler or wine could not be installed)")
else
    skipped+=("windows (the cross compiler or wine is missing; see above)")
fi

if [ ${#failed[@]} -ne 0 ]; then
    echo "test.sh: FAILED: ${failed[*]}; passed: ${ran[*]:-none}"
    exit 1
fi
if [ ${#skipped[@]} -ne 0 ]; then
    echo "test.sh: passed: ${ran[*]}; NOT RUN: ${skipped[*]}"
    exit 0
fi
echo "test.sh: all suites passed: ${ran[*]}"
