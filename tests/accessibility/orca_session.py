"""Listens to the running Corvantis with Debian's screen reader, Orca, as a blind user would.

Run by orca_session (which provides the display server, the session bus and the
accessibility bus):
    orca_session.py PLATFORM CORVANTIS LOAN_OUTCOME WORK [LOCALE]

With a LOCALE (de_DE.UTF-8, he_IL.UTF-8), the program speaks that language: then only the
program's own part of what Orca says is checked (the field names and units, the periodicity,
the result, the grid's first row, and no bidirectional mark in any of it), since Orca words its
own part (roles, "selected") in that language too.

Starts Orca with its debug log (every utterance is a "SPEECH OUTPUT" line), then the program,
and types on the X server's keyboard with xdotool: Tab through every control, the periodicity
list by each of its keys and open, Calculate, the grid, the totals again by Orca's "read status
bar" command, the link, moving by word in a field, and a rejected amount. After each key it
waits until Orca has finished speaking and compares what Orca said with what a user needs.
"""

import gettext
import os
import re
import subprocess
import sys
import time

import pyatspi

from session_checks import (check, descendants, expected_outcome, find, finish,
                            give_the_window_the_keyboard, stop)

PLATFORM, CORVANTIS, LOAN_OUTCOME, WORK = sys.argv[1:5]
LOCALE = sys.argv[5] if len(sys.argv) > 5 and sys.argv[5] else None
# With CORVANTIS_ORCA_SCENE=print-dialog: the print dialog, heard from Ctrl+P to Escape and Print;
# print-preview: the print preview, heard from Ctrl+Shift+P to Escape.
SCENE = os.environ.get("CORVANTIS_ORCA_SCENE", "window")
LOG = os.path.join(WORK, "orca.log")
OPENED = os.path.join(WORK, "opened")
HERE = os.path.dirname(os.path.abspath(__file__))
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:[\[{]|voice=|$)", re.M)

log_position = 0


def orca_version():
    out = subprocess.run(["/usr/bin/orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.", out)
    return int(found.group(1)) if found else 0


ORCA = orca_version()
# Orca's own words around the program's, as each Orca words them: its names of roles, how it
# presents a drop-down list and a table. Everything else that is checked is the program's.
if ORCA >= 48:
    ORCA_WORDS = dict(
        button="button", statusbar="status bar",
        # The list named with its item, its role and its value, on arrival and on every change.
        combo=lambda item: [f"Pay periodicity: {item} combo box {item}."],
        changed=lambda item: [f"Pay periodicity: {item} combo box {item}."],
        opened=lambda item: [f"{item}."],
        notification=lambda text: ["notification", text],
        # On arrival the current cell and the rest of its row, each unselected cell said so;
        # no name and no size (as for GTK's own tables).
        grid=lambda name, rows, row: row_with_selection(row),
        row=lambda row: row_with_selection(row),
    )
else:
    ORCA_WORDS = dict(
        button="push button", statusbar="statusbar",
        combo=lambda item: ["Pay periodicity: combo box.", f"{item}."],
        changed=lambda item: [item],
        opened=lambda item: ["List with 7 items."],
        notification=lambda text: [f"notification {text}"],
        grid=lambda name, rows, row: [f"{name}.", f"table with {rows} rows 4 columns"] +
        [f"{cell}." for cell in row],
        row=lambda row: [f"{cell}." for cell in row],
    )


def row_with_selection(row):
    """A row as Orca 48 reads it from its current, selected first cell: every other cell is
    followed by "not selected", which Orca puts before the next cell's text."""
    heard = [f"{row[0]}.", f"{row[1]}."]
    heard += [f"not selected {cell}." for cell in row[2:]]
    return heard + ["not selected"]



def log_size():
    return os.path.getsize(LOG) if os.path.exists(LOG) else 0


def has_spoken_since(position):
    """Whether Orca's log holds an utterance after POSITION (a size of the log)."""
    with open(LOG, encoding="utf-8", errors="replace") as log:
        log.seek(position)
        return UTTERANCE.search(log.read()) is not None


def settle(quiet=1.2, limit=15.0, after=None):
    """Waits until Orca has said all a key made it say. With AFTER (the log's size when the key
    went), first until Orca has begun to answer the key: an utterance after it, however slowly
    the program and Orca take the key. Then until its log has stopped growing: Orca says
    nothing when it is done, and what proves that no more words come is a stretch of silence
    (QUIET seconds; Orca speaks each answer's parts in one go, far closer together)."""
    end = time.monotonic() + limit
    begun = after is None
    size, since = -1, time.monotonic()
    while time.monotonic() < end:
        if not begun:
            begun = has_spoken_since(after)
            size, since = -1, time.monotonic()
        now = log_size()
        if now != size:
            size, since = now, time.monotonic()
        elif begun and time.monotonic() - since >= quiet:
            return
        time.sleep(0.1)


def spoken():
    """What Orca said since the last call, leaving out its echo of the keys typed."""
    global log_position
    with open(LOG, encoding="utf-8", errors="replace") as log:
        log.seek(log_position)
        text = log.read()
        log_position = log.tell()
    return UTTERANCE.findall(text)  # Orca's key echo is off (run_orca.py)


HELD = ("ctrl",)


def press(chord):
    """One key as a person presses it ("ctrl+Left"). A Ctrl goes down first and is held over
    the key: sent all at once, Qt's bridge can hand Orca the key before the modifier, and Orca
    then takes Ctrl+Left for Left. (Alt and Shift go as before: held, Alt+Down does not open the
    list on weston.)"""
    *modifiers, main = chord.split("+")
    if not modifiers or any(m not in HELD for m in modifiers):
        subprocess.run(["xdotool", "key", chord], check=True)
        return
    subprocess.run(["xdotool", "keydown", *modifiers], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "key", main], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "keyup", *reversed(modifiers)], check=True)


