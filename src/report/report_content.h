#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

#include "loan.h"

namespace report {

// What the report prints, worded in the user's language by whoever asks for it: the head, the
// picture's legend, the table and the page foot. The rows are the schedule as it is shown.
struct ReportContent {
    QString product;  // "Corvantis"
    QString title;    // "Repayment schedule"
    // The loan as it was calculated: caption and value, one line each.
    QList<QPair<QString, QString>> parameters;
    QStringList totals;   // the four totals as the window shows them
    QStringList headers;  // the four column headers
    QString balanceLegend, interestLegend, principalLegend;
    QString pageFoot;  // "Page %1 of %2"
    const std::vector<loan::ScheduleRow>* rows = nullptr;
    loan::CurrencySettings money;  // for the picture's axis values
    bool rightToLeft = false;
};

}  // namespace report
