#include "screen_fit.h"

#include <algorithm>
#include <cmath>

WindowFit fitWindow(const WindowLayout& layout, QSize available, QMargins frame) {
    const QSize room = available.shrunkBy(frame);
    const int shortBy = std::max(0, layout.client.height() - room.height());
    const int gridHeight =
        std::max(layout.smallestGridHeight, layout.gridHeight - shortBy);
    const QSize content(layout.client.width(),
                        layout.client.height() - (layout.gridHeight - gridHeight));
    // However small the room, the window keeps a client area to scroll in.
    return {content.boundedTo(room).expandedTo(QSize(1, 1)), gridHeight, content};
}

QPoint keptInside(QRect frame, QRect available) {
    // The right and bottom edges first, so that a frame larger than the area keeps its top
    // left corner (the title bar) on it.
    int left = std::min(frame.left(), available.left() + available.width() - frame.width());
    int top = std::min(frame.top(), available.top() + available.height() - frame.height());
    left = std::max(left, available.left());
    top = std::max(top, available.top());
    return {left, top};
}

QPoint windowPosition(QRect desktop, QRect available, QSize client, QMargins frame) {
    const QPoint centred(desktop.left() + std::max(0, (desktop.width() - client.width()) / 2),
                         desktop.top() + std::max(0, (desktop.height() - client.height()) / 2));
    return keptInside(QRect(centred, client.grownBy(frame)), available);
}

QMargins countedFrame(QMargins frame, qreal ratio) {
    if (ratio == std::floor(ratio)) return frame;
    return frame + QMargins(1, 1, 1, 1);
}

namespace {
// How much larger COUNTED is than FRAME at its top left.
QPoint countedExtra(QMargins counted, QMargins frame) {
    return {counted.left() - frame.left(), counted.top() - frame.top()};
}
}  // namespace

WindowPlace placeWindow(const WindowLayout& layout, const WindowScreen& screen, QMargins frame) {
    const QMargins counted = countedFrame(frame, screen.ratio);
    const WindowFit fit = fitWindow(layout, screen.available.size(), counted);
    const QPoint at = windowPosition(screen.desktop, screen.available, fit.client, counted);
    return {fit, at + countedExtra(counted, frame)};
}

WindowPlace placeWindow(const WindowLayout& layout, const WindowScreen& screen, QMargins frame,
                        QPoint at) {
    const QMargins counted = countedFrame(frame, screen.ratio);
    const WindowFit fit = fitWindow(layout, screen.available.size(), counted);
    const QPoint extra = countedExtra(counted, frame);
    const QRect countedPlace(at - extra, fit.client.grownBy(counted));
    return {fit, keptInside(countedPlace, screen.available) + extra};
}
