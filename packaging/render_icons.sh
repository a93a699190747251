#!/bin/sh
# render_icons.sh: the program's icon at every size it ships (the window's, the Linux menus' and
# the Windows icon's), rendered from its one drawing, src/window/resources/corvantis.svg, by
# librsvg (rsvg-convert, Debian's librsvg2-bin). The images are kept in the tree, so that a
# build needs no renderer and two builds are the same: run this again after changing the drawing.
set -eu
cd "$(dirname "$0")/../src/window/resources"
for size in 16 24 32 48 64 256; do
    rsvg-convert --width "$size" --height "$size" --output "corvantis-$size.png" corvantis.svg
done
