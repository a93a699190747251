"""run_orca.py LOG ORCA-ARGUMENTS...: Debian's Orca with its debug log written line by line.

Orca opens its --debug-file with Python's default buffering, so utterances would reach the
file in blocks, long after they were spoken. A test listens to that file, so it is opened
line-buffered here. Orca's echo of the keys typed is off: the test hears what the program
makes Orca say, and key names (worded differently by each Orca) are none of that. Orca
itself runs unchanged.
"""

import builtins
import runpy
import sys

LOG = sys.argv[1]
_open = builtins.open


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if file == LOG and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open
# Read as the default of a fresh user's settings, which is what each test starts with.
sys.path.insert(0, "/usr/lib/python3/dist-packages")
from orca import settings  # noqa: E402

settings.enableKeyEcho = False
sys.argv = ["orca", "--debug-file", LOG] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
