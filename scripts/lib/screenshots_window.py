"""Pictures of the running Corvantis as a person sees it, on the X server that DISPLAY names
(a bare one: no window manager, no frame). Run by scripts/screenshots, inside
tests/display/on_display xcb:

    screenshots_window.py [--before] [--preview] [--whole-screen] OUT.png -- PROGRAM...

Starts PROGRAM (the Linux program, or the Windows one under run_in_wine), gives its window the
keyboard and presses Calculate with the starting values as a person does with keys (Tab to it,
Space). --before takes the window as it opens instead; --preview opens the print preview after
Calculate (Ctrl+Shift+P) and takes that; --whole-screen takes the whole screen instead of the
window. The picture is taken once what is shown no longer changes."""

import argparse
import subprocess
import sys
import time

MAIN_TITLE = "^Corvantis - "
# Where a wait gives up: every wait below is for a condition.
LIMIT = 120


def xdotool(*arguments, check=True):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                          check=check, timeout=LIMIT).stdout


def key(*keys):
    """Keys as a person types them; the program takes them in the order they come."""
    xdotool("key", "--delay", "100", *keys)


def wait_until(condition, what):
    end = time.monotonic() + LIMIT
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"screenshots_window: {what} did not come within {LIMIT} s")


def visible_windows():
    """The top-level windows on the screen. The server is the picture's own: every window on it
    is the program's (and, under Wine, Wine's), none another program's."""
    root = set(xdotool("search", "--maxdepth", "0", "", check=False).split())
    found = xdotool("search", "--onlyvisible", "--maxdepth", "1", "", check=False).split()
    return [window for window in found if window not in root]


def main_window():
    found = xdotool("search", "--onlyvisible", "--name", MAIN_TITLE, check=False).split()
    return found[0] if found else None


def opened_windows(before):
    """What the program opened over its window since BEFORE (the windows on the screen then):
    a menu, a dialog."""
    return [window for window in visible_windows() if window not in before]


def grab(window):
    """The window's picture as the screen shows it, as PNG bytes."""
    return subprocess.run(["import", "-window", window, "png:-"], capture_output=True,
                          check=True, timeout=LIMIT).stdout


def settled(window):
    """The window's picture once two looks a second apart see the same: what it draws after the
    last key has been drawn."""
    last = grab(window)
    end = time.monotonic() + LIMIT
    while time.monotonic() < end:
        time.sleep(1)
        now = grab(window)
        if now == last:
            return now
        last = now
    sys.exit(f"screenshots_window: the picture of window {window} kept changing")


def calculate(before):
    """Calculate with the starting values, the keyboard's way, and then the focus back on
    Calculate, where pressing it left it. The grid's menu, opened after Calculate, shows once
    the schedule is shown (the program takes the keys in order): the schedule is there."""
    key("Tab", "Tab", "Tab", "Tab", "space")  # length, interest, periodicity, Calculate
    key("Tab", "Tab", "Menu")  # Close, the grid, its menu
    wait_until(lambda: opened_windows(before), "the grid's menu after Calculate")
    key("Escape")
    wait_until(lambda: not opened_windows(before), "the grid's menu closing")
    key("shift+Tab", "shift+Tab")  # Close, Calculate


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--before", action="store_true")
    parser.add_argument("--preview", action="store_true")
    parser.add_argument("--whole-screen", action="store_true")
    parser.add_argument("out")
    parser.add_argument("program", nargs="+")
    options = parser.parse_args()

    program = subprocess.Popen(options.program)
    try:
        main = wait_until(main_window, "the program's window")
        xdotool("windowfocus", "--sync", main)  # a bare server gives no window the keyboard
        # The pointer away from every control, so that none is drawn as under it.
        width, height = xdotool("getdisplaygeometry").split()
        xdotool("mousemove", str(int(width) - 1), str(int(height) - 1))
        # Beside the window, Wine has windows of its own on the screen.
        before = set(visible_windows())
        if not options.before:
            calculate(before)
        shown = main
        if options.preview:
            key("ctrl+shift+p")
            shown = wait_until(lambda: (opened_windows(before) or [None])[-1], "the print preview")
        picture = settled("root" if options.whole_screen else shown)
        with open(options.out, "wb") as out:
            out.write(picture)
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
