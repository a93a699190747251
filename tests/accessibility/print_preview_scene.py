"""The print preview as Orca speaks it, driven with keys as a blind user drives it: Ctrl+Shift+P
after Calculate, Tab to the tool bar's first button, Page Down to the next page, and Escape.

Run from orca_session.py (CORVANTIS_ORCA_SCENE=print-preview), with its harness as SESSION, in
English. Checks what a user who cannot see the preview needs: its title as it opens, a button of
its tool bar by its name and shortcut as Tab reaches it, the page and the page count as the
page changes (announced wherever the focus is), and Escape back where the focus was.
"""

import re

from session_checks import check


def run_print_preview(session, app):
    del app  # everything is heard

    def listen(keys):
        return " | ".join(session.key(*keys.split()))

    # Calculate, from the keyboard: the amount field has the focus at start.
    listen("Tab Tab Tab Tab")
    listen("space")
    heard = listen("ctrl+shift+p")
    check("Print Preview" in heard, f"Ctrl+Shift+P opens the preview, its title said: {heard}")
    # The pages have the focus; the tool bar follows them in the Tab order.
    # Orca names its role by Qt's (a check box, for a button that stays down): the name and the
    # shortcut are the program's.
    heard = listen("Tab")
    check("Fit width" in heard and "Ctrl+9" in heard,
          f"Tab reaches the tool bar's first button by its name and shortcut: {heard}")
    heard = listen("Next")
    pages = re.search(r"Page 2 of (\d+)", heard)
    check(pages is not None and int(pages.group(1)) >= 2,
          f"Page Down turns to the next page, the page and the count said: {heard}")
    heard = listen("Escape")
    check("Calculate" in heard, f"Escape closes the preview, back on Calculate: {heard}")
