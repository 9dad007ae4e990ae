#!/usr/bin/env bash
# test.sh: builds and runs the test suites named on its command line, or every suite when none is
# named, and installs what they need when it can. `--list` names the suites. The last line says
# what ran. Usage: scripts/test.sh [--list | SUITE...]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
. scripts/parallel.sh

# The suites of the cross builds are the platforms of tools/names.json but the native one: each
# its preset, what its programs run under and how long its e2e tables take, by its suite's name.
# Python reads the table; the native part, which it needs in any case, brings it.
command -v python3 >/dev/null || scripts/install-deps.sh native || exit 1
platform_suites=$(python3 tools/binding/names.py suites) || exit 1
declare -A platform_preset platform_under platform_takes
platforms=()
while IFS=$'\t' read -r name preset under takes says; do
    platform_preset[$name]=$preset platform_under[$name]=$under platform_takes[$name]=$takes
    platforms+=("$name|$says")
done <<<"$platform_suites"

# Every suite, in the order of a full run, and what it checks.
suites=(
    "native|the native build with warnings as errors: units, the e2e matrix, the binding"
    "no-libcxx|the same as on a machine without LLVM's libc++"
    "clang|the native build with clang"
    "format|the layout of the sources"
    "${platforms[@]}"
    "sanitizers|the native suites under AddressSanitizer and UndefinedBehaviorSanitizer"
    "fuzz|the text files' fuzz target: its corpus and planted faults, then a search of a minute"
    "browser|the explorer page in Chromium, WebKit and Firefox, opened from a copy of the working tree with no network"
    "walkthrough|the steps of the README and development.md, typed as they write them, in a copy of the working tree"
)
names=()
for suite in "${suites[@]}"; do names+=("${suite%%|*}"); done

if [ "${1:-}" = --list ]; then
    for suite in "${suites[@]}"; do printf '%-11s %s\n' "${suite%%|*}" "${suite#*|}"; done
    exit 0
fi
for name in "$@"; do
    if ! printf '%s\n' "${names[@]}" | grep -qx -- "$name"; then
        echo "test.sh: no suite named $name; scripts/test.sh --list names them" >&2
        exit 2
    fi
