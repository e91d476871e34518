#!/bin/sh
# Screenshots of LumeraDesk: the program runs under a virtual X server inside
# a loopback-only network namespace (at start-up it would look for devices on
# the network), with a data folder of its own, and each view is saved as PNG.
#
#   scripts/screenshots.sh [output folder] [build folder]
#
# Defaults: docs/screenshots/ and out/. Needs Xvfb and ImageMagick (install-deps)
# and the test helpers of the build (projectmaker, designerwindow,
# devicewindow, livepage, test_e2e_road with simctl) and Chromium. Views:
#   mainwindow-project.png   the main window with a project tab open
#   screen-designer.png      the sample project's screen designer, a value
#                            display selected and its property page shown
#   startpage-dark.png       the start page in the shipped theme ("dark")
#   startpage-light.png      the start page after "light" was chosen and the
#                            program started again
#   device-cards.png         device cards, one with its settings menu open,
#                            and a status panel of a running controller
#   live-web-page.png        an exported web page in headless Chromium (at
#                            1280 x 800, as the other views) showing
#                            the value the project's PC simulator computes,
#                            read from the editor's value server
#   editor-program.png, hardware-configuration.png, device-card.png and
#   link-mode.png: the road from a new project to a running controller (the
#   road test, run on this screen against the simulated controller): the
#   program on the main page, the CPU in the configuration window, the
#   controller's card in the project's device list, link mode with live values
#   in the page and the watch table
#   operand-table.png        the project's "Operandlar" window, one operand's
#                            retentive cell clicked
#   project-device-card.png  the project's "Cihazlar" window with the card of
#                            a USB controller of the project's model
#   main-page-palette.png    the main page as it first opens, the favourites
#                            palette at its first place
#   pid.png                  the "PID" window with one PID added
#   start-page-about.png     the start page's "Hakkında" window
#   label-editor.png         the main page with a rung label's editor open
#                            and a text typed in it
#   ctrl-overlay.png         the main page while Ctrl is held: the shortcut
#                            list in the window's bottom-right corner
#   commands-english.png     the main page with "English" chosen under
#                            "Ayarlar": the command list's names in English
# Later views are added as further steps at the end.
set -eu

if [ -z "${LUMERA_SHOTS_INSIDE:-}" ]; then
    OUTDIR=$(realpath -m "${1:-docs/screenshots}")
    BUILD=$(realpath -m "${2:-out}")
    mkdir -p "$OUTDIR"
    if ! unshare -n true 2>/dev/null; then
        echo "screenshots: a loopback-only network namespace is refused here; not starting the program" >&2
        exit 2
    fi
    exec unshare -n env LUMERA_SHOTS_INSIDE=1 sh -c 'ip link set lo up && exec "$0" "$1" "$2"' "$0" "$OUTDIR" "$BUILD"
fi

OUTDIR=$1
BUILD=$2
WORK=$(mktemp -d)
export LUMERA_SHM_SUFFIX="shots$$"
XVFB_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    # The shared memory the program and its helpers made under this run's suffix.
    rm -f /dev/shm/lumera.*."$LUMERA_SHM_SUFFIX"
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache"
export XDG_RUNTIME_DIR="$WORK/runtime" TMPDIR="$WORK"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
# The program's network discovery pings loopback only.
mkdir -p "$XDG_CONFIG_HOME/KYB"
printf '[link]\ndiscoveryTarget=127.0.0.1\ndiscoveryAddresses=127.0.0.1\n' >"$XDG_CONFIG_HOME/KYB/Suite.conf"
chmod 700 "$XDG_RUNTIME_DIR"

# A display number nobody uses here (the namespace has its own abstract
# sockets, but the socket files in /tmp/.X11-unix are shared).
DISPLAY_NO=90
while [ -e "/tmp/.X11-unix/X$DISPLAY_NO" ] || [ -e "/tmp/.X$DISPLAY_NO-lock" ]; do
    DISPLAY_NO=$((DISPLAY_NO + 1))
