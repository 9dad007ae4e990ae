#!/usr/bin/env bash
# test.sh: builds and runs every test suite: the native build, the same without LLVM's libc++,
# the native build with clang, the layout of the sources, the 32-bit Windows build under wine,
# the native build under the sanitizers, and the text files' fuzz target. Installs what it needs
# when it can. The last line says what ran.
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

# A suite that needs tools beyond the native ones. In CI they must be there; elsewhere the suite
# may be left out when they cannot be installed, and the last line says so.
step_needing() {
    local name=$1 tools=$2 what=$3
    shift 3
    if scripts/install-deps.sh "$tools"; then
        step "$name" "$@"
    elif [ "${CI:-}" = true ]; then
        failed+=("$name ($what could not be installed)")
    else
        skipped+=("$name ($what is missing; see above)")
    fi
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

# The fuzz target: its corpus and its faulty copies of the text files replayed, then a search of
# a minute for new inputs. A finding fails the suite; copied into tests/fuzz/corpus, it stays
# as a regression that the replay runs.
fuzz_suite() {
    local work=build/fuzz/search
    cmake --workflow --preset fuzz || return 1
    rm -rf "$work/findings"
    mkdir -p "$work/corpus" "$work/findings"
    if ! build/fuzz/textfile_fuzz -max_total_time=60 -max_len=1024 -artifact_prefix="$work/findings/" \
        "$work/corpus" tests/fuzz/corpus >"$work/log" 2>&1; then
        tail -n 40 "$work/log"
        echo "fuzz: FOUND an input that fails the target: $(ls "$work/findings")" \
            "in $work/findings; keep it in tests/fuzz/corpus"
        return 1
    fi
    echo "fuzz: $(grep '^Done ' "$work/log")"
}

scripts/install-deps.sh native || exit 1
# fauna1 takes its iostreams from libc++ where it is installed, and builds without it elsewhere;
# CI holds the native build to the figures of libc++.
scripts/install-deps.sh libcxx || [ "${CI:-}" != true ] || exit 1
step native cmake --workflow --preset ci
step no-libcxx cmake --workflow --preset no-libcxx
step_needing clang clang "clang" cmake --workflow --preset clang
step_needing format format "clang-format" scripts/check-format.sh

step_needing windows windows "the cross compiler or wine" windows_suite
step sanitizers cmake --workflow --preset asan
step_needing fuzz sanitizers "clang or its run-time libraries" fuzz_suite

# The figures that the suites printed, for the README's account of what they cover.
for build in ci mingw asan; do
    log=build/$build/Testing/Temporary/LastTest.log
    [ -f "$log" ] || continue
    grep -hE '^(fauna1|xfauna1x|fauna|fauna_b): ' "$log" | sort -u | sed "s/^/figures ($build): /"
done
[ -f build/fuzz/search/log ] && echo "figures (fuzz): $(grep '^Done ' build/fuzz/search/log)"

if [ ${#failed[@]} -ne 0 ]; then
    echo "test.sh: FAILED: ${failed[*]}; passed: ${ran[*]:-none}"
    exit 1
fi
if [ ${#skipped[@]} -ne 0 ]; then
    echo "test.sh: passed: ${ran[*]}; NOT RUN: ${skipped[*]}"
    exit 0
fi
echo "test.sh: all suites passed: ${ran[*]}"
