// The printed report: its head (#report-loan), the loan as it was calculated, and Print, which
// opens the browser's print of the page, whose print style is the report (as Ctrl+P does).
"use strict";

function printClick() {
    if (!schedule) return;
    window.print();
}

function showReportHead(outcome) {
    const lines = [
        ["Loan amount: ", outcome.amount],
        ["Loan length:", arg(translate("PrintCommand", "%1 years"), [outcome.years])],
        ["Annual interest:", arg(translate("PrintCommand", "%1 %"), [outcome.interest])],
        ["Pay periodicity:", outcome.periodicityText],
    ];
    const list = document.getElementById("report-loan");
    list.replaceChildren();
    for (const [caption, value] of lines) {
        const term = document.createElement("dt");
        term.textContent = translate("TFormMain", caption).trim();
        const description = document.createElement("dd");
        if (value === outcome.amount) {
            // The amount among right-to-left words keeps the order its money format gave it.
            const isolated = document.createElement("bdi");
            isolated.dir = "ltr";
            isolated.textContent = value;
            description.append(isolated);
        } else {
            description.textContent = value;
        }
        list.append(term, description);
    }
}
