// What a Calculate shows: a computed outcome's schedule, totals, announcement, report and
// picture; a rejection's message in the modal dialog, after which the focus is on the field at
// fault, its text selected.
"use strict";

// The field that each of the calculation's rejections names.
const FIELD_IDS = {amount: "amount", length: "length", interest: "interest"};

let schedule = null;  // the last computed outcome: what Copy and Print take
let rejectedField = null;

function rejectionMessage(field) {
    const messages = {amount: "Loan amount is not valid.", length: "Loan length is not valid.",
                      interest: "Annual interest is not valid."};
    return translate("TFormMain", messages[field] || messages.interest);
}

function showMessage(text) {
    document.getElementById("message-text").textContent = text;
    document.getElementById("message").showModal();
}

function showComputed(outcome) {
    showSchedule(outcome.rows);
    showTotals(outcome);
    announce(outcome);
    schedule = outcome;
    document.getElementById("copy").disabled = false;
    document.getElementById("print").disabled = false;
    showReportHead(outcome);
    showPicture(outcome);
}

function showOutcome(outcome) {
    if (outcome.kind === "computed") {
        showComputed(outcome);
        return;
    }
    clearAnnouncement();
    withdrawPicture();
    if (outcome.kind === "rejected") {
        rejectedField = document.getElementById(FIELD_IDS[outcome.field] || "interest");
        showMessage(rejectionMessage(outcome.field));
    } else {
        rejectedField = null;
        showMessage(translate("TFormMain", "Program Error"));
    }
}

// After a rejection's message, the field at fault, its whole text selected.
function messageClosed() {
    if (!rejectedField) return;
    const field = rejectedField;
    rejectedField = null;
    field.focus();
    field.select();
}
