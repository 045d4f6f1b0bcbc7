# What the tests in a real window share. Sourcing it restarts the test under Xvfb, in a folder of its own.

build=$(realpath "${1:?usage: $0 BUILD_FOLDER}")
if [[ ${2:-} != --on-display ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$build" --on-display
fi

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

fail() {
    [[ ! -f window.png ]] || cp window.png "$build/window_test_failure.png"
    [[ ! -f game.log ]] || tail -n 20 game.log >&2
    echo "Window test failed: $1 (see $build/window_test_failure.png)" >&2
    exit 1
}

# drive [--size WxH] [ARGUMENT...]: the driver, at 540x960 unless told otherwise.
drive() {
    local size=540x960
    if [[ ${1:-} == --size ]]; then
        size=$2
        shift 2
    fi
    "$build/bin/carrom-drive" --offline --size "$size" "$@"
}

# position_of CONTROL [LOG]: where the driver, in driver.log unless told otherwise, found the control.
position_of() {
    /usr/bin/python3 -c '
import json, sys
controls = [control for line in open(sys.argv[2]) for control in json.loads(line).get("controls", [])]
print(*next((control["x"], control["y"]) for control in controls if control["name"] == sys.argv[1]))' \
        "$1" "${2:-driver.log}"
}

click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1; }

# open_window [NAME=VALUE...]: installs the build and starts it on the data folder data/tarnwick, with those variables
# in its environment. What it logs goes to game.log.
open_window() {
    cmake --install "$build" --prefix installed >/dev/null
    env "$@" SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$work/data" installed/bin/carrom --offline --size 540x960 --verbose \
        2>game.log &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tarnwick$') || fail "no window opened"
}

# await_looks PICTURE AREA NAME: waits until AREA (WxH+X+Y) of the window looks as PICTURE, a file or a part of one.
await_looks() {
    local differing deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        kill -0 "$game" || fail "the game ended"
        import -window "$window" window.png
        differing=$(compare -metric AE -fuzz 10% "$1" "window.png[$2]" null: 2>&1 || true)
        [[ $differing =~ ^[0-9]{1,2}$ ]] && return
        sleep 0.2
    done
    fail "the window never looked like $3"
}

# Waits until the strip at height $row_y looks as in the driver's picture $1, with the view $2 pixels from the left.
await_picture() {
    await_looks "$1[540x80+0+$((row_y - 40))]" "540x80+$2+$((row_y - 40))" "$1"
}

# Waits until the whole view, $2 pixels from the left, looks as the driver's picture $1.
await_view() {
    await_looks "$1" "$(identify -format %wx%h "$1")+$2+0" "$1"
}

close_window() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not close cleanly"
    game=
}
