#!/usr/bin/env bash
# Runs a command on an X server of its own and stops the server after.
# Usage: with_xvfb.sh [--openbox] WIDTHxHEIGHT COMMAND [ARGUMENT ...]
#   --openbox  openbox manages the windows, up before COMMAND starts
# Xvfb takes the first display that no other server holds and says which
# (-displayfd), so that runs side by side never share or race for one.
# COMMAND runs in a session of its own: whatever it starts and leaves
# behind (the program it drives, a bus) is stopped with it, then the window
# manager and the server, however the run ends: done, failed, interrupted
# (Ctrl+C), hung up or terminated.
set -uo pipefail

openbox=
if [ "${1:-}" = --openbox ]; then
    openbox=1
    shift
fi
if [ $# -lt 2 ]; then
    echo "usage: with_xvfb.sh [--openbox] WIDTHxHEIGHT COMMAND [ARGUMENT ...]" >&2
    exit 2
fi
screen=$1
shift
# Without these the command's leftovers would outlive the run unseen.
for tool in ps pkill; do
    command -v "$tool" >/dev/null || { echo "with_xvfb.sh: no $tool here (procps)" >&2; exit 1; }
done
work=$(mktemp -d)
server=
manager=
session=

# Whether any process of the session still runs (zombies wait for a parent).
session_runs() {
    ps -o stat= --sid "$1" 2>/dev/null | grep -qv '^Z'
}
stop() {
    if [ -n "$session" ]; then
        pkill -TERM -s "$session" 2>/dev/null
        # What does not end on TERM within a few seconds is killed.
        for _ in $(seq 100); do
            session_runs "$session" || break
            sleep 0.05
        done
        pkill -KILL -s "$session" 2>/dev/null
        session=
    fi
    for pid in $manager $server; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    manager=
    server=
    rm -rf "$work"
}
trap stop EXIT
# Stopped by a signal, it still cleans up, then ends by that signal so that
# whoever started it sees how it ended.
for signal in INT TERM HUP; do
    trap "stop; trap - $signal; kill -$signal \$\$" "$signal"
done

# Waits until FILE has a line, or for at most 30 s while PROCESS runs.
first_line() {
    for _ in $(seq 1500); do
        [ "$(wc -l <"$1")" -ge 1 ] && return 0
        kill -0 "$2" 2>/dev/null || break
        sleep 0.02
    done
    [ "$(wc -l <"$1")" -ge 1 ]
}

# The server and the window manager are out of the terminal's reach, in
# sessions of their own (setsid keeps the process id here too), so that
# Ctrl+C does not end them before the command they serve.
setsid Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
# The number comes with a line break once the server takes connections.
if ! first_line "$work/display" "$server"; then
    echo "with_xvfb.sh: Xvfb did not start:" >&2
    cat "$work/log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

if [ -n "$openbox" ]; then
    # It runs its --startup command once it manages the screen. Its log goes
    # with the run, not into the user's cache.
    XDG_CACHE_HOME="$work/cache" setsid openbox --sm-disable --startup "echo ready" \
        >"$work/manager" 2>"$work/manager.log" &
    manager=$!
    if ! first_line "$work/manager" "$manager"; then
        echo "with_xvfb.sh: openbox did not start:" >&2
        cat "$work/manager.log" >&2
        exit 1
    fi
fi

# The command leads a session of its own too (this shell has no job
# control, so the subshell leads no group and setsid needs no fork). The
# standard input stays the caller's, which a background job would lose.
(exec setsid "$@") <&0 &
session=$!
wait "$session"
# On exit, stop sweeps what the command left running in its session.
exit $?
