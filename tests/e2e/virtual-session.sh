#!/usr/bin/env bash
# Runs a command in a desktop session of its own, made for it and taken down after it:
# a virtual X server (Xvfb), a D-Bus session bus and the accessibility bus with its registry
# (at-spi-bus-launcher). No window manager.
#
# Usage: virtual-session.sh COMMAND [ARGUMENT...]
#
# The command gets DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR of that session and
# VIRTUAL_SESSION_WORK, a folder removed afterwards; the logs of the daemons are kept there,
# and every *.log file in it is shown when the command fails. The exit status is the
# command's. Everything started here is stopped on success, failure, INT and TERM.
# VIRTUAL_SESSION_SCREEN sets the screen's size and depth (default 1024x768x24).
set -euo pipefail

fail() {
    echo "virtual-session: $*" >&2
    exit 1
}

[[ $# -ge 1 ]] || fail "usage: $0 COMMAND [ARGUMENT...]"

launcher=/usr/libexec/at-spi-bus-launcher
need() { # command, Debian package
    command -v "$1" >/dev/null 2>&1 || fail "$1 not found: run scripts/install-deps.sh (Debian package $2)"
}
need Xvfb xvfb
need dbus-daemon dbus
need dbus-send dbus
need setsid util-linux
[[ -x "$launcher" ]] || fail "$launcher not found: run scripts/install-deps.sh (Debian package at-spi2-core)"

work=$(mktemp -d "${TMPDIR:-/tmp}/versifex-session.XXXXXX")
groups=() # process groups started here, in order

# shellcheck disable=SC2317 # run from the traps
stop_groups() {
    local i pgid deadline
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        kill -TERM -- "-${groups[i]}" 2>/dev/null || true
    done
    # Up to 5 s for a clean exit, then they are killed.
    deadline=$((SECONDS + 5))
    for pgid in "${groups[@]}"; do
        while kill -0 -- "-$pgid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
        kill -KILL -- "-$pgid" 2>/dev/null || true
    done
    groups=()
}

# shellcheck disable=SC2317 # run from the traps
cleanup() {
    local status=$? log
    trap - EXIT INT TERM
    stop_groups
    if [[ $status -ne 0 ]]; then
        for log in "$work"/*.log; do
            [[ -s "$log" ]] || continue
            echo "---- $(basename "$log") (last 40 lines) ----" >&2
            tail -n 40 "$log" >&2
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Starts a command in a session of its own, so that it and everything it starts can be
# stopped by process group. In a script a background job is never a group leader, so setsid
# does not fork and $! is the new group's id.
start_group() { # log file, command...
    local log=$1
    shift
    setsid "$@" >>"$log" 2>&1 &
    groups+=("$!")
}

wait_for_file() { # file, seconds, what
    local deadline=$((SECONDS + $2))
    until [[ -s "$1" ]]; do
        ((SECONDS < deadline)) || fail "timed out after $2 s waiting for $3"
        sleep 0.1
    done
}

# Sockets and run-time files stay in the work folder.
export VIRTUAL_SESSION_WORK="$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER

# The X server picks a free display number and writes it to the given descriptor.
start_group "$work/xvfb.log" Xvfb -displayfd 3 -screen 0 "${VIRTUAL_SESSION_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display"
wait_for_file "$work/display" 20 "Xvfb to start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

start_group "$work/dbus.log" dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address"
wait_for_file "$work/bus-address" 20 "the D-Bus session bus to start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS

# The launcher owns org.a11y.Bus on the session bus and starts the accessibility bus, on
# which the registry is started when first asked for.
start_group "$work/at-spi.log" "$launcher" --launch-immediately
deadline=$((SECONDS + 20))
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    ((SECONDS < deadline)) || fail "timed out after 20 s waiting for the accessibility bus (at-spi-bus-launcher)"
    sleep 0.1
done

# The command and whatever it starts form one more group. Waiting for it in the background
# keeps this script responsive to INT and TERM, whose cleanup stops that group too.
setsid "$@" <&0 &
groups+=("$!")
status=0
wait "$!" || status=$?
exit "$status"