def holds_a_modifier(chord):
    return "+" in chord and chord.split("+")[0] in HELD


def key(*chords, effect=None, then=False):
    """Keys as a person types them, and what Orca said of them. With EFFECT (a test of the
    program's state on the bus), a key Orca may meet with silence: done once the program shows
    the key's effect and Orca has stopped speaking. With THEN, a key Orca may meet with silence
    whose effect the next key shows (a menu, which is not on the bus, and its first item): done
    once Orca is silent, the next key waiting for what it means."""
    before = log_size()
    if any(holds_a_modifier(chord) for chord in chords):
        for number, chord in enumerate(chords):
            if number:
                time.sleep(0.08)
            press(chord)
    else:
        subprocess.run(["xdotool", "key", "--delay", "80", *chords], check=True)
    if effect is not None:
        check(shows(effect), f"{' '.join(chords)} has its effect")
    settle(after=None if effect is not None or then else before)
    heard = spoken()
    print(f"        {' '.join(chords)}: {heard}", flush=True)
    return heard


def type_text(app, text):
    """Types as a person types, slowly enough that Orca answers Qt's bridge for every key; done
    once the focused field holds TEXT and Orca has stopped speaking."""
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)
    end = time.monotonic() + 30
    while time.monotonic() < end and focused_text(app) != text:
        time.sleep(0.1)
    check(focused_text(app) == text, f"the field holds what was typed: {text}")
    settle(quiet=2.0)
    spoken()


