/*
 * Paints a loan schedule as two panels side by side, the falling balance and the split of each
 * payment into interest and principal, with a shared legend below. The painting routine derives
 * both scales from the rows; for each panel the axes are drawn first, and the Panel they return
 * then maps periods and values to positions for the curves laid over the grid. Long schedules are
 * thinned to about one row per unit of plot width. Painter state set along the way is put back at
 * the end.
 */
#include "loan_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "placed_words.h"

namespace report {
namespace {

const QColor kBalanceColour(0x1f, 0x3a, 0x93);    // dark blue: black on a grey printer
const QColor kInterestColour(0xb3, 0x3b, 0x2e);   // dark red, hatched: a dark grey hatch
const QColor kPrincipalColour(0xa9, 0xd1, 0x8e);  // light green, solid: a light grey
const QColor kAxisColour(0x40, 0x40, 0x40);
const QColor kGridColour(0xd8, 0xd8, 0xd8);

QBrush interestBrush() { return QBrush(kInterestColour, Qt::BDiagPattern); }

QString periodText(int period) { return QString::number(period); }

QString moneyText(double value, const loan::CurrencySettings& money) {
    return QString::fromStdString(loan::FormatMoney(value, money));
}

// A panel's frame: its plot area inside the room the axis labels take.
struct Panel {
    QRectF plot;
    double top;   // the value at the plot's top edge
    int periods;  // the period at its right edge

    double x(double period) const {
        // The lower bound of 1 avoids dividing by zero when there are no periods.
        return plot.left() + plot.width() * period / std::max(1, periods);
    }
    // Painter coordinates grow downwards, so 0 lies on the bottom edge and top on the upper one;
    // top is a divisor and must not be zero.
    double y(double value) const { return plot.bottom() - plot.height() * value / top; }
};

// Axes, grid lines and labels of a panel whose values run from 0 to TOP in STEPs.
Panel drawAxes(QPainter& painter, const QRectF& area, double top, double step, int periods,
               const loan::CurrencySettings& money, const QFontMetricsF& metrics) {
    // The labels are measured before anything is drawn, because the widest one decides where the
    // plot begins. Repeated adding of step can land a hair above top, and the 1e-9 margin keeps
    // the last label from being lost then. The drawing loop below needs the same bound, and step
    // must be positive for either to end.
    double labelWidth = 0;
    for (double value = 0; value <= top * (1 + 1e-9); value += step)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(moneyText(value, money)));
    const double gap = metrics.averageCharWidth();
    // Half a text line stays free above the plot, so that the label centred on the top grid line
    // fits, and one and a half below it for the period labels. With labels 50 wide, a gap of 6 and
    // an area 300 wide, the plot starts at 56 and is 238 wide.
    Panel panel{QRectF(area.left() + labelWidth + gap, area.top() + metrics.height() / 2,
                       area.width() - labelWidth - gap * 2, area.height() - metrics.height() * 2),
                top, periods};
    for (double value = 0; value <= top * (1 + 1e-9); value += step) {
        const double y = panel.y(value);
        // A pen of width 0 is cosmetic: one device pixel at any scale.
        painter.setPen(QPen(kGridColour, 0));
        painter.drawLine(QPointF(panel.plot.left(), y), QPointF(panel.plot.right(), y));
        painter.setPen(kAxisColour);
        const QString label = moneyText(value, money);
        drawPlacedWords(painter,
                        QRectF(area.left(), y - metrics.height() / 2, labelWidth, metrics.height()),
                        Qt::AlignRight, label);
    }
    // For 360 periods the step is 100, giving marks at 0, 100, 200 and 300; for 2 periods
    // roundStep gives 0.5, which is raised to 1 so that the labels remain whole periods.
    const double periodStep = std::max(1.0, roundStep(periods, 5));
    for (double period = 0; period <= periods; period += periodStep) {
        const double x = panel.x(period);
        painter.setPen(kAxisColour);
        painter.drawLine(QPointF(x, panel.plot.bottom()),
                         QPointF(x, panel.plot.bottom() + gap / 2));
        const QString label = periodText(int(period));
        const double width = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(x - width / 2, panel.plot.bottom() + gap / 2 + metrics.ascent()),
                         label);
    }
    // The axes come after the grid, so the bottom axis covers the grid line at 0.
    painter.setPen(QPen(kAxisColour, 0));
    painter.drawLine(panel.plot.bottomLeft(), panel.plot.bottomRight());
    painter.drawLine(panel.plot.bottomLeft(), panel.plot.topLeft());
    return panel;
}

