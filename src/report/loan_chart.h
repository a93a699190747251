#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "loan.h"

class QPainter;

namespace report {

struct ChartWords {
    QString balance, interest, principal;  // the legend's names
};

// The loan as a picture, in AREA: the remaining balance falling across the periods, beside how
// each payment divides into interest and principal, each with axes of a few round values
// (money in the regional format, period numbers) and one legend under both. The parts differ
// by shade and pattern as well as by hue, so a black-and-white printer keeps them apart. The
// curves have one point per device pixel, however many periods there are. Laid out right to
// left, the two panels and the legend change places; time runs to the right in both.
void paintLoanChart(QPainter& painter, const QRectF& area,
                    const std::vector<loan::ScheduleRow>& rows, const loan::CurrencySettings& money,
                    const ChartWords& words, const QFont& font, bool rightToLeft);

// The round steps of an axis from 0 to TOP: 1, 2 or 5 times a power of ten, at most MOST of
// them up to TOP or just past it.
double roundStep(double top, int most);

}  // namespace report
