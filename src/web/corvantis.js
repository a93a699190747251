// Corvantis in a browser tab: reads the form, asks the calculation (WebAssembly, our own loan
// library) and shows what it answers, in the browser's language and money. Typed text only
// ever reaches the page as textContent.
//
// The page's script is this file and its parts beside it (texts.js, money.js, calculation.js,
// totals.js, announcement.js, schedule_table.js, report.js, picture.js, copy.js, outcome.js,
// address.js), which the build joins, this one last, into the one module the page loads, after
// the calculation's own (make_site.py's PAGE_SCRIPTS). So they share one scope and hold no
// import statement; nor an async function nor an object spread, for Qt 6.4's lupdate reads them
// all for their texts and cannot parse those. The calculation's loader sets
// globalThis.loadCalculation.
"use strict";

// The form's four inputs: the texts as typed, and the periodicity as the list's item.
function readForm() {
    return {amount: document.getElementById("amount").value,
            length: document.getElementById("length").value,
            interest: document.getElementById("interest").value,
            periodicity: document.getElementById("periodicity").selectedIndex};
}

// The form's starting values, as the page opens with them.
function startingValues() {
    const list = document.getElementById("periodicity");
    const item = [...list.options].findIndex((option) => option.defaultSelected);
    return {amount: document.getElementById("amount").defaultValue,
            length: document.getElementById("length").defaultValue,
            interest: document.getElementById("interest").defaultValue,
            periodicity: Math.max(0, item)};
}

function showForm(fields) {
    for (const id of ["amount", "length", "interest"]) document.getElementById(id).value = fields[id];
    document.getElementById("periodicity").selectedIndex = fields.periodicity;
}

// The calculation's answer for the form's inputs FORM (as readForm gives them).
function calculateForm(form) {
    try {
        if (!calculation || !money) throw new Error("The calculation did not load");
        const outcome = askCalculation(form.amount, form.length, form.interest, form.periodicity);
        const list = document.getElementById("periodicity");
        outcome.periodicityText = list.options[form.periodicity].text;
        return outcome;
    } catch (error) {
        return {kind: "failed", message: "Program Error"};
    }
}

function countCalculation() {
    const root = document.documentElement;
    root.dataset.calculations = String(Number(root.dataset.calculations || 0) + 1);
}

// Calculate: the form's four inputs to the calculation, its answer shown, and a result's loan
// kept in the address.
function calculateClick(event) {
    event.preventDefault();
    const form = readForm();
    const outcome = calculateForm(form);
    showOutcome(outcome);
    if (outcome.kind === "computed") keepLoanInAddress(outcome, form.periodicity);
    countCalculation();
}

// An address's loan in the form, calculated as a Calculate is.
function calculateAddress(loan) {
    showForm(loanFields(loan, money.decimal));
    const form = readForm();
    const outcome = addressOutcome(loan, calculateForm(form));
    addressCalculated(loan, outcome, form.periodicity);
    showOutcome(outcome);
    countCalculation();
}

// Back, Forward or a new fragment: the address's loan, when the page does not show it already.
function addressChanged() {
    const loan = newAddressLoan(location.hash, startingValues());
    if (loan) calculateAddress(loan);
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
        const root = document.documentElement;
        root.dataset.calculations = root.dataset.calculations || "0";
        // Opened with a loan in its address: calculated at once.
        const loan = newAddressLoan(location.hash, startingValues());
        if (loan.named) calculateAddress(loan);
        window.addEventListener("popstate", addressChanged);
        window.addEventListener("hashchange", addressChanged);
        // The amount's whole text selected, unless a message about the address's loan has the
        // focus (the field at fault takes it when the message closes).
        const amount = document.getElementById("amount");
        amount.focus();
        amount.select();
        root.dataset.ready = "true";
        keepOffline();
    });
}

// The worker that keeps the page's files for use offline, once the page has loaded and then
// has a moment to spare: it fetches and stores every file of the page, and on two cores, begun
// when the page was ready, it took a core from the first Calculate's layout and paint (the
// starting values' schedule then took 15 to 40 ms longer to show).
function keepOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    whenIdleAfterLoad(() => navigator.serviceWorker.register("service_worker.js").catch(() => {}));
}

// ACTION once the page's load is complete and the browser is idle, or, where it cannot tell
// (WebKit has no requestIdleCallback), after its next frame.
function whenIdleAfterLoad(action) {
    const idle = () => {
        if (window.requestIdleCallback) requestIdleCallback(action, {timeout: 2000});
        else requestAnimationFrame(() => setTimeout(action, 0));
    };
    if (document.readyState === "complete") idle();
    else window.addEventListener("load", idle, {once: true});
}

start();
