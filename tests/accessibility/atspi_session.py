"""Uses the running Corvantis as an assistive tool does, over the AT-SPI accessibility bus.

Run by atspi_session (which provides the display server, the session bus and the
accessibility bus):
    atspi_session.py SERVER CORVANTIS LOAN_OUTCOME OPENED_FILE QT_VERSION

Finds the fields by their names and labels, types through EditableText, presses Calculate
through Action, reads the totals and the grid through Table and compares them with what the
calculation gives (LOAN_OUTCOME), reads and dismisses the alert for an invalid amount,
activates the link (the stand-in browser writes what it was asked to open to OPENED_FILE),
and, where there is a keyboard (X11, and weston on the X server), chooses the periodicity with
the keys and moves the focus from the grid to the link with Tab. A headless Wayland compositor
has no keyboard (no seat) to type with: there the test says so and keeps to what the bus
itself does.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from session_checks import check, descendants, expected_outcome, find, finish
from session_checks import give_the_window_the_keyboard, stop

PLATFORM, CORVANTIS, LOAN_OUTCOME, OPENED_FILE, QT_VERSION_TEXT = sys.argv[1:6]
# xdotool types on the X server: for X11 clients, and for those of a compositor running on it
HAS_KEYBOARD = PLATFORM in ("xcb", "wayland-seat")
QT_VERSION = tuple(int(part) for part in QT_VERSION_TEXT.split(".")[:2])
TABLE_CHANGES = ("object:row-inserted", "object:row-deleted", "object:model-changed")
WEB_ADDRESS = "www.corvantis.example"
TIMEOUT = 20.0

events = []
focus_events = []  # each object that took the keyboard focus, in turn



def pump(seconds=0.05):
    """Lets the bus deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def arrived(condition):
    """Whether CONDITION holds within the time limit, the bus delivering its events meanwhile."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        if condition():
            return True
        pump()
    return condition()


def wait_for(condition, what):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # the tree may change under a query
            value = None
        if value:
            return value
        pump()
    raise SystemExit(f"FAILED  {what}: not seen within {TIMEOUT:.0f} s")




def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(len(names) >= 1, f"{node.getRoleName()} '{node.name}' has an action ({', '.join(names)})")
    action.doAction(0)



def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(event.source)


def on_event(event):
    try:
        events.append((event.type, event.source.getRole(), event.source.name, str(event.any_data)))
    except Exception:
        events.append((event.type, None, None, None))


def main():
    for kind in ("object:property-change:accessible-name",) + TABLE_CHANGES:
        pyatspi.Registry.registerEventListener(on_event, kind)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    program = subprocess.Popen([CORVANTIS])
    try:
        run()
    finally:
        stop(program)
    return finish()


def run():
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for(lambda: next((a for a in desktop if a is not None and a.name == "Corvantis"), None),
                   "Corvantis on the accessibility bus")
    window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME), "the main window")
    check(window.name == f"Corvantis - {WEB_ADDRESS}", f"the window is named '{window.name}'")
    if not give_the_window_the_keyboard(PLATFORM):
        print(f"note    {PLATFORM}: no seat, so no keyboard: the keys' part of the test is X11's")

    # The three fields, found by name, each labelled by its label and described by its unit.
    fields = {}
    for name, label, unit in (("Loan amount", "Loan amount: ", "$"), ("Loan length", "Loan length:", "years"),
                              ("Annual interest", "Annual interest:", "%")):
        field = wait_for(lambda: find(window, pyatspi.ROLE_TEXT, name), f"the field '{name}'")
        check(label in labelled_by(field), f"'{name}' is labelled by '{label}'")
        check(field.description == unit, f"'{name}' is described as '{field.description}'")
        fields[name] = field
    combo = find(window, pyatspi.ROLE_COMBO_BOX)
    check(combo is not None and "Pay periodicity:" in labelled_by(combo), "the periodicity list is labelled")
    grid = find(window, pyatspi.ROLE_TABLE, "Repayment schedule")
    check(grid is not None, "the grid is named 'Repayment schedule'")
    calculate = find(window, pyatspi.ROLE_PUSH_BUTTON, "Calculate")

    # Type the inputs and press Calculate, Monthly (two steps down the list) where there are keys.
    inputs = ("100", "1", "12")
    for field, text in zip(fields.values(), inputs):
        field.queryEditableText().setTextContents(text)
        check(field.queryText().getText(0, -1) == text, f"'{field.name}' now holds '{text}'")
    periodicity = 0
    if HAS_KEYBOARD:
        # The keyboard alone: Tab from the amount (focused at start) to the list, Down twice.
        wait_for(lambda: fields["Loan amount"].getState().contains(pyatspi.STATE_FOCUSED),
                 "the amount focused at start")
        subprocess.run(["xdotool", "key", "Tab", "Tab", "Tab"], check=True)
        wait_for(lambda: combo.getState().contains(pyatspi.STATE_FOCUSED), "the periodicity list focused by Tab")
        subprocess.run(["xdotool", "key", "Down", "Down"], check=True)
        wait_for(lambda: combo.name == "Monthly", "Monthly chosen with the arrow keys")
        periodicity = 2
    del events[:]
    press(calculate)

    summary, rows = expected_outcome(LOAN_OUTCOME, *inputs, periodicity)
    wait_for(lambda: find(window, pyatspi.ROLE_LABEL, summary[2]), f"the label '{summary[2]}'")
    labels = [node.name for node in descendants(window) if node.getRole() == pyatspi.ROLE_LABEL]
    for text in summary:
        check(text in labels, f"the totals show '{text}'")
    table = grid.queryTable()
    check(table.nRows == len(rows), f"the grid has {table.nRows} rows, the schedule {len(rows)}")
    check(table.nColumns == 4, "the grid has four columns")
    headers = [table.getColumnHeader(c).name for c in range(4)]
    check(headers == ["Period", "Interest Paid", "Principal Paid", "Remaining Balance"],
          f"the column headers are {headers}")
    for r in (0, 5, len(rows) - 1):
        cells = [table.getAccessibleAt(r, c).name for c in range(4)]
        check(cells == rows[r], f"row {r + 1} reads {cells}")

    # The events come behind the calls that read them above: each is waited for.
    check(arrived(lambda: any(e[0].startswith("object:property-change:accessible-name") and
                              e[1] == pyatspi.ROLE_LABEL and e[2] == summary[2] for e in events)),
          "the new totals arrived as name changes")
    if QT_VERSION >= (6, 5):
        check(arrived(lambda: any(e[1] == pyatspi.ROLE_TABLE and e[0] in TABLE_CHANGES
                                  for e in events)),
              "the new rows arrived as table changes")
    else:
        # Qt 6.4's AT-SPI bridge drops the view's table model changes: a client reads the rows
        # anew through Table, as above.
        print(f"note    Qt {'.'.join(map(str, QT_VERSION))} sends no table changes; the rows were read through Table")

    # An invalid amount: the alert says why, and its OK button's action dismisses it.
    fields["Loan amount"].queryEditableText().setTextContents("abc")
    press(calculate)
    alert = wait_for(lambda: find(app, pyatspi.ROLE_ALERT), "an alert")
    texts = [alert.name, alert.description] + [node.name for node in descendants(alert)]
    check("Loan amount is not valid." in texts, f"the alert reads {texts}")
    press(find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for(lambda: find(app, pyatspi.ROLE_ALERT) is None, "the alert dismissed")
    check(table.nRows == len(rows), "the schedule stays after the rejection")

    # The link: a link by role, named by its address; its action opens the address.
    link = find(window, pyatspi.ROLE_LINK, WEB_ADDRESS)
    check(link is not None, f"the link is a link named '{WEB_ADDRESS}'")
    press(link)
    opened = wait_for(lambda: os.path.exists(OPENED_FILE) and open(OPENED_FILE).read().strip(),
                      "the browser asked to open the address")
    check(opened == f"https://{WEB_ADDRESS}", f"the browser was asked to open '{opened}'")

    if not HAS_KEYBOARD:
        return
    # The keyboard: from the grid, Tab reaches the link. On X11 the grid is clicked; a Wayland
    # client's extents are its window's own, so there the grid is reached by Tab as well.
    if PLATFORM == "xcb":
        x, y, width, height = grid.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + 20), str(y + 40), "click", "1"], check=True)
    else:
        # The compositor gives the window back the keyboard a moment after the alert closes.
        wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the window active again")
        for _ in range(8):  # the whole keyboard order at most
            if grid.getState().contains(pyatspi.STATE_FOCUSED):
                break
            focused = len(focus_events)
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            wait_for(lambda: len(focus_events) > focused, "the focus moved on by Tab")
    wait_for(lambda: grid.getState().contains(pyatspi.STATE_FOCUSED), "the grid focused")
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for(lambda: link.getState().contains(pyatspi.STATE_FOCUSED), "the link focused after Tab")
    check(True, "Tab from the grid focuses the link")


if __name__ == "__main__":
    sys.exit(main())
