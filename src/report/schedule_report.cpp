/*
 * Paints the loan report on a paged device, or only counts its pages. Both take their measures
 * from a ReportLayout built from the device's page size and resolution, so the count agrees with
 * what is painted. The pages asked for are painted in turn by one ReportPainter, which carries a
 * top edge down the page: head and picture on the first, then rows, with the foot placed from the
 * bottom edge. Font and text direction are state of the shared painter, so they are set again
 * before each part's text.
 */
#include "schedule_report.h"

#include <QFontMetricsF>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>

#include "figure_writer.h"
#include "loan_chart.h"
#include "placed_words.h"
#include "report_layout.h"

namespace report {
namespace {

// Only the size is taken from the paint rectangle: painting starts at the corner of the printable
// area, so adding the margins' offset would shift the page twice.
QRectF printableArea(QPagedPaintDevice& device) {
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    return QRectF(0, 0, area.width(), area.height());
}

// Holds references to the painter, content and layout, which must outlive it. The content's rows
// must not be null, as paintPage dereferences them.
class ReportPainter {
  public:
    ReportPainter(QPainter& painter, const ReportContent& content, const ReportLayout& layout)
        : painter(painter),
          content(content),
          layout(layout),
          figures(layout.tableFont),
          padding(layout.pointSize * 4) {}

    void paintPage(int index) {
        double top = layout.page.top();
        if (index == 0) {
            top = paintHead(top);
            paintLoanChart(painter,
                           QRectF(layout.page.left(), top, layout.page.width(), layout.chartHeight),
                           *content.rows, content.money,
                           {content.balanceLegend, content.interestLegend, content.principalLegend},
                           layout.textFont, content.rightToLeft);
            top += layout.chartHeight;
        }
        // The layout's end is a capacity and can pass the last row. With 60 rows, 12 on the first
        // page and 40 on others, page index 2 starts at 52 and its end of 92 is cut to 60. Without
        // rows for this page, the headers are left out too.
        const int first = layout.firstRowOf(index);
        const int end = std::min(layout.endRowOf(index), int(content.rows->size()));
        if (first < end) paintTable(top, first, end);
        paintFoot(index);
    }

  private:
    // A rectangle of the page as it stands in the report's direction.
    QRectF placed(double left, double top, double width, double height) const {
        // On a page from 0 to 1000, a box at 100 of width 200 goes to 700 when mirrored.
        return QRectF(content.rightToLeft ? layout.mirrored(left, width) : left, top, width,
                      height);
    }

