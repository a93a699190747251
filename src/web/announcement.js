// The polite live region (#announcement): what a screen reader says after each Calculate, as
// the window's announcement does. The rest of the page calls announce() and
// clearAnnouncement() alone.
"use strict";

// Tells the computed OUTCOME's four totals, in the window's words.
function announce(outcome) {
    const texts = totalTexts(outcome);
    document.getElementById("announcement").textContent =
        arg(translate("TFormMain", "%1, %2, %3, %4."),
            [texts["payment"], texts["total-periods"], texts["total-interest"],
             texts["total-principal"]]);
}

// No result, so nothing of the last one is left for a screen reader to read.
function clearAnnouncement() {
    document.getElementById("announcement").textContent = "";
}
