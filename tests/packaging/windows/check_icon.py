"""check_icon.py ICON SIZE...: the Windows icon (.ico) holds one image of each SIZE and no
other, each a PNG of the size that the icon's directory gives it (256 written as 0), found where
the directory says. Prints one PASS or FAIL line; exits non-zero on failure."""

import struct
import sys

PNG = b"\x89PNG\r\n\x1a\n"


def images(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon")
    for number in range(count):
        width, height, _, _, planes, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * number)
        width, height = width or 256, height or 256
        image = data[offset:offset + size]
        if len(image) != size or not image.startswith(PNG):
            raise ValueError(f"entry {number} ({width} px) is no PNG at {offset}")
        if struct.unpack_from(">II", image, 16) != (width, height):
            raise ValueError(f"entry {number} says {width} x {height}, its PNG is not")
        if planes != 1 or bits != 32:
            raise ValueError(f"entry {number} ({width} px): {planes} planes, {bits} bits")
        yield width


def main():
    path, wanted = sys.argv[1], sorted(int(size) for size in sys.argv[2:])
    try:
        found = sorted(images(open(path, "rb").read()))
    except (ValueError, struct.error) as error:
        print(f"FAIL: {path}: {error}")
        return 1
    if found != wanted:
        print(f"FAIL: {path} holds {found} pixels, not {wanted}")
        return 1
    print(f"PASS: {path} holds {', '.join(map(str, found))} pixels")
    return 0


sys.exit(main())
