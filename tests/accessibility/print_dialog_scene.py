"""The print dialog as Orca speaks it, driven with keys as a blind user drives it: Ctrl+P after
Calculate, Tab and Shift+Tab through the dialog, its options shown, Escape, and Print.

Run from orca_session.py (CORVANTIS_ORCA_SCENE=print-dialog), with its harness as SESSION.
Checks what matters to a user who cannot see the dialog: the dialog's title, the printer list
by its name and value, the output file by its name and path, the file chooser button by its
name, the buttons, and with the options shown the page range's choice, its two page boxes and
the copies by name and value (the page set is open to CUPS printers only, and is named in the
window tests); Escape back where the focus was; Return on Print prints.
Orca's own words (roles, "selected") are its own in each language and version: the check is of
the controls' names and values, which come from Qt's dialog (in Qt's translation) and from the
program.
"""

import glob
import os
import time

import pyatspi

from session_checks import check, descendants

# The names and texts each language gives the dialog: the program's own names for what Qt
# leaves unnamed, and Qt's words for the rest (from Qt's translations).
NAMES = {
    "en": dict(title="Print", printer="Printer", pdf="Print to File (PDF)",
               output="Output file", chooser="Choose the output file", options="Options",
               print="Print", cancel="Cancel", from_page="From page", to_page="To page",
               copies="Copies", print_all="Print all", pages_from="Pages from",
               calculate="Calculate"),
    "de": dict(title="Drucken", printer="Drucker", pdf="In PDF-Datei drucken",
               output="Ausgabedatei", chooser="Ausgabedatei wählen", options="Einstellungen",
               print="Drucken", cancel="Abbrechen", from_page="Von Seite", to_page="Bis Seite",
               copies="Anzahl Exemplare", print_all="Alles drucken", pages_from="Seiten von",
               calculate="Berechnen"),
}


def run_print_dialog(session, app):
    language = session.LOCALE.split("_")[0] if session.LOCALE else "en"
    names = NAMES[language]
    heard_all = []

    def listen(keys, effect=None):
        heard = session.key(*keys.split(), effect=effect)
        heard_all.extend(heard)
        return " | ".join(heard)

    # Calculate, from the keyboard: the amount field has the focus at start.
    listen("Tab Tab Tab Tab")
    listen("space")
    heard = listen("ctrl+p")
    check(names["title"] in heard, f"Ctrl+P opens the dialog, its title said: {heard}")
    check(names["printer"] in heard and names["pdf"] in heard,
          f"the printer list by its name and its value: {heard}")
    stops = []
    for _ in range(8):
        stops.append(listen("Tab"))
    everything = " | ".join(stops)
    print(f"        the dialog by Tab: {stops}")
    check(any(names["output"] in stop and session.WORK in stop for stop in stops),
          f"the output file by its name and path: {everything}")
    check(any(names["chooser"] in stop for stop in stops), f"the file chooser by its name: {everything}")
    check(not any(stop.strip(" .|").startswith("...") for stop in stops),
          "no control named by a mark")
    for button in ("print", "cancel", "options"):
        check(any(names[button] in stop for stop in stops), f"{names[button]} is heard")
    back = listen("shift+Tab")
    check(names["printer"] in stops[-2] or (names["pdf"] in back and back in stops[-2]),
          f"Shift+Tab goes back to the control before, the printer list: {back}")

    # The options: every control of the range and the copies by its name and value.
    for _ in range(12):
        if names["options"] in listen("Tab"):
            break
    listen("space", effect=lambda: shown(app, names["print_all"]))  # Options: its page range
    for _ in range(14):
        if names["print_all"] in listen("Tab"):
            break
    # The page boxes take the keyboard once the range is chosen.
    heard = listen("Down")
    check(names["pages_from"] in heard, f"Down chooses the range of pages: {heard}")
    from_page = listen("Tab")
    to_page = listen("Tab")
    copies = listen("Tab")
    check(names["from_page"] in from_page and "1" in from_page,
          f"the first page by its name and value: {from_page}")
    check(names["to_page"] in to_page and any(c.isdigit() for c in to_page),
          f"the last page by its name and value: {to_page}")
    check(names["copies"] in copies and "1" in copies,
          f"the copies by their name and value: {copies}")
    # Back to every page, so that Print prints them all.
    listen("shift+Tab shift+Tab shift+Tab")
    listen("Up")

    # Escape: the dialog gone, the focus where it was (Calculate).
    heard = listen("Escape")
    check(names["calculate"] in heard, f"Escape closes the dialog, back on Calculate: {heard}")

    # Ctrl+P and Return: Print prints (to the file the dialog offers).
    listen("ctrl+p")
    listen("Return", effect=lambda: not any(node.getRole() == pyatspi.ROLE_DIALOG and
                                            node.getState().contains(pyatspi.STATE_SHOWING)
                                            for node in descendants(app)))
    end = time.monotonic() + 30
    while not glob.glob(os.path.join(session.WORK, "*.pdf")) and time.monotonic() < end:
        time.sleep(0.2)
    printed = bool(glob.glob(os.path.join(session.WORK, "*.pdf")))
    check(printed, "Return on Print prints" + ("" if printed else f": {alert_text(app)}"))


def shown(app, name):
    """Whether a control named NAME is showing."""
    return any(name in (node.name or "") and node.getState().contains(pyatspi.STATE_SHOWING)
               for node in descendants(app))


def alert_text(app):
    """What an alert that stands in the way says, read from the bus."""
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_ALERT:
            return " | ".join(n.name for n in descendants(node) if n.name)
    return "no alert"

