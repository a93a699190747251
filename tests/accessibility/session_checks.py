"""What the two end-to-end checks of the running Corvantis share: the tally of checks, finding
controls on the accessibility bus, the calculation to compare with, the keyboard focus, and
stopping what they started."""

import subprocess

import pyatspi

failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def finish():
    """The closing line, and the exit status for the checks so far."""
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    print("every check passed")
    return 0


def stop(process, grace=5):
    """Asks a process to end, and kills it when it has not ended within GRACE seconds: a
    process left behind would outlive the test (a second Orca refuses to start beside it)."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() != pyatspi.ROLE_TABLE:  # a table's cells are read through Table
            yield from descendants(child)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def expected_outcome(loan_outcome, amount, length, interest, periodicity):
    """The summary texts and the schedule's rows, as the calculation gives them."""
    out = subprocess.run([loan_outcome, amount, length, interest, str(periodicity)],
                         check=True, capture_output=True, text=True).stdout
    lines = [line.split("\t") for line in out.splitlines()]
    return lines[0], lines[1:]


def give_the_window_the_keyboard(server):
    """Where xdotool's keys reach the window; False where no keyboard does (headless weston)."""
    if server == "xcb":
        # A window manager would give the new window the keyboard; the bare X server needs asking.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Corvantis - ", "windowfocus",
                        "--sync"], check=True)
        return True
    if server == "wayland-seat":
        # The compositor's window on the X server takes the keys under the pointer, and hands
        # them to its active window, ours.
        subprocess.run(["xdotool", "mousemove", "200", "200"], check=True)
        return True
    return False
