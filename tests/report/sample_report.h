/*
 * Builds the English report content that the report tests print, joining fixed words with the
 * caller's inputs and the figures of a finished calculation. The amount, years, rate and
 * periodicity are taken as given and not compared with COMPUTED, so a caller passes the values it
 * calculated with. A test for another language overwrites single fields after the call.
 */
#pragma once

#include <QString>

#include "loan.h"
#include "report_content.h"

// A report as the window words it in English, for the loan the calculation gives for these
// inputs; the rows live in COMPUTED, which must outlive the content.
inline report::ReportContent sampleReport(const loan::LoanComputed& computed,
                                          const loan::CurrencySettings& money,
                                          const QString& amount, int years, const QString& rate,
                                          const QString& periodicity) {
    report::ReportContent content;
    content.product = QStringLiteral("Corvantis");
    content.title = QStringLiteral("Repayment schedule");
    content.parameters = {
        {QStringLiteral("Loan amount:"), amount},
        {QStringLiteral("Loan length:"), QStringLiteral("%1 years").arg(years)},
        {QStringLiteral("Annual interest:"), rate + QStringLiteral(" %")},
        {QStringLiteral("Pay periodicity:"), periodicity},
    };
    // The figures are texts already, such as "$1,741.63" for the payment, so MONEY is not applied
    // to them here.
    const loan::SummaryFigures& f = computed.figures;
    content.totals = {
        QStringLiteral("Total Interest: ") + QString::fromStdString(f.totalInterest),
        QStringLiteral("Total Principal: ") + QString::fromStdString(f.totalPrincipal),
        QStringLiteral("Total Periods: ") + QString::fromStdString(f.totalPeriods),
        QStringLiteral("Payment Per Period: ") + QString::fromStdString(f.payment)};
    content.headers = {QStringLiteral("Period"), QStringLiteral("Interest Paid"),
                       QStringLiteral("Principal Paid"), QStringLiteral("Remaining Balance")};
    content.balanceLegend = QStringLiteral("Remaining balance");
    content.interestLegend = QStringLiteral("Interest");
    content.principalLegend = QStringLiteral("Principal");
    // The page number goes in for %1 and the page count for %2, so a translated foot has to keep
    // both markers.
    content.pageFoot = QStringLiteral("Page %1 of %2");
    content.rows = &computed.rows;
    content.money = money;
    return content;
}
