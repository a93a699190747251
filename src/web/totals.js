// The four totals under the form, each its caption with the calculation's figure.
"use strict";

// Each total's paragraph, its caption (the window's) and the outcome's figure for %1.
const TOTALS = [
    {id: "total-periods", caption: "Total Periods: %1", figure: "totalPeriods"},
    {id: "total-interest", caption: "Total Interest: %1", figure: "totalInterest"},
    {id: "payment", caption: "Payment Per Period: %1", figure: "payment"},
    {id: "total-principal", caption: "Total Principal: %1", figure: "totalPrincipal"},
];

// The totals' texts as they are read: {"total-periods": "Total Periods: 520", ...}.
function totalTexts(outcome) {
    const texts = {};
    for (const total of TOTALS) {
        texts[total.id] = arg(translate("TFormMain", total.caption), [outcome[total.figure]]);
    }
    return texts;
}

// Sets a total's paragraph to CAPTION with FIGURE for %1; among right-to-left words the figure
// keeps its own order (isolated, with no mark in the text).
function showTotal(id, caption, figure) {
    const element = document.getElementById(id);
    const [before, after] = caption.split("%1");
    const isolated = document.createElement("bdi");
    isolated.dir = "ltr";
    isolated.textContent = figure;
    element.replaceChildren(before, isolated, after === undefined ? "" : after);
}

function showTotals(outcome) {
    for (const total of TOTALS) {
        showTotal(total.id, translate("TFormMain", total.caption), outcome[total.figure]);
    }
}
