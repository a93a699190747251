#!/usr/bin/env python3
"""make_zip.py ZIP FOLDER TOP EPOCH: the files under FOLDER in ZIP, below the folder TOP.

The same files make the same zip: the entries sorted by name, each dated EPOCH (in UTC, as
SOURCE_DATE_EPOCH is), with fixed permissions and no owner, whoever and whenever it is made.
"""
import os
import sys
import time
import zipfile


def main(zip_path, folder, top, epoch):
    # A zip's dates begin in 1980.
    date = time.gmtime(max(int(epoch), 315532800))[:6]
    files = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            files.append(os.path.relpath(path, folder).replace(os.sep, "/"))
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in sorted(files):
            entry = zipfile.ZipInfo(f"{top}/{name}", date_time=date)
            entry.create_system = 3  # Unix, for the permissions below
            entry.external_attr = 0o100644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.splitlines()[0])
    main(*sys.argv[1:])