done
Xvfb ":$DISPLAY_NO" -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NO"
export QT_QPA_PLATFORM=xcb
i=0
until [ -e "/tmp/.X11-unix/X$DISPLAY_NO" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && { echo "screenshots: Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
    sleep 0.1
done

# Waits until the screen has settled (the program has drawn and no slide is
# running), then saves it as $1. Settled: the same picture twice in a row, or
# three times in a row no more than a small patch changed between pictures:
# a ladder page's cell frame blinks for as long as the page is shown, and a
# screenshot does not wait for it to stop (a slide or a window being drawn
# changes far more than a blinking frame's few hundred pixels).
BLINK_PIXELS=2000
shoot() {
    prev="$WORK/prev.png"
    cur="$WORK/cur.png"
    rm -f "$prev"
    n=0
    quiet=0
    while :; do
        n=$((n + 1))
        import -window root "$cur" 2>/dev/null || true
        # The bare screen (no window drawn yet) has a colour or two only; on
        # a busy machine the program can take seconds to show its window.
        if [ -f "$cur" ] && [ "$(identify -format %k "$cur" 2>/dev/null || echo 0)" -lt 16 ]; then
            rm -f "$cur" "$prev"
        fi
        if [ -f "$prev" ] && [ -f "$cur" ]; then
            changed=$(compare -metric AE "$prev" "$cur" null: 2>&1 || true)
            changed=${changed%% *}
            [ "$changed" = "0" ] && break
            if awk -v n="$changed" -v most="$BLINK_PIXELS" 'BEGIN { exit !(n ~ /^[0-9.e+]+$/ && n + 0 <= most) }'; then
                quiet=$((quiet + 1))
            else
                quiet=0
            fi
            [ $quiet -ge 3 ] && break
        fi
        [ $n -gt 120 ] && { echo "screenshots: the screen never settled for $1" >&2; exit 1; }
        [ -f "$cur" ] && mv "$cur" "$prev"
        sleep 0.5
    done
    mv "$cur" "$OUTDIR/$1"
    echo "$OUTDIR/$1"
}

# The main window with a project tab open.
PROJECT="$WORK/projects/Pump/Pump.zpr"
"$BUILD/bin/projectmaker" "$PROJECT" RZV-196R >"$WORK/projectmaker.log" 2>&1
"$BUILD/bin/LumeraDesk" "$PROJECT" >"$WORK/lumeradesk.log" 2>&1 &
APP_PID=$!
# The project opens half a second after the window shows.
sleep 2
shoot mainwindow-project.png
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# The screen designer of the sample project.
SAMPLE="$WORK/projects/PanelOrnegi/PanelOrnegi.zpr"
mkdir -p "$(dirname "$SAMPLE")"
cp "$BUILD/bin/sample_projects/PanelOrnegi.zpr" "$SAMPLE"
"$BUILD/bin/designerwindow" "$SAMPLE" >"$WORK/designerwindow.log" 2>&1 &
APP_PID=$!
i=0
until grep -q '^ready' "$WORK/designerwindow.log" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 300 ] && { echo "screenshots: the designer window did not come up" >&2; cat "$WORK/designerwindow.log" >&2; exit 1; }
    sleep 0.2
done
shoot screen-designer.png
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# The start page in the shipped theme, then in the light one: the general
# settings name the theme as the settings panel writes it, and the program
# starts again.
"$BUILD/bin/LumeraDesk" >"$WORK/lumeradesk-dark.log" 2>&1 &
APP_PID=$!
sleep 2
shoot startpage-dark.png
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
SETTINGS=$(find "$XDG_DATA_HOME" -name kybgnrl1.dat | head -n 1)
[ -n "$SETTINGS" ] || { echo "screenshots: no general settings file in the data folder" >&2; exit 1; }
sed -i 's/<Themes selected="[^"]*"/<Themes selected="light"/' "$SETTINGS"
"$BUILD/bin/LumeraDesk" >"$WORK/lumeradesk-light.log" 2>&1 &
APP_PID=$!
sleep 2
shoot startpage-light.png
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# Device cards (one with its settings menu open) and a status panel.
"$BUILD/bin/devicewindow" >"$WORK/devicewindow.log" 2>&1 &
APP_PID=$!
i=0
until grep -q '^ready' "$WORK/devicewindow.log" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 300 ] && { echo "screenshots: the device window did not come up" >&2; cat "$WORK/devicewindow.log" >&2; exit 1; }
    sleep 0.2
