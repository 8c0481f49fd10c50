#!/usr/bin/env bash
# with_xvfb.sh gives each run a display no other server holds, and leaves
# nothing running after it: not the server, the window manager, nor what the
# command started and left behind, even what shrugs off TERM; and so when the
# command fails and when the helper itself is stopped by a signal.
set -euo pipefail
helper=$(cd "$(dirname "$0")" && pwd)/with_xvfb.sh
work=$(mktemp -d)
helpers=()
finish() {
    # A failed check leaves runs going; they are stopped like any other.
    for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "with_xvfb_cleans_up: $*" >&2; exit 1; }

# Run on the server: notes the display and a child it leaves behind (one
# that ignores TERM when $3 says so), then waits for the word to go on (a
# line in "$1/go") and exits with status $2.
inside='
    if [ "$3" = stubborn ]; then trap "" TERM; fi
    sleep 600 &
    echo $! >"$1/left"
    echo "${DISPLAY#:}" >"$1/display.new"
    mv "$1/display.new" "$1/display"
    until [ -s "$1/go" ]; do sleep 0.05; done
    exit "$2"
'
running() {
    [ -e "/proc/$1" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]
}
# Waits until the run of helper process $1 in folder $2 is on its server, and
# notes the server's process.
on_server() {
    until [ -s "$2/display" ]; do
        running "$1" || fail "the helper ended before its command ran"
        sleep 0.05
    done
    pgrep -P "$1" -x Xvfb >"$2/server" || fail "no Xvfb under the helper"
}
# Nothing of the run in folder $1 is left: server, its lock, the child.
# Once free, the display may be taken by a test running beside this one:
# only a lock that names our server shows it was left behind.
nothing_left() {
    local display lock
    display=$(cat "$1/display")
    ! running "$(cat "$1/server")" || fail "the server of :$display still runs"
    lock=/tmp/.X$display-lock
    if [ -e "$lock" ] && [ "$(tr -d ' \n' <"$lock" 2>/dev/null)" = "$(cat "$1/server")" ]; then
        fail "the lock of :$display is still there"
    fi
    ! running "$(cat "$1/left")" || fail "what the command left on :$display still runs"
}

# Two runs at once hold two displays.
mkdir "$work/a" "$work/b"
"$helper" 640x480 bash -c "$inside" _ "$work/a" 0 plain &
a=$!
helpers+=("$a")
on_server "$a" "$work/a"
"$helper" 640x480 bash -c "$inside" _ "$work/b" 3 stubborn &
b=$!
helpers+=("$b")
on_server "$b" "$work/b"
[ "$(cat "$work/a/display")" != "$(cat "$work/b/display")" ] ||
    fail "two runs at once share display :$(cat "$work/a/display")"
running "$(cat "$work/a/server")" && running "$(cat "$work/b/server")" ||
    fail "a server ended while its command ran"
# A failing command: its status comes back, and nothing is left.
echo go >"$work/b/go"
status=0
wait "$b" || status=$?
[ "$status" -eq 3 ] || fail "the helper gave $status for a command that exited with 3"
nothing_left "$work/b"
running "$(cat "$work/a/server")" || fail "the other run's server ended with this one"
echo go >"$work/a/go"
wait "$a" || fail "the helper failed for a command that succeeded"
nothing_left "$work/a"

# Stopped by a signal while the command runs, with a window manager: it
# ends by that signal and leaves nothing, the window manager included.
for signal in TERM INT; do
    run="$work/$signal"
    mkdir "$run"
    # A plain background command would ignore INT; one run from a subshell
    # takes it, as from a terminal.
    (exec "$helper" --openbox 640x480 bash -c "$inside" _ "$run" 0 plain) &
    stopped=$!
    helpers+=("$stopped")
    on_server "$stopped" "$run"
    manager=$(pgrep -P "$stopped" -x openbox) || fail "no openbox under the helper"
    kill -"$signal" "$stopped"
    status=0
    wait "$stopped" || status=$?
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] ||
        fail "stopped by $signal, the helper gave status $status"
    nothing_left "$run"
    ! running "$manager" || fail "openbox still runs after $signal"
done
echo "with_xvfb.sh: a display each, the command's status, nothing left after a failure or a signal"