done
[ $# -eq 0 ] && set -- "${names[@]}"

# The e2e runs show how far they are on this script's own standard error, whatever it is: ctest
# holds what a test prints until the test ends. They write to a pipe that a reader here copies
# to standard error, through this script's own descriptor: a log file opened again by its name
# would have those lines written over by the script's next ones, at its own offset. The reader
# holds the pipe open for writing too, so that it never sees the end between two tests.
progress_dir=$(mktemp -d "${TMPDIR:-/tmp}/fauna-progress.XXXXXX") || exit 1
mkfifo "$progress_dir/lines" || exit 1
cat <>"$progress_dir/lines" >&2 &
progress_reader=$!
export FAUNA_PROGRESS=$progress_dir/lines
# What this run's suites wrote is newer than this: a log left by an earlier run is not.
touch "$progress_dir/started"

# A run that fails or is stopped (Ctrl+C, a kill) leaves nothing of its own running: each e2e
# table ends the processes of its cells, and this script ends the progress reader and the wine
# server that it started, which ends every program of the prefix with it.
wine_server=
end_run() {
    kill $progress_reader 2>/dev/null
    rm -rf "$progress_dir"
    if [ -n "$wine_server" ]; then "$wine_server" --end-server 2>/dev/null || true; fi
}
trap end_run EXIT

# Each suite runs as a job in a process group of its own, which this script waits for, so that
# a Ctrl+C, or a signal sent to this script's group, comes to the trap below at once; the trap
# hands it on to the suite and says that the run was stopped. In the foreground, an interrupted
# `cmake --workflow` (3.25) ends with status 0, and bash would take that for a pass and drop
# its own trap. (Job control is on only while the job starts, so that bash reports nothing of it.)
suite_job=
in_job() {
    set -m
    "$@" </dev/null &
    suite_job=$!
    set +m
    wait $suite_job
    local status=$?
    suite_job=
    return $status
}
stop_run() {
    if [ -n "$suite_job" ]; then
        kill -INT -- -"$suite_job" 2>/dev/null
        wait $suite_job
    fi
    echo "test.sh: STOPPED by SIG$1 in ${tried[-1]:-the set-up}; passed before it: ${ran[*]:-none}"
    exit $2
}
trap 'stop_run INT 130' INT
trap 'stop_run TERM 143' TERM
trap 'stop_run HUP 129' HUP

failed=()
ran=()
skipped=()
tried=()
step() {
    local name=$1
    shift
    echo "=== $name" >&2
    tried+=("$name")
    if in_job "$@"; then ran+=("$name"); else failed+=("$name"); fi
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

# A cross build's suites, by the preset of its platform. A build whose programs run under wine
# runs them through build/PRESET/wine, which keeps wine quiet and in a prefix of the build
# folder's own (cmake/wine.in); one wine server serves the whole suite, started before anything
# is timed.
platform_suite() {
    local name=$1 preset=${platform_preset[$1]}
    echo "$name: the e2e tables under ${platform_under[$name]} take ${platform_takes[$name]}; a line every 20 cells or 20 s tells how far they are" >&2
    if [ "${platform_under[$name]}" != wine ]; then
        cmake --workflow --preset "$preset"
        return
    fi
    cmake --preset "$preset" >/dev/null || return 1
    local soft hard
    soft=$(ulimit -Sn) hard=$(ulimit -Hn)
    if [ "$soft" != "$hard" ]; then
        echo "$name: for information, nothing to do: wine's server may open $hard files, the hard limit, not $soft: build/$preset/wine raises the soft one" >&2
    fi
    "build/$preset/wine" --keep-server
    cmake --workflow --preset "$preset"
    local status=$?
    "build/$preset/wine" --end-server || true
    return $status
}

# The fuzz target: its corpus and its faulty copies of the text files replayed, then a search of
# a minute for new inputs. A finding fails the suite; copied into tests/fuzz/corpus, it stays
# as a regression that the replay runs.
fuzz_suite() {
    local work=build/fuzz/search
    rm -rf "$work/findings" "$work/log"
    cmake --workflow --preset fuzz || return 1
    mkdir -p "$work/corpus" "$work/findings"
    echo "fuzz: searching for new inputs for 60 s" >&2
    # A line every 20 s, so that a log shows the search alive. Its pause ends with it, so that
    # nothing is left holding this script's standard error.
    (
        trap 'kill $pause 2>/dev/null; exit 0' TERM
        waited=0
        while :; do
            sleep 20 &
            pause=$!
            wait $pause
            waited=$((waited + 20))
            echo "fuzz: $waited s of the search done" >&2
        done
    ) &
    local ticker=$! status=0
    build/fuzz/textfile_fuzz -max_total_time=60 -max_len=1024 -artifact_prefix="$work/findings/" \
        "$work/corpus" tests/fuzz/corpus >"$work/log" 2>&1 || status=$?
    kill $ticker
    wait $ticker 2>/dev/null
    if [ $status -ne 0 ]; then
        tail -n 40 "$work/log"
        echo "fuzz: FOUND an input that fails the target: $(ls "$work/findings")" \
            "in $work/findings; keep it in tests/fuzz/corpus"
        return 1
    fi
    echo "fuzz: $(grep '^Done ' "$work/log")"
}

run_suite() {
    case $1 in
        # fauna1 takes its iostreams from libc++ where it is installed, and builds without it
        # elsewhere; CI holds the native build to the figures of libc++.
        native)
            if scripts/install-deps.sh libcxx || [ "${CI:-}" != true ]; then
                step native cmake --workflow --preset ci
            else
                failed+=("native (LLVM's libc++ could not be installed)")
            fi
            ;;
        no-libcxx) step no-libcxx cmake --workflow --preset no-libcxx ;;
        clang) step_needing clang clang "clang" cmake --workflow --preset clang ;;
        format) step_needing format format "clang-format" scripts/check-format.sh ;;
        sanitizers) step sanitizers cmake --workflow --preset asan ;;
        fuzz) step_needing fuzz sanitizers "clang or its run-time libraries" fuzz_suite ;;
        browser) step_needing browser browser "a browser, its driver, Xvfb, Selenium or the npm packages" tests/browser/run.sh ;;
        # Its steps build and run the native suite in a copy of their own; a suite run here
        # recursively would start this one again, so it is one of its own, not a test of native.
        walkthrough) step walkthrough python3 tests/walkthrough/walkthrough.py ;;
        # Any other name is a platform's: its suite installs the Debian packages of its row
        # (install-deps.sh SUITE).
        *)
            [ "${platform_under[$1]}" = wine ] && wine_server=build/${platform_preset[$1]}/wine
            step_needing "$1" "$1" "the cross compiler or ${platform_under[$1]}" platform_suite "$1"
            wine_server=
            ;;
    esac
}

# Every suite but the layout check builds with CMake and runs the native tools.
for name in "$@"; do
    if [ "$name" != format ]; then
        scripts/install-deps.sh native || exit 1
        break
    fi
done
for name in "$@"; do
    run_suite "$name"
done

# The figures that the suites of this run printed, for the README's account of what they cover;
# none of a suite whose tests did not run this time (its build failed), whose log is an earlier
# run's.
for name in "${tried[@]}"; do
    case $name in
        native) build=ci ;;
        sanitizers) build=asan ;;
        fuzz)
            [ -f build/fuzz/search/log ] && echo "figures (fuzz): $(grep '^Done ' build/fuzz/search/log)"
            continue
            ;;
        *)
            [ -n "${platform_preset[$name]:-}" ] || continue
            build=${platform_preset[$name]}
            ;;
    esac
    log=build/$build/Testing/Temporary/LastTest.log
    [ "$log" -nt "$progress_dir/started" ] || continue
    grep -hE "^($(python3 tools/binding/names.py programs | paste -sd '|')): " "$log" | sort -u | sed "s/^/figures ($build): /"
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "test.sh: FAILED: ${failed[*]}; passed: ${ran[*]:-none}"
    exit 1
fi
if [ ${#skipped[@]} -ne 0 ]; then
    echo "test.sh: passed: ${ran[*]:-none}; NOT RUN: ${skipped[*]}"
    exit 0
fi
echo "test.sh: all suites passed: ${ran[*]}"
