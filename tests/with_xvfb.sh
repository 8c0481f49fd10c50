#!/usr/bin/env bash
# Runs a command on an X server of its own and stops the server after.
# Usage: with_xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENT ...]
# Xvfb takes the first display that no other server holds and says which
# (-displayfd), so that tests run side by side never share or race for one.
set -uo pipefail

screen=$1
shift
work=$(mktemp -d)
server=
stop() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' INT TERM

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
# The number comes with a line break once the server takes connections.
for _ in $(seq 1500); do
    [ "$(wc -l <"$work/display")" -ge 1 ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.02
done
if [ "$(wc -l <"$work/display")" -lt 1 ]; then
    echo "with_xvfb.sh: Xvfb did not start:" >&2
    cat "$work/log" >&2
    exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")" "$@"