done
shoot device-cards.png
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# An exported web page with the PC simulator's value: the helper builds the
# project, exports it, starts the simulator and saves the page as headless
# Chromium shows it.
if "$BUILD/bin/livepage" "$OUTDIR/live-web-page.png" >"$WORK/livepage.log" 2>&1; then
    echo "$OUTDIR/live-web-page.png"
else
    echo "screenshots: the live web page could not be taken" >&2
    tail -n 40 "$WORK/livepage.log" >&2
    exit 1
fi
# The road: the road test saves the main window at each of its views.
LUMERA_ROAD_SHOTS="$OUTDIR" "$BUILD/bin/test_e2e_road" >"$WORK/road.log" 2>&1 ||
    { echo "screenshots: the road did not run through" >&2; tail -n 40 "$WORK/road.log" >&2; exit 1; }
for view in editor-program hardware-configuration device-card link-mode; do
    [ -f "$OUTDIR/$view.png" ] || { echo "screenshots: the road left no $view.png" >&2; exit 1; }
    echo "$OUTDIR/$view.png"
done

# The connection drawings of a CPU and three expansion modules, written by the
# editor as its toolbar's PDF button writes them; the sheet's page rendered as
# electrical-drawings.png.
DRAWINGS_PDF="$WORK/Hat-baglanti.pdf"
"$BUILD/bin/projectmaker" "$WORK/projects/Hat/Hat.zpr" RZV-396R VRC-88R VRC-44R VRC-08T \
    --drawings "$DRAWINGS_PDF" >"$WORK/drawings.log" 2>&1 ||
    { echo "screenshots: the electrical drawings were not written" >&2; cat "$WORK/drawings.log" >&2; exit 1; }
pdftoppm -png -singlefile -f 1 -l 1 -scale-to 1600 "$DRAWINGS_PDF" "$OUTDIR/electrical-drawings"
echo "$OUTDIR/electrical-drawings.png"

# The operand table and the card of a USB controller in the project's device
# list, in a project of an RLQ-164R, each as viewwindow opens it in the main
# window:
#   operand-table.png        the "Operandlar" window, the analogue input
#                            filter's retentive cell clicked
#   project-device-card.png  the "Cihazlar" window with the controller's card
VIEWPROJECT="$WORK/projects/Hat/Hat.zpr"
"$BUILD/bin/projectmaker" "$VIEWPROJECT" RLQ-164R >"$WORK/projectmaker-views.log" 2>&1
shoot_view() {
    "$BUILD/bin/viewwindow" "$1" "$VIEWPROJECT" >"$WORK/viewwindow-$1.log" 2>&1 &
    APP_PID=$!
    i=0
    until grep -q '^ready' "$WORK/viewwindow-$1.log" 2>/dev/null; do
        i=$((i + 1))
        [ $i -gt 300 ] && { echo "screenshots: the $1 view did not come up" >&2; cat "$WORK/viewwindow-$1.log" >&2; exit 1; }
        sleep 0.2
    done
    shoot "$2"
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}
shoot_view operand-table operand-table.png
shoot_view device-card project-device-card.png
shoot_view main-page main-page-palette.png
shoot_view pid pid.png
shoot_view about start-page-about.png
shoot_view label-editor label-editor.png
shoot_view ctrl-overlay ctrl-overlay.png
shoot_view english-commands commands-english.png