// The period whose values stand for device pixel column COLUMN of COLUMNS: one value a pixel.
int periodAt(int column, int columns, int periods) {
    // Samples the middle of the column: with 360 periods in 200 columns, column 0 gives 0.9, so
    // period 0, and column 199 gives 359.1, so period 359. With as many columns as periods, each
    // column gets its own period. There must be at least one period, or the clamp's bounds cross.
    return std::clamp(int((column + 0.5) * periods / columns), 0, periods - 1);
}

void drawBalance(QPainter& painter, const Panel& panel, const std::vector<loan::ScheduleRow>& rows,
                 double amount) {
    const int periods = int(rows.size());
    const int columns = std::max(1, std::min(periods, int(panel.plot.width())));
    QPolygonF line;
    line.reserve(columns + 2);
    // The curve starts with the full amount at period 0. Row 0 holds the balance after the first
    // payment and so belongs at period 1, hence the period + 1 below.
    line << QPointF(panel.x(0), panel.y(amount));
    for (int column = 0; column < columns; ++column) {
        const int period = periodAt(column, columns, periods);
        line << QPointF(panel.x(period + 1), panel.y(std::max(0.0, rows[period].balanceAmount)));
    }
    painter.setPen(QPen(kBalanceColour, std::max(1.0, panel.plot.height() / 120), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void drawPaymentSplit(QPainter& painter, const Panel& panel,
                      const std::vector<loan::ScheduleRow>& rows) {
    const int periods = int(rows.size());
    const int columns = std::max(1, std::min(periods, int(panel.plot.width())));
    // Interest from the axis up, principal on top of it: two areas with one point a column.
    QPolygonF interest, payment;
    interest.reserve(columns * 2 + 2);
    payment.reserve(columns * 2 + 2);
    for (int column = 0; column < columns; ++column) {
        const int period = periodAt(column, columns, periods);
        // A column's right edge is computed as the next one's left edge is, so the steps meet
        // without gaps. With interest 30 and principal 70, interest fills 0 to 30 and principal 30
        // to 100.
        const double left = panel.plot.left() + panel.plot.width() * column / columns;
        const double right = panel.plot.left() + panel.plot.width() * (column + 1) / columns;
        const double i = std::max(0.0, rows[period].interestAmount);
        const double whole = i + std::max(0.0, rows[period].principalAmount);
        interest << QPointF(left, panel.y(i)) << QPointF(right, panel.y(i));
        payment << QPointF(left, panel.y(whole)) << QPointF(right, panel.y(whole));
    }
    // The principal band is one closed ring: left to right along the payment's top, then back
    // right to left along the interest's top. It has to be built before the interest polygon gets
    // its two corners on the axis.
    QPolygonF principalArea = payment;
    for (auto it = interest.crbegin(); it != interest.crend(); ++it) principalArea << *it;
    interest << panel.plot.bottomRight() << panel.plot.bottomLeft();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPrincipalColour);
    painter.drawPolygon(principalArea);
    // A hatch brush leaves the space between its strokes unpainted, so white goes down first to
    // hide the grid lines behind it.
    painter.setBrush(Qt::white);
    painter.drawPolygon(interest);
    painter.setBrush(interestBrush());
    painter.drawPolygon(interest);
    painter.setPen(QPen(kInterestColour, 0));
    painter.setBrush(Qt::NoBrush);
    // Leaves out the two axis corners added last, so that just the upper edge is outlined.
    painter.drawPolyline(interest.mid(0, interest.size() - 2));
}

}  // namespace

// Returns the smallest 1, 2, 5 or 10 times a power of ten that covers TOP in at most MOST steps.
// For 1200 in 4 steps, rough is 300 and power 100; 100 and 200 are too small, so the step is 500.
// Zero, negative and NaN give 1, which keeps them away from the logarithm.
double roundStep(double top, int most) {
    if (!(top > 0)) return 1;
    const double rough = top / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return 10 * power;
}

void paintLoanChart(QPainter& painter, const QRectF& area,
                    const std::vector<loan::ScheduleRow>& rows, const loan::CurrencySettings& money,
                    const ChartWords& words, const QFont& font, bool rightToLeft) {
    // Everything below relies on a first row, which an empty schedule does not have.
    if (rows.empty()) return;
    painter.save();
    painter.setFont(font);
    painter.setLayoutDirection(Qt::LeftToRight);  // figures and time read left to right
    const QFontMetricsF metrics(font);
    const double gap = metrics.height();
    const double legendHeight = metrics.height() * 1.6;
    const double panelWidth = (area.width() - gap) / 2;
    const QRectF first(area.left(), area.top(), panelWidth, area.height() - legendHeight);
    const QRectF second(area.left() + panelWidth + gap, area.top(), panelWidth, first.height());

    // The rows hold balances after payment, so the opening amount is the first balance plus the
    // principal just repaid: 9,900 + 100 = 10,000.
    const double amount = rows.front().balanceAmount + rows.front().principalAmount;
    double payment = 0;
    for (const auto& row : rows)
        payment = std::max(payment, row.interestAmount + row.principalAmount);
    const int periods = int(rows.size());

    const double balanceStep = roundStep(amount, 4);
    // The scale ends on a whole step: an amount of 1200 with step 500 gives a top of 1500. Right
    // to left swaps the panels' places, while time inside each still runs left to right.
    const Panel balance = drawAxes(painter, rightToLeft ? second : first,
                                   std::ceil(amount / balanceStep) * balanceStep, balanceStep,
                                   periods, money, metrics);
    drawBalance(painter, balance, rows, amount);
    const double paymentStep = roundStep(payment, 4);
    // If every payment is 0 the rounded-up top would be 0 too; taking at least one step keeps the
    // panel's height scale from dividing by zero.
    const Panel split =
        drawAxes(painter, rightToLeft ? first : second,
                 std::max(paymentStep, std::ceil(payment / paymentStep) * paymentStep), paymentStep,
                 periods, money, metrics);
    drawPaymentSplit(painter, split, rows);

    // The legend: a swatch and a name for each part, in reading order.
    struct Entry {
        QString name;
        int kind;  // 0 the balance's line, 1 interest, 2 principal
    };
    const Entry entries[] = {{words.balance, 0}, {words.interest, 1}, {words.principal, 2}};
    const double swatch = metrics.height() * 1.4;
    // This sum must use the same parts as the advance at the end of the drawing loop, or the
    // legend would not be centred.
    double width = 0;
    for (const Entry& entry : entries)
        width += swatch + gap / 2 + metrics.horizontalAdvance(entry.name) + gap;
    // Centred under the panels; a right-to-left legend starts at its right end.
    double x = area.left() + (area.width() + (rightToLeft ? width : -width)) / 2;
    const double y = area.bottom() - legendHeight / 2;
    for (const Entry& entry : entries) {
        const double nameWidth = metrics.horizontalAdvance(entry.name);
        const QRectF box(rightToLeft ? x - swatch : x, y - metrics.height() / 3, swatch,
                         metrics.height() * 2 / 3);
        if (entry.kind == 0) {
            painter.setPen(QPen(kBalanceColour, std::max(1.0, metrics.height() / 6)));
            painter.drawLine(QPointF(box.left(), box.center().y()),
                             QPointF(box.right(), box.center().y()));
        } else {
            painter.setPen(QPen(entry.kind == 1 ? kInterestColour : kAxisColour, 0));
            painter.setBrush(entry.kind == 1 ? interestBrush() : QBrush(kPrincipalColour));
            painter.drawRect(box);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(kAxisColour);
        const double textLeft =
            rightToLeft ? box.left() - gap / 2 - nameWidth : box.right() + gap / 2;
        drawPlacedWords(painter,
                        QRectF(textLeft, y - metrics.height() / 2, nameWidth, metrics.height()),
                        Qt::AlignHCenter, entry.name);
        const double advance = swatch + gap / 2 + nameWidth + gap;
        // x is the edge where the next entry starts reading, its left end or, right to left, its
        // right end.
        x += rightToLeft ? -advance : advance;
    }
    painter.restore();
}

}  // namespace report
