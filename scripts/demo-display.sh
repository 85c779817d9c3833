# The set-up the scripts that take pictures of the demo share (sourced, not run): a virtual
# display, optionally with a window manager, scripts/run-demo started on it, and the waits and
# pictures they drive it by.
#
#   demo_display 1366x768 [openbox]     starts Xvfb (the first free display) and exports DISPLAY
#   demo_start LOG                      starts scripts/run-demo on it, its output into LOG
#   demo_stop                           ends the demo (kept running by the EXIT trap otherwise)
#   wait_window NAME [SECONDS]          prints the id of the first visible window so named
#   wait_gone NAME [SECONDS]            returns once no visible window is so named
#   click_at WINDOW X Y [BUTTON COUNT]  a click at that point of the window's own area
#   grab FILE [GAP FRAMES]              the whole screen
#   grab_window WINDOW FILE             the window's own area, cropped from the screen (256 colours)
#   wait_settled WINDOW [SECONDS]       returns once two pictures of the window a moment apart match
#
# Needs xvfb, xdotool and python3-pil (and openbox when asked for): Debian packages.

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install xvfb xdotool" >&2; exit 1; }
done

xvfb_pid=""
wm_pid=""
demo_pid=""

demo_stop() {
    if [ -n "$demo_pid" ]; then
        # The program runs in the foreground of the demo script, which ends only after it.
        pkill -TERM -P "$demo_pid" 2>/dev/null || true
        kill "$demo_pid" 2>/dev/null || true
        wait "$demo_pid" 2>/dev/null || true
        demo_pid=""
    fi
}

demo_cleanup() {
    demo_stop
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap demo_cleanup EXIT

demo_display() { # size [openbox]
    local numberfile
    numberfile=$(mktemp)
    # A white root: a black frame of the program stands out. The display number is the first
    # free one (other programs on the machine may hold any given number).
    Xvfb -displayfd 3 -screen 0 "$1x24" -wr -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$numberfile" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -1 "$numberfile")
    rm -f "$numberfile"
    [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start" >&2; exit 1; }
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    if [ "${2:-}" = openbox ]; then
        command -v openbox >/dev/null || { echo "openbox is missing: apt-get install openbox" >&2; exit 1; }
        openbox >/dev/null 2>&1 &
        wm_pid=$!
        # Ready once it has taken the root window's stack of clients.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
    fi
}

demo_start() { # log
    scripts/run-demo >"$1" 2>&1 &
    demo_pid=$!
}

wait_window() { # name [seconds]
    local window="" tries=$((${2:-60} * 10))
    for _ in $(seq "$tries"); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    echo "No window named $1 showed" >&2
    return 1
}

wait_gone() { # name [seconds]
    local tries=$((${2:-60} * 10))
    for _ in $(seq "$tries"); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "The window named $1 stayed" >&2
    return 1
}

grab() { # file [seconds between frames] [frames]: the whole screen
    /usr/bin/python3 - "$@" <<'PY'
import sys, time
from PIL import ImageGrab
path, gap, count = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 0, int(sys.argv[3]) if len(sys.argv) > 3 else 1
for n in range(count):
    name = path if count == 1 else path.replace(".png", "-%02d.png" % n)
    ImageGrab.grab(xdisplay=None).save(name)
    time.sleep(gap)
PY
}

window_box() { # window: left top right bottom of its own area on the screen
    # Where the X server has it: a window manager's frame moves a window by its title bar,
    # which the window's own geometry does not count.
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^  Width/ {w = $NF} /^  Height/ {h = $NF} END {print x, y, x + w, y + h}'
}

click_at() { # window x y [button] [count]: a click at that point of the window's own area
    local box
    read -r -a box <<<"$(window_box "$1")"
    xdotool mousemove $((box[0] + $2)) $((box[1] + $3))
    # The pointer first rests over the spot, as a hand's does: a button lights up under it
    # before it is pressed.
    sleep 0.2
    xdotool click --repeat "${5:-1}" --delay 80 "${4:-1}"
}

grab_window() { # window file: a small PNG, of the window's own 256 colours
    /usr/bin/python3 - "$2" $(window_box "$1") <<'PY'
import sys
from PIL import Image, ImageGrab
path, box = sys.argv[1], tuple(int(v) for v in sys.argv[2:6])
window = ImageGrab.grab(xdisplay=None).crop(box).convert("RGB")
window.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(path, optimize=True)
PY
}

wait_settled() { # window [seconds]: two pictures a moment apart alike, the drawing done
    /usr/bin/python3 - "${2:-30}" $(window_box "$1") <<'PY'
import sys, time
from PIL import ImageChops, ImageGrab
limit, box = float(sys.argv[1]), tuple(int(v) for v in sys.argv[2:6])
end = time.monotonic() + limit
last = ImageGrab.grab(xdisplay=None).crop(box)
while time.monotonic() < end:
    time.sleep(0.4)
    now = ImageGrab.grab(xdisplay=None).crop(box)
    if ImageChops.difference(last, now).getbbox() is None:
        sys.exit(0)
    last = now
sys.exit(1)
PY
}
