"""Prints the running Corvantis's schedule through its print dialog, as a person does it.

Run by print_through_cups (which provides the CUPS server and its queue) on an X server:
    print_session.py CORVANTIS LOAN_OUTCOME JOBS YEARS

Starts the program, types the loan's length (YEARS) with the starting amount, interest and
periodicity, presses Calculate, then Ctrl+P and, in Qt's print dialog, Return (Print), all with
xdotool. Then waits for the one job the queue's backend keeps in JOBS and reads it with
pdftotext: every row of the schedule once and in order, equal to the calculation's texts (the
grid's); the column headers on every page that holds rows and the page foot on every page; the
loan's parameters and its totals on the first page; and, with CORVANTIS_CHECK_MEMORY=1, the
program's peak memory (VmHWM) while printing, within 1.5 times its peak with the schedule
shown. The words are those of the locale's language (LC_ALL)."""

import glob
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from session_checks import check, expected_outcome, finish, stop  # noqa: E402
from printed_report import check_report  # noqa: E402

CORVANTIS, LOAN_OUTCOME, JOBS, YEARS = sys.argv[1:5]
PROGRAM = None
LANGUAGE = os.environ.get("LC_ALL", "en_US.UTF-8").split("_")[0]

# The periodicity the session chooses, in each language it prints in.
PERIODICITY = {"en": "Weekly", "de": "Wöchentlich", "he": "שבועי"}[LANGUAGE]


def key(*keys):
    """Keys as a person types them. The X server hands them to the program in order, and it
    takes them in that order: what a later key needs of an earlier one is there when it comes."""
    subprocess.run(["xdotool", "key", "--delay", "120", *keys], check=True)


def focus_window(name_pattern):
    """Gives the keyboard to the window whose title matches (a bare X server has no manager);
    the program hears of it before any key that follows."""
    subprocess.run(["xdotool", "search", "--sync", "--name", name_pattern, "windowfocus", "--sync"],
                   check=True, timeout=30)


def windows(*criteria):
    return subprocess.run(["xdotool", "search", "--onlyvisible", *criteria],
                          capture_output=True, text=True).stdout.split()


def opened_windows():
    """The program's visible windows other than its main window: a dialog, a menu."""
    main_window = set(windows("--name", "^Corvantis - "))
    return [w for w in windows("--pid", str(PROGRAM.pid)) if w not in main_window]


def focus_dialog(limit=30):
    """Gives the keyboard to the window the program opened over its main window."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        others = opened_windows()
        if others:
            subprocess.run(["xdotool", "windowfocus", "--sync", others[-1]], check=True, timeout=10)
            return True
        time.sleep(0.2)
    return False


def wait_until(condition, limit=60):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def queue_is_empty():
    """Whether the test's CUPS queue has no job left that it has not finished (the backend has
    kept every job it was given)."""
    out = subprocess.run(["lpstat", "-o"], capture_output=True, text=True, check=True).stdout
    return not out.strip()


def peak_memory(pid):
    """The process's peak resident memory so far, in KiB (VmHWM)."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def wait_for_job(limit=120):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if glob.glob(os.path.join(JOBS, "job-*.pdf")):
            return True
        time.sleep(0.2)
    return False


def all_jobs():
    """Every job the program printed, once it is done printing. The program prints on its
    window's thread, so a dialog it opens after the job (its print dialog, asked for again and
    closed) comes only once it has sent every job it was going to; then the queue has finished
    them once it holds none."""
    check(wait_until(lambda: not opened_windows()), "the print dialog and progress have closed")
    focus_window("^Corvantis - ")  # the keyboard went with the dialog
    key("ctrl+p")
    check(wait_until(lambda: bool(opened_windows())), "Ctrl+P opens the print dialog again")
    focus_dialog()
    key("Escape")
    check(wait_until(lambda: not opened_windows()), "Escape closes it")
    check(wait_until(queue_is_empty), "the queue has finished its jobs")
    return sorted(glob.glob(os.path.join(JOBS, "job-*.pdf")))


def main():
    summary, expected_rows = expected_outcome(LOAN_OUTCOME, "150000", YEARS, "7", 0)
    global PROGRAM
    program = PROGRAM = subprocess.Popen([CORVANTIS])
    try:
        focus_window("^Corvantis - ")
        key("Tab")  # to the length, its text selected
        subprocess.run(["xdotool", "type", "--delay", "120", YEARS], check=True)
        key("Tab", "Tab", "Tab", "space")  # interest, periodicity, Calculate: pressed
        # The grid's menu, opened after Calculate, shows once the schedule is shown (the keys
        # are taken in order); Escape closes it again.
        key("Tab", "Tab", "Menu")  # Close, the grid, its menu
        check(wait_until(lambda: bool(opened_windows())), "the grid's menu opens after Calculate")
        shown = peak_memory(program.pid)  # the window's own peak, with the schedule shown
        key("Escape")
        check(wait_until(lambda: not opened_windows()), "Escape closes the grid's menu")
        key("ctrl+p")
        # Qt's print dialog, on the test's queue, titled in the program's language.
        check(focus_dialog(), "Ctrl+P opens the print dialog")
        key("Return")  # Print
        printed_one = wait_for_job()
        printed = peak_memory(program.pid)
        jobs = all_jobs() if printed_one else []
    finally:
        stop(program)

    check(len(jobs) == 1, f"one job reached the printer: {jobs}")
    ratio = printed / max(shown, 1)
    said = f"peak memory while printing {printed} KiB, with the schedule shown {shown} KiB: " \
           f"{ratio:.2f} times"
    if os.environ.get("CORVANTIS_CHECK_MEMORY") == "1":
        check(ratio <= 1.5, said)
    else:
        print(f"        {said}")
    if not jobs:
        return finish()
    if os.environ.get("CORVANTIS_KEEP_JOB"):  # a copy of what was printed, to look at
        shutil.copy(jobs[0], os.environ["CORVANTIS_KEEP_JOB"])
    check_report(jobs[0], summary, expected_rows, YEARS, PERIODICITY, LANGUAGE)
    return finish()


if __name__ == "__main__":
    sys.exit(main())
