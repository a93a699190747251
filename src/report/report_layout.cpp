#include "report_layout.h"

#include <QFontMetricsF>
#include <algorithm>

namespace report {
namespace {

QFont printFont(double points, double pointSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(points * pointSize)));
    font.setBold(bold);
    font.setKerning(false);  // a figure is as wide as the sum of its characters
    return font;
}

// The period's column, then three of the same width for the amounts.
constexpr double kPeriodShare = 0.16;

}  // namespace

ReportLayout::ReportLayout(const QRectF& area, double dotsPerInch, int rowCount)
    : page(area), pointSize(dotsPerInch / 72.0) {
    titleFont = printFont(18, pointSize, true);
    productFont = printFont(11, pointSize);
    textFont = printFont(10, pointSize);
    tableFont = printFont(10, pointSize);
    headerFont = printFont(10, pointSize, true);
    footFont = printFont(9, pointSize);

    const double text = QFontMetricsF(textFont).lineSpacing();
    rowHeight = QFontMetricsF(tableFont).lineSpacing() * 1.3;
    footHeight = QFontMetricsF(footFont).lineSpacing() * 2;
    // Product and title; four lines of the loan; a gap; the totals in two columns of two.
    headHeight = QFontMetricsF(productFont).lineSpacing() + QFontMetricsF(titleFont).lineSpacing() +
                 text * 0.5 + text * 4 + text * 0.5 + text * 2 + text;
    chartHeight = std::min(page.height() * 0.34, page.width() * 0.62);

    const double table = page.height() - footHeight;
    otherPageRows = std::max(1, int((table - rowHeight) / rowHeight));  // the headers' row first
    firstPageRows = std::max(0, int((table - headHeight - chartHeight - rowHeight) / rowHeight));
    const int rest = std::max(0, rowCount - firstPageRows);
    pageCount = 1 + (rest + otherPageRows - 1) / otherPageRows;
}

int ReportLayout::firstRowOf(int pageIndex) const {
    return pageIndex == 0 ? 0 : firstPageRows + (pageIndex - 1) * otherPageRows;
}

int ReportLayout::endRowOf(int pageIndex) const {
    return pageIndex == 0 ? firstPageRows : firstRowOf(pageIndex) + otherPageRows;
}

double ReportLayout::columnWidth(int column) const {
    return page.width() * (column == 0 ? kPeriodShare : (1 - kPeriodShare) / 3);
}

double ReportLayout::columnLeft(int column) const {
    double left = page.left();
    for (int c = 0; c < column; ++c) left += columnWidth(c);
    return left;
}

}  // namespace report