    // Words in the report's direction, at the leading edge of AREA.
    void words(const QRectF& area, const QString& text, int alignment = Qt::AlignLeft) {
        painter.setLayoutDirection(content.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        drawPlacedWords(painter, area, alignment, text);
    }

    // Returns the top edge for the picture. These steps must add up to the layout's headHeight,
    // which reserves four parameter lines: a fifth would push the picture and rows towards the
    // foot.
    double paintHead(double top) {
        const double width = layout.page.width();
        const double product = QFontMetricsF(layout.productFont).lineSpacing();
        painter.setFont(layout.productFont);
        words(placed(layout.page.left(), top, width, product), content.product);
        top += product;
        const double title = QFontMetricsF(layout.titleFont).lineSpacing();
        painter.setFont(layout.titleFont);
        words(placed(layout.page.left(), top, width, title), content.title);
        top += title;

        painter.setFont(layout.textFont);
        const QFontMetricsF text(layout.textFont);
        const double line = text.lineSpacing();
        top += line * 0.5;
        // The widest caption sets the width for all, so that the values start on one vertical
        // line.
        double captionWidth = 0;
        for (const auto& [caption, value] : content.parameters)
            captionWidth = std::max(captionWidth, text.horizontalAdvance(caption));
        captionWidth += text.averageCharWidth() * 2;
        for (const auto& [caption, value] : content.parameters) {
            words(placed(layout.page.left(), top, captionWidth, line), caption);
            words(placed(layout.page.left() + captionWidth, top, width - captionWidth, line),
                  value);
            top += line;
        }
        top += line * 0.5;
        // The totals in two columns, as the window places them: periods over payment at the
        // leading side, interest over principal beside them.
        const double half = width / 2;
        for (int i = 0; i < content.totals.size(); ++i) {
            const int order[] = {1, 3, 0, 2};  // interest, principal, periods, payment by place
            // The place's remainder by 2 is the column, its half the line: total 0 goes to place
            // 1, the first line of the second column, and total 3 to place 2, the second line of
            // the first.
            const int at = order[i % 4];
            words(placed(layout.page.left() + (at % 2) * half, top + (at / 2) * line, half, line),
                  content.totals[i]);
        }
        top += line * 2 + line;
        return top;
    }

    void paintTable(double top, int first, int end) {
        const double height = layout.rowHeight;
        painter.setFont(layout.headerFont);
        for (int column = 0; column < 4; ++column) {
            // Padding is taken off after mirroring and equally at both sides, so a header ends in
            // line with its figures in either direction.
            const QRectF cell =
                placed(layout.columnLeft(column), top, layout.columnWidth(column), height)
                    .adjusted(padding, 0, -padding, 0);
            words(cell, content.headers.value(column), Qt::AlignRight);
        }
        // A pen of width 0 is cosmetic: one device pixel wide at any resolution.
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(QPointF(layout.page.left(), top + height),
                         QPointF(layout.page.right(), top + height));
        top += height;

        // Figures read left to right wherever they stand, aligned at their column's trailing edge.
        painter.setFont(layout.tableFont);
        // Must follow the headers, since words() leaves the painter in the report's direction.
        painter.setLayoutDirection(Qt::LeftToRight);
        const double ascent = QFontMetricsF(layout.tableFont).ascent();
        // Centres the font's height in the row, then goes down to the baseline: a row of 26 with a
        // font 20 high and an ascent of 16 gives 19.
        const double baseline = (height - QFontMetricsF(layout.tableFont).height()) / 2 + ascent;
        for (int row = first; row < end; ++row) {
            const loan::ScheduleRow& cells = (*content.rows)[std::size_t(row)];
            const std::string* texts[] = {&cells.period, &cells.interestPaid, &cells.principalPaid,
                                          &cells.remainingBalance};
            for (int column = 0; column < 4; ++column) {
                const QString text = QString::fromStdString(*texts[column]);
                const QRectF cell =
                    placed(layout.columnLeft(column), top, layout.columnWidth(column), height);
                // x is the text's left edge. Right to left, the trailing edge is the cell's left,
                // so no width is needed; otherwise a text 70 wide in a cell ending at 440, with
                // padding 10, starts at 360.
                const double x = content.rightToLeft
                                     ? cell.left() + padding
                                     : cell.right() - padding - figures.widthOf(text);
                figures.draw(painter, QPointF(x, top + baseline), text);
            }
            top += height;
        }
    }

    void paintFoot(int index) {
        painter.setFont(layout.footFont);
        const QRectF foot(layout.page.left(), layout.page.bottom() - layout.footHeight,
                          layout.page.width(), layout.footHeight);
        // The lowest-numbered marker is filled first, so a translation may put %2 before %1.
        words(foot, content.pageFoot.arg(index + 1).arg(layout.pageCount), Qt::AlignHCenter);
    }

    QPainter& painter;
    const ReportContent& content;
    const ReportLayout& layout;
    FigureWriter figures;
    double padding;
};

// Null rows count as none, which reportPageCount relies on; the layout still gives one page then.
ReportLayout layoutFor(QPagedPaintDevice& device, const ReportContent& content) {
    return ReportLayout(printableArea(device), device.logicalDpiY(),
                        content.rows != nullptr ? int(content.rows->size()) : 0);
}

// The numbers (from 1) of the pages of a report of PAGECOUNT pages that DEVICE's page ranges ask
// for: every page when it has none.
std::vector<int> pagesAsked(const QPagedPaintDevice& device, int pageCount) {
    const QPageRanges ranges = device.pageRanges();
    std::vector<int> asked;
    // Walking the report's own pages drops numbers past its end: a range of 2-9 in a report of 3
    // pages gives 2 and 3.
    for (int page = 1; page <= pageCount; ++page)
        if (ranges.isEmpty() || ranges.contains(page)) asked.push_back(page);
    return asked;
}

}  // namespace

int reportPageCount(QPagedPaintDevice& device, const ReportContent& content) {
    return layoutFor(device, content).pageCount;
}

ReportOutcome paintReport(QPagedPaintDevice& device, const ReportContent& content,
                          const PageProgress& progress) {
    // Static, so the pointer stored in the copied content stays valid; the copy is needed because
    // the caller's content is const.
    static const std::vector<loan::ScheduleRow> none;
    ReportContent shown = content;
    if (shown.rows == nullptr) shown.rows = &none;
    const ReportLayout layout = layoutFor(device, shown);
    QPainter painter;
    if (!painter.begin(&device)) return ReportOutcome::Failed;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ReportPainter pages(painter, shown, layout);
    const std::vector<int> asked = pagesAsked(device, layout.pageCount);
    for (std::size_t done = 0; done < asked.size(); ++done) {
        // Beginning the painter already opens the first page; a new page before it would leave a
        // blank sheet.
        if (done > 0 && !device.newPage()) {
            painter.end();
            return ReportOutcome::Failed;
        }
        pages.paintPage(asked[done] - 1);
        // The total is that of the pages asked for, not of the report: pages 3-4 of 10 are told as
        // 1 of 2 and 2 of 2. False after the last page still gives Stopped.
        if (progress && !progress(int(done) + 1, int(asked.size()))) {
            painter.end();
            return ReportOutcome::Stopped;
        }
    }
    return painter.end() ? ReportOutcome::Printed : ReportOutcome::Failed;
}

}  // namespace report
