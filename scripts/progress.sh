# progress.sh: sourced by the scripts; `step WHAT COMMAND...` says WHAT, runs the command and,
# while it runs, says every 10 s that it still does, on standard error, so that a terminal or a
# log (script >log 2>&1) never goes silent for long. The caller names itself in $progress_name.
step() {
    local what=$1 ticker status=0
    shift
    echo "${progress_name}: $what" >&2
    (
        start=$SECONDS
        trap 'kill "$pause" 2>/dev/null; exit 0' TERM
        while :; do
            sleep 10 &
            pause=$!
            wait "$pause"
            echo "${progress_name}: still $what, $((SECONDS - start)) s" >&2
        done
    ) &
    ticker=$!
    "$@" || status=$?
    kill "$ticker" 2>/dev/null || true
    wait "$ticker" 2>/dev/null || true
    return "$status"
}

# `logged LOG WHAT COMMAND...`: step WHAT with the command's output kept in LOG, where a build's
# thousand lines do not bury what the steps say. Where it fails: the last lines of LOG, then a
# last line of the caller's own that names the failed step and LOG.
logged() {
    local log=$1 what=$2
    shift 2
    mkdir -p "$(dirname "$log")"
    if ! step "$what" into_log "$log" "$@"; then
        tail -n 30 "$log" >&2
        echo "${progress_name}: FAILED: $what; its whole output is in $log" >&2
        return 1
    fi
}
into_log() {
    local log=$1
    shift
    "$@" >"$log" 2>&1
}
