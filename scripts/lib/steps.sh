# shellcheck shell=bash
# Steps of the set-up that depend on the world outside the checkout: the network, the system's packages, the display.
# A step that works prints nothing. One that fails says what it was doing, quotes the end of the tool's own output and
# says what to try.

step_logs=$(cd "${BASH_SOURCE[0]%/*}/../.." && pwd)/build/logs

# `step NAME WHAT HINT COMMAND [ARGUMENT...]` runs COMMAND with its output in build/logs/NAME.log, which it empties
# first. WHAT completes "Could not ..."; HINT completes "Try: ...". Returns the command's exit status.
step() {
    local log=$step_logs/$1.log what=$2 hint=$3 status=0
    shift 3
    mkdir -p "$step_logs"
    "$@" >"$log" 2>&1 </dev/null || status=$?
    ((status == 0)) || step_failed "$what" "\`$*\` exited with status $status" "$log" "$hint"
    return "$status"
}

# `step_failed WHAT WHY LOG HINT` reports on standard error that WHAT failed for the reason WHY, with the end of LOG.
step_failed() {
    local what=$1 why=$2 log=$3 hint=$4
    if [[ -s $log ]]; then
        echo "Could not $what: $why. Its output ends:"
        tail -n 30 "$log" | sed 's/^/    /'
        echo "All of it is in $log."
    else
        echo "Could not $what: $why, and printed nothing."
    fi
    [[ -z $hint ]] || echo "Try: $hint"
} >&2
