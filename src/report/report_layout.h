#pragma once

#include <QFont>
#include <QRectF>

namespace report {

// Where things stand on a page, in device pixels: the fonts at the device's resolution, the
// heights of a table row and of the foot, and how many rows each page holds. The first page
// holds the head and the picture above its rows.
struct ReportLayout {
    ReportLayout(const QRectF& page, double dotsPerInch, int rowCount);

    QFont titleFont, productFont, textFont, tableFont, headerFont, footFont;
    QRectF page;         // the printable area
    double pointSize;    // one typographic point, in pixels
    double rowHeight;    // a table row
    double headHeight;   // the head of the first page: product, title, loan, totals
    double chartHeight;  // the picture with its legend
    double footHeight;   // the page number at the foot
    int firstPageRows;   // rows under the head and the picture
    int otherPageRows;   // rows on every other page
    int pageCount;

    // The rows of page PAGE (from 0): the first and one past the last.
    int firstRowOf(int page) const;
    int endRowOf(int page) const;
    // The left edge and the width of table column COLUMN, left to right.
    double columnLeft(int column) const;
    double columnWidth(int column) const;
    // The x of a rectangle of WIDTH at LEFT as it stands on a page laid out right to left.
    double mirrored(double left, double width) const {
        return page.left() + page.right() - left - width;
    }
};

}  // namespace report
