// Corvantis in a browser tab: reads the form, asks the calculation (WebAssembly, our own loan
// library) and shows what it answers, in the browser's language and money. Typed text only
// ever reaches the page as textContent.
//
// The page's script is this file and its parts beside it (texts.js, money.js, calculation.js,
// totals.js, announcement.js, schedule_table.js, report.js, picture.js, copy.js, outcome.js),
// which the build joins, this one last, into the one module the page loads (make_site.py's
// PAGE_SCRIPTS). So they share one scope and hold no import statement; nor an async function
// nor an object spread, for Qt 6.4's lupdate reads them all for their texts and cannot parse
// those. The calculation's loader sets globalThis.loadCalculation.
"use strict";

// Calculate: the form's four inputs to the calculation, and its answer shown.
function calculateClick(event) {
    event.preventDefault();
    const periodicity = document.getElementById("periodicity");
    let outcome;
    try {
        if (!calculation || !money) throw new Error("The calculation did not load");
        outcome = askCalculation(document.getElementById("amount").value,
                                 document.getElementById("length").value,
                                 document.getElementById("interest").value,
                                 periodicity.selectedIndex);
        outcome.periodicityText = periodicity.options[periodicity.selectedIndex].text;
        showOutcome(outcome);
    } catch (error) {
        showOutcome({kind: "failed", message: "Program Error"});
    }
    const root = document.documentElement;
    root.dataset.calculations = String(Number(root.dataset.calculations || 0) + 1);
}

function fetchJson(url) {
    return fetch(url).then((response) => {
        if (!response.ok) throw new Error(url + ": " + response.status);
        return response.json();
    });
}

function start() {
    const preferred = navigator.languages && navigator.languages.length
        ? navigator.languages : [navigator.language || "en-US"];
    const language = chooseLanguage(preferred);
    document.getElementById("loan-form").addEventListener("submit", calculateClick);
    document.getElementById("copy").addEventListener("click", copyClick);
    document.getElementById("print").addEventListener("click", printClick);
    document.getElementById("message").addEventListener("close", messageClosed);
    window.addEventListener("beforeprint", drawPicture);
    const loaded = [
        language ? fetchJson("translations/" + language + ".json") : Promise.resolve({}),
        globalThis.loadCalculation ? globalThis.loadCalculation() : Promise.reject(new Error("no loader")),
    ];
    // Read from Intl while the calculation compiles.
    money = moneySettings(preferred[0], CURRENCIES);
    Promise.allSettled(loaded).then(([texts, module]) => {
        if (texts.status === "fulfilled") applyTexts(language, texts.value);
        else applyTexts("", {});
        document.getElementById("currency-symbol").textContent = money.symbol || "$";
        calculation = module.status === "fulfilled" ? module.value : null;
        const amount = document.getElementById("amount");
        amount.focus();
        amount.select();
        const root = document.documentElement;
        root.dataset.calculations = root.dataset.calculations || "0";
        root.dataset.ready = "true";
        keepOffline();
    });
}

// Once the page is ready, and not before, so that its files come first: the worker that keeps
// them for use offline.
function keepOffline() {
    if ("serviceWorker" in navigator && window.isSecureContext) {
        navigator.serviceWorker.register("service_worker.js").catch(() => {});
    }
}

start();
