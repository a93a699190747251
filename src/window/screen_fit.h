#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// How the window fits the screen it is on. Its layout is fixed; where the screen's available
// area (less the window's frame) is shorter than that layout, the schedule grid alone gives
// up height, down to its header and a few rows, and the totals below it move up with its
// foot. Where even that is too tall or too wide, the window's content scrolls as a whole.
// All sizes in device-independent pixels, the units the layout is drawn in.

// The layout as drawn: the window's client size and the grid's height in it.
struct WindowLayout {
    QSize client;
    int gridHeight;
    int smallestGridHeight;  // the header and a few rows
};

struct WindowFit {
    QSize client;    // the window's client size
    int gridHeight = 0;  // the grid's height in the content
    QSize content;   // the content's size: larger than the client where it scrolls
    bool scrolls() const { return content.width() > client.width() || content.height() > client.height(); }
    bool operator==(const WindowFit&) const = default;
};

// The fit of LAYOUT in an AVAILABLE area of the screen, for a window with FRAME around its
// client area.
WindowFit fitWindow(const WindowLayout& layout, QSize available, QMargins frame);

// FRAME as a window counts it on a screen of RATIO pixels to the device-independent one. At a
// fractional scale the window's place and size, and the margins of its frame, each round to
// whole pixels of the screen, together up to a pixel more than their device-independent sizes
// say, at any edge: at 150 % under Wine 8 a window of 489 below a title bar of 33 pixels (22),
// placed at 1 so that it ended at 512 of 512, stood from pixel 2 to 769 of 768. So the window
// counts a pixel more round its frame, in its fit and in its place alike.
QMargins countedFrame(QMargins frame, qreal ratio);

// The screen a window is on, in device-independent pixels, and its scale.
struct WindowScreen {
    QRect desktop;    // all screens together
    QRect available;  // the available area of the window's screen
    qreal ratio = 1;  // the screen's pixels to a device-independent one
};

// A window's fit and where its frame's top left corner stands.
struct WindowPlace {
    WindowFit fit;
    QPoint position;
};

// LAYOUT fitted to SCREEN for a window with FRAME (as the platform gives it), and placed inside
// the available area: at its first showing centred on the desktop as windowPosition does; shown,
// its frame's top left corner at AT, moved as little as it takes, as keptInside does. Both count
// the frame as countedFrame does.
WindowPlace placeWindow(const WindowLayout& layout, const WindowScreen& screen, QMargins frame);
WindowPlace placeWindow(const WindowLayout& layout, const WindowScreen& screen, QMargins frame,
                        QPoint at);

// Where a window of CLIENT size in FRAME stands at its first showing: centred on the DESKTOP
// (all screens together), then moved as little as it takes for its frame to lie inside the
// AVAILABLE area of its screen. The frame's top left corner.
QPoint windowPosition(QRect desktop, QRect available, QSize client, QMargins frame);

// Where a window whose frame stands at FRAME comes to lie inside AVAILABLE: moved as little
// as it takes, and its top left corner (the title bar) kept on it where the frame is larger.
QPoint keptInside(QRect frame, QRect available);