def shows(condition, limit=30.0):
    """Whether the program comes to show CONDITION (read from the bus) within LIMIT seconds."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        try:
            if condition():
                return True
        except Exception:  # the tree may change under a query
            pass
        time.sleep(0.1)
    return False


def focused_text(app):
    """The text of the field with the keyboard focus, as the program gives it on the bus."""
    try:
        for node in descendants(app):
            if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.queryText().getText(0, -1)
        return None
    except Exception:  # the tree may change under a query
        return None


def key_awaited(chord, limit=25.0):
    """A key that opens or closes the drop-down list: Orca's words are read once it has begun to
    speak, and then stopped. A slow build (under the sanitizers, on a loaded machine) can take
    longer to show or hide the list than Orca's pause between utterances. The keys are held
    down a moment, as a person holds them: on Wayland the list opens as a popup that the
    compositor may refuse for a key already released, and keys held 40 ms (or xdotool's 6 ms) have
    been seen to leave F4 or Alt+Down without a list now and then, under load."""
    before = log_size()
    # xdotool holds each key down for half the delay.
    subprocess.run(["xdotool", "key", "--delay", "300", chord], check=True)
    settle(limit=limit, after=before)
    heard = spoken()
    print(f"        {chord}: {heard}", flush=True)
    return heard


def hears(keys, expected, what, awaited=False):
    heard = key_awaited(keys) if awaited else key(*keys.split())
    check(heard == expected, f"{what}: {expected}" + ("" if heard == expected else f", heard {heard}"))
    return heard




def corvantis_on_the_bus():
    end = time.monotonic() + 60
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Corvantis":
                return app
        time.sleep(0.2)
    raise SystemExit("FAILED  Corvantis did not appear on the accessibility bus")


def start_orca():
    # Orca will not start beside another Orca of the same user, and says so only on its output.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    if others:
        raise SystemExit(f"FAILED  another Orca runs for this user (pid {', '.join(others)})")
    home = os.path.join(WORK, "home")
    os.makedirs(home)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    orca = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), LOG],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Orca says it is on in the language it runs in.
    language = LOCALE.split("_")[0] if LOCALE else "en"
    started = gettext.translation("orca", localedir="/usr/share/locale", languages=[language],
                                  fallback=True).gettext("Screen reader on.").rstrip(".")
    end = time.monotonic() + 30
    while time.monotonic() < end:
        if os.path.exists(LOG) and started in open(LOG, errors="replace").read():
            return orca
        if orca.poll() is not None:
            raise SystemExit("FAILED  Orca ended at start")
        time.sleep(0.2)
    raise SystemExit("FAILED  Orca did not start")



def main():
    orca = start_orca()
    settle()
    spoken()
    # Its home is the test's: the print dialog offers a file there.
    program = subprocess.Popen([CORVANTIS], env=dict(os.environ, HOME=WORK))
    try:
        app = corvantis_on_the_bus()
        give_the_window_the_keyboard(PLATFORM)
        settle()
        if SCENE == "print-dialog":
            from print_dialog_scene import run_print_dialog
            run_print_dialog(sys.modules[__name__], app)
        elif SCENE == "print-preview":
            from print_preview_scene import run_print_preview
            run_print_preview(sys.modules[__name__], app)
        else:
            run_translated(app) if LOCALE else run(app)
    finally:
        # Orca first, while the program still answers it: its shutdown can wait on a program
        # that is gone.
        stop(orca)
        stop(program)
    return finish()


def run(app):
    start = spoken()
    print(f"        start: {start}")
    check("150000 selected." in start and start.count("150000 selected.") == 1,
          "the amount field at start: its whole value once")

    # Tab: each field alone, its whole value once, nothing of the field left behind.
    hears("Tab", ["Loan length: text.", "10 selected.", "years."], "Tab to the length")
    hears("Tab", ["Annual interest: text.", "7 selected.", "%"], "Tab to the interest")
    hears("Tab", ORCA_WORDS["combo"]("Weekly"), "Tab to the periodicity list")

    # The list: each key that chooses another item says that item, once.
    combo = find(app, pyatspi.ROLE_COMBO_BOX)
    for keys in ("Down", "Down", "Up", "End", "Home", "Page_Down", "Page_Up", "Down"):
        heard = key(keys)
        check(heard == ORCA_WORDS["changed"](combo.name),
              f"{keys} in the list says the new item once: {combo.name}, heard {heard}")
    chosen = combo.name
    heard = key_awaited("alt+Down")
    check(heard == ORCA_WORDS["opened"](chosen), f"Alt+Down opens the list: {heard}")
    heard = key("Down")
    check(len(heard) == 1 and heard[0] != chosen + ".", f"Down in the open list says the item: {heard}")
    heard = key_awaited("Escape")
    if ORCA >= 48:
        # Orca 48 asks the list for the value before the list has gone back to the item kept,
        # and ends with the item left: the name, which is the program's, is checked whole.
        check(len(heard) == 1 and heard[0].startswith(f"Pay periodicity: {chosen} combo box "),
              f"Escape keeps the old item: {chosen}, heard {heard}")
    else:
        check(heard == ORCA_WORDS["combo"](chosen), f"Escape keeps the old item: {heard}")
    heard = key_awaited("F4")
    check(ORCA < 48 or heard == [f"{chosen}."], f"the list opens on the item chosen: {heard}")
    heard = key("Up")
    new = heard[0].rstrip(".") if heard else ""
    hears("Return", ORCA_WORDS["combo"](new), "Enter takes the new item, said once", awaited=True)
    check(combo.name == "Weekly", "the list back on Weekly")
    key("Down", "Down")  # Monthly
    check(combo.name == "Monthly", "Monthly chosen")

    # Calculate: the result heard at once, the focus left where it was.
    summary, rows = expected_outcome(LOAN_OUTCOME, "150000", "10", "7", 2)
    interest, principal, periods, payment = summary
    button = ORCA_WORDS["button"]
    hears("Tab", [f"Calculate {button}."], "Tab to Calculate")
    announcement = f"{payment}, {periods}, {interest}, {principal}."
    hears("space", ORCA_WORDS["notification"](announcement), "Calculate says the result")
    hears("KP_Insert+KP_Enter KP_Insert+KP_Enter",
          ["Corvantis - www.corvantis.example", f"Totals {ORCA_WORDS['statusbar']}.", f"{periods}.",
           f"{interest}.", f"{payment}.", f"{principal}."],
          "Orca's read status bar reads the totals again")

    # The grid: its name, its new size and where the focus stands in it.
    hears("Tab", [f"Close {button}."], "Tab to Close")
    hears("Tab", ORCA_WORDS["grid"]("Repayment schedule", len(rows), rows[0]),
          "Tab to the grid: name, size and the current row")
    hears("Down", ORCA_WORDS["row"](rows[1]), "Down reads the next row")
    hears("Right", [f"Interest Paid column header {rows[1][1]}."], "Right reads the cell and header")

    # The grid's menu, from the keyboard: Up from the top lands on its last item, Print….
    opened_menu = key("Menu", then=True)
    heard = key("Up")
    check(says(heard, "Print…"), f"the grid's menu offers Print…: {opened_menu} {heard}")
    key("Escape")

    # The link.
    panel = ["Loan Parameters panel."] if ORCA < 48 else ["Loan Parameters"]
    hears("Tab", panel + ["www.corvantis.example link."], "Tab to the link")
    key("Return", effect=lambda: os.path.exists(OPENED))  # Orca may say nothing of it
    end = time.monotonic() + 30
    while not os.path.exists(OPENED) and time.monotonic() < end:
        time.sleep(0.1)
    opened = open(OPENED).read().strip() if os.path.exists(OPENED) else ""
    check(opened == "https://www.corvantis.example", f"Enter on the link opens the address: {opened}")

    # Moving by word in a field: the word said, the program alive.
    hears("Tab", ["Loan amount:  text.", "150000 selected.", "$"],
          "Tab round to the amount")
    type_text(app, "12 500")
    key("Home")
    hears("ctrl+Right", ["12"], "Ctrl+Right says the word it crosses")
    hears("ctrl+Right", ["500"], "and the next")
    hears("ctrl+Left", ["500"], "Ctrl+Left back over it")
    hears("ctrl+Left", ["12"], "and to the first")
    check(app.name == "Corvantis" and find(app, pyatspi.ROLE_TEXT, "Loan amount") is not None,
          "the program still answers after moving by word")
    hears("Tab", ["Loan length: text.", "10 selected.", "years."], "and still speaks")

    # A rejected amount: the alert alone, no result.
    hears("shift+Tab", ["Loan amount:  text.", "12 500 selected.", "$"], "back to the amount")
    type_text(app, "abc")
    key("Tab", "Tab", "Tab", "Tab")  # to Calculate
    heard = key("space")
    check(any("Loan amount is not valid." in u for u in heard) and
          not any(u.startswith("notification") for u in heard),
          f"a rejected amount is an alert, with no result: {heard}")
    # Back in the window, Orca names it before the field.
    heard = key("Return")
    check(heard[-3:] == ["Loan amount:  text.", "abc selected.", "$"] and
          heard.count("abc selected.") == 1,
          f"the alert dismissed: the amount field, its whole value once: {heard}")


def says(heard, *parts):
    """Whether one utterance holds every part, in order."""
    return any(re.search(".*".join(re.escape(part) for part in parts), u) for u in heard)


# The program's own words in each language the check hears besides English: the fields' names,
# the unit of the length, the first three periodicities, the currency symbol, the four totals,
# the grid's menu item that prints.
WORDS = {
    "de": dict(amount="Kreditbetrag:", length="Laufzeit:", years="Jahre", interest="Jahreszins:",
               periodicity="Zahlweise:", items=("Wöchentlich", "Zweiwöchentlich", "Monatlich"),
               symbol="€", payment="Rate je Periode: ", periods="Anzahl Raten: ",
               total_interest="Zinsen gesamt: ", total_principal="Tilgung gesamt: ",
               print="Drucken…"),
    "he": dict(amount="סכום ההלוואה:", length="משך ההלוואה:", years="שנים",
               interest="ריבית שנתית:", periodicity="תדירות תשלום:",
               items=("שבועי", "דו-שבועי", "חודשי"), symbol="₪", payment="תשלום לתקופה: ",
               periods="מספר תשלומים: ", total_interest="סך הריבית: ",
               total_principal="סך הקרן: ", print="הדפס…"),
}

# Marks that steer the bidirectional algorithm (LRM, RLM, ALM, embeddings, overrides,
# isolates): for drawing only, never for a reader.
BIDI_MARKS = re.compile("[\u200e\u200f\u061c\u202a-\u202e\u2066-\u2069]")


def run_translated(app):
    """The window in LOCALE's language: the program's words and money, whatever Orca's own
    words around them, and never a bidirectional mark in what it says."""
    words = WORDS[LOCALE.split("_")[0]]
    everything = []

    def listen(keys=None, then=False):
        heard = key(*keys.split(), then=then) if keys else spoken()
        everything.extend(heard)
        return heard

    start = listen()
    print(f"        start: {start}")
    check(says(start, words["amount"]) and says(start, "150000") and says(start, words["symbol"]),
          "the amount field at start: its name, its value and the currency")
    heard = listen("Tab")
    check(says(heard, words["length"]) and says(heard, "10") and says(heard, words["years"]),
          f"Tab to the length: name, value and unit: {heard}")
    heard = listen("Tab")
    check(says(heard, words["interest"]) and says(heard, "%"), f"Tab to the interest: {heard}")
    heard = listen("Tab")
    weekly, biweekly, monthly = words["items"]
    check(says(heard, words["periodicity"]) and says(heard, weekly),
          f"Tab to the periodicity list: its name and item: {heard}")
    heard = listen("Down")
    check(says(heard, biweekly), f"Down says the new item: {heard}")
    heard = listen("Down")
    check(says(heard, monthly), f"and the next: {heard}")

    summary, rows = expected_outcome(LOAN_OUTCOME, "150000", "10", "7", 2)
    interest, principal, periods, payment = (text.split(": ", 1)[1] for text in summary)
    listen("Tab")
    heard = listen("space")
    announcement = (f"{words['payment']}{payment}, {words['periods']}{periods}, "
                    f"{words['total_interest']}{interest}, {words['total_principal']}{principal}.")
    check(words["symbol"] in payment and says(heard, announcement),
          f"Calculate says the result: {announcement}, heard {heard}")
    listen("Tab")
    heard = listen("Tab")
    grid = heard
    listen("Menu", then=True)
    heard = listen("Up")
    check(says(heard, words["print"]), f"the grid's menu offers {words['print']}: {heard}")
    listen("Escape")
    heard = grid
    # Orca speaks the row cell by cell.
    check(says([" ".join(heard)], *rows[0]),
          f"Tab into the grid says its first row, {rows[0]}: {heard}")
    # Orca's own words may carry marks of their own (its Hebrew "4 columns" does): the check is
    # of what the program gave it, the utterances that hold the program's words or figures.
    ours = [word for value in words.values() for word in
            (value if isinstance(value, tuple) else (value,)) if word.strip()] + ["150000"]
    cells = set(rows[0])

    def from_the_program(utterance):
        plain = BIDI_MARKS.sub("", utterance)
        return any(word.strip() in plain for word in ours) or plain.rstrip(". ") in cells

    marked = [u for u in everything if from_the_program(u) and BIDI_MARKS.search(u)]
    check(not marked, f"no bidirectional mark in what the program gave Orca: {marked}")


if __name__ == "__main__":
    sys.exit(main())
