#!/usr/bin/env bash
# demo.sh: builds the four programs alone, without the test suites, and runs them one after
# another, as a learner would. It needs only CMake, make and a C++ compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/parallel.sh
scripts/install-deps.sh programs
# With libc++ fauna1 starts faster; without it, it is built on the compiler's own library.
scripts/install-deps.sh libcxx || true
cmake --preset programs >/dev/null
cmake --build --preset programs

run() {
    local program=$1 folder=$2 wait=$3 about=$4
    # What was typed while the previous program ran is still on the terminal, and would end
    # this program's wait before the learner has read its lines.
    if [ -t 0 ]; then
        while read -r -s -t 0.1 -n 1000 _; do :; done
    fi
    printf '\n== %s: %s\n== it waits for %s\n' "$program" "$about" "$wait" >&2
    "build/programs/$folder/$program"
}
run fauna1 fauna1 "one character: a key, then Enter, which a terminal waits for before it passes the key on" "late binding, numeric sound codes"
run xfauna1x xfauna1x "a line (Enter)" "late binding, sound words"
run fauna fauna "a line (Enter)" "early binding: the dog says nezname"
run fauna_b fauna "a line (Enter)" "early binding, and one more animal in static storage"
