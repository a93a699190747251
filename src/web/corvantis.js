// Corvantis in a browser tab: reads the form, asks the calculation (WebAssembly, our own loan
// library) and shows what it answers, in the browser's language and money. The page does no
// arithmetic of its own on the loan: every text of the schedule and its totals is the
// calculation's. Typed text only ever reaches the page as textContent.
//
// The page's own texts are marked with qsTr() so that Qt's lupdate collects them into the
// window's catalogs (context "corvantis"); the window's texts are looked up by their context.
// This file has no import statement, no async function and no object spread: lupdate (Qt 6.4)
// cannot read them. The calculation's loader sets globalThis.loadCalculation.

"use strict";

// The languages the window speaks besides English, as its catalogs are named. The items of
// the periodicity's list go to the calculation by their position, which its table reads.
const LANGUAGES = ["de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN", "he"];
const RIGHT_TO_LEFT = ["he"];
// The field that each of the calculation's rejections names.
const FIELD_IDS = {amount: "amount", length: "length", interest: "interest"};
// The answer's separators: between fields, and between records (the rows).
const FIELD = "\x1f";
const RECORD = "\x1e";
// Each region's currency (ISO 3166 to ISO 4217), from CLDR: the build puts its table here.
const CURRENCIES = "@CORVANTIS_CURRENCIES@";

let catalog = {};
let calculation = null;
let money = null;
let schedule = null;  // the last computed outcome: what Copy and Print take
let pictured = null;  // the outcome the printed picture shows
let rejectedField = null;

// ---- Texts --------------------------------------------------------------------------------

function translate(context, source) {
    const texts = catalog[context];
    return texts && Object.prototype.hasOwnProperty.call(texts, source) ? texts[source] : source;
}

// A text of the page's own; lupdate finds the calls by this name.
function qsTr(source) {
    return translate("corvantis", source);
}

// QString::arg for %1 ... %9, each replaced once, in one pass.
function arg(text, values) {
    return text.replace(/%([1-9])/g, (match, digit) =>
        digit - 1 < values.length ? values[digit - 1] : match);
}

// A caption as it names its field: without its spaces and closing colon (any language's).
function fieldName(caption) {
    return caption.trim().replace(/[:\uff1a]$/, "").trim();
}

// The first of the browser's languages that the window speaks: "" for English, as for a
// language it does not speak. A language alone takes its likely region ("pt" is pt_BR).
function chooseLanguage(preferred) {
    for (const tag of preferred) {
        let locale;
        try {
            locale = new Intl.Locale(tag).maximize();
        } catch (error) {
            continue;
        }
        if (locale.language === "en") return "";
        const name = locale.language + (locale.region ? "_" + locale.region : "");
        if (LANGUAGES.includes(name)) return name;
        if (LANGUAGES.includes(locale.language)) return locale.language;
    }
    return "";
}

function applyTexts(language) {
    const root = document.documentElement;
    root.lang = language ? language.replace("_", "-") : "en";
    root.dir = RIGHT_TO_LEFT.includes(language) ? "rtl" : "ltr";
    for (const element of document.querySelectorAll("[data-text]")) {
        const [context, source] = element.dataset.text.split("|");
        element.textContent = translate(context, source);
    }
    for (const element of document.querySelectorAll("[data-caption]")) {
        element.textContent = fieldName(translate("TFormMain", element.dataset.caption));
    }
    for (const element of document.querySelectorAll("[data-label]")) {
        const [context, source] = element.dataset.label.split("|");
        element.setAttribute("aria-label", translate(context, source));
    }
    //: The one button of a message, which closes it.
    document.getElementById("message-ok").textContent = qsTr("OK");
    setPageFoot(translate("PrintCommand", "Page %1 of %2"));
}

// "Page N of M" at the foot of every printed page, where the browser draws page margin boxes.
function setPageFoot(text) {
    const quoted = (part) => '"' + part.replace(/[\\"]/g, "\\$&").replace(/\n/g, " ") + '"';
    const pieces = text.split(/(%[12])/).filter((piece) => piece !== "").map((piece) =>
        piece === "%1" ? "counter(page)" : piece === "%2" ? "counter(pages)" : quoted(piece));
    const sheet = [...document.styleSheets].find((candidate) =>
        candidate.href && candidate.href.endsWith("corvantis.css"));
    if (!sheet || pieces.length === 0) return;
    try {
        sheet.insertRule("@page { @bottom-center { content: " + pieces.join(" ") + "; } }",
                         sheet.cssRules.length);
    } catch (error) {
        // A browser without page margin boxes prints no page numbers.
    }
}

// ---- Money --------------------------------------------------------------------------------

const POSITIVE_PATTERNS = ["$1", "1$", "$ 1", "1 $"];
const NEGATIVE_PATTERNS = ["($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                           "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"];
const BIDI_MARKS = /[\u200e\u200f\u061c]/g;

// The shape of an amount as a pattern: "$" the symbol, "1" the number, "-" the sign, " " a space.
function shape(parts) {
    let pattern = "";
    for (const part of parts) {
        const value = part.value.replace(BIDI_MARKS, "");
        let token = "";
        if (part.type === "currency") token = "$";
        else if (part.type === "minusSign") token = "-";
        else if (["integer", "group", "decimal", "fraction"].includes(part.type)) token = "1";
        else if (part.type === "literal") token = value.replace(/\s+/g, " ").replace(/[^ ()]/g, "");
        if (token === "1" && pattern.endsWith("1")) continue;
        pattern += token;
    }
    return pattern.replace(/ +/g, " ").trim();
}

// The money settings of the browser's locale: the currency of its region (CLDR), shaped as
// Intl writes it; the calculation's defaults where the locale names no region with a currency.
function moneySettings(locale, currencies) {
    const settings = {symbol: "", positive: 0, negative: 0, thousands: ",", decimal: "."};
    let region;
    try {
        region = new Intl.Locale(locale).maximize().region;
    } catch (error) {
        return settings;
    }
    const currency = region && currencies[region];
    if (!currency) return settings;
    const format = new Intl.NumberFormat(locale, {
        style: "currency", currency, minimumFractionDigits: 2, maximumFractionDigits: 2});
    const negative = format.formatToParts(-1234567.5);
    const positive = format.formatToParts(1234567.5);
    const part = (type) => negative.find((candidate) => candidate.type === type);
    settings.symbol = part("currency") ? part("currency").value.replace(BIDI_MARKS, "").trim() : "";
    if (part("group")) settings.thousands = part("group").value;
    if (part("decimal")) settings.decimal = part("decimal").value;
    settings.positive = Math.max(0, POSITIVE_PATTERNS.indexOf(shape(positive)));
    const negativeShape = shape(negative);
    const code = NEGATIVE_PATTERNS.indexOf(negativeShape);
    settings.negative = code >= 0 ? code : (settings.positive % 2 === 0 ? 1 : 5);
    return settings;
}

// ---- The calculation ----------------------------------------------------------------------

// Calls the calculation with the four inputs and the money settings; its answer as an object.
function askCalculation(amount, length, interest, periodicity) {
    const module = calculation;
    const texts = [amount, length, interest, money.symbol, money.thousands, money.decimal].map(
        (text) => module.stringToNewUTF8(text));
    try {
        const answer = module.UTF8ToString(module._corvantis_calculate(
            texts[0], texts[1], texts[2], periodicity, texts[3], money.positive, money.negative,
            texts[4], texts[5]));
        return readAnswer(answer);
    } finally {
        texts.forEach((pointer) => module._free(pointer));
    }
}

function readAnswer(answer) {
    const records = answer.split(RECORD);
    const head = records[0].split(FIELD);
    if (head[0] === "rejected") return {kind: "rejected", field: head[1], message: head[2]};
    if (head[0] !== "computed") return {kind: "failed", message: head[1] || "Program Error"};
    return {
        kind: "computed",
        totalInterest: head[2], totalPrincipal: head[3], totalPeriods: head[4], payment: head[5],
        amount: head[6], amountValue: head[7], years: head[8], interest: head[9],
        rows: records.slice(1).map((record) => record.split(FIELD)),
    };
}

function moneyText(value) {
    return calculation.UTF8ToString(calculation._corvantis_money(value));
}

// ---- Showing the outcome ------------------------------------------------------------------

function rejectionMessage(field) {
    const messages = {amount: "Loan amount is not valid.", length: "Loan length is not valid.",
                      interest: "Annual interest is not valid."};
    return translate("TFormMain", messages[field] || messages.interest);
}

function showMessage(text) {
    document.getElementById("message-text").textContent = text;
    document.getElementById("message").showModal();
}

function isRightToLeft() {
    return document.documentElement.dir === "rtl";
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
    return arg(caption, [figure]);
}

function newScheduleBody(rows) {
    const body = document.createElement("tbody");
    for (const row of rows) {
        const line = document.createElement("tr");
        for (let column = 0; column < 4; ++column) {
            const cell = document.createElement("td");
            cell.textContent = row[column];
            line.append(cell);
        }
        body.append(line);
    }
    return body;
}

function showSchedule(outcome) {
    const table = document.getElementById("schedule");
    table.tBodies[0].replaceWith(newScheduleBody(outcome.rows));
    const interest = showTotal("total-interest", translate("TFormMain", "Total Interest: %1"),
                               outcome.totalInterest);
    const principal = showTotal("total-principal", translate("TFormMain", "Total Principal: %1"),
                                outcome.totalPrincipal);
    const periods = showTotal("total-periods", translate("TFormMain", "Total Periods: %1"),
                              outcome.totalPeriods);
    const payment = showTotal("payment", translate("TFormMain", "Payment Per Period: %1"),
                              outcome.payment);
    document.getElementById("announcement").textContent =
        arg(translate("TFormMain", "%1, %2, %3, %4."), [payment, periods, interest, principal]);
    schedule = outcome;
    document.getElementById("copy").disabled = false;
    showReportHead(outcome);
    // The picture is printed alone: drawn once the rows are on the screen, or when a print
    // begins before then.
    requestAnimationFrame(() => setTimeout(drawPicture, 0));
}

function drawPicture() {
    if (!schedule || pictured === schedule) return;
    showPicture(schedule);
    pictured = schedule;
}

// The printed report's head: the loan as it was calculated.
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

function showOutcome(outcome) {
    if (outcome.kind === "computed") {
        showSchedule(outcome);
        return;
    }
    // No result, so nothing of the last one is left for a screen reader to read.
    document.getElementById("announcement").textContent = "";
    if (outcome.kind === "rejected") {
        rejectedField = document.getElementById(FIELD_IDS[outcome.field] || "interest");
        showMessage(rejectionMessage(outcome.field));
    } else {
        rejectedField = null;
        showMessage(translate("TFormMain", "Program Error"));
    }
}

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

// After a rejection's message, the field at fault, its whole text selected.
function messageClosed() {
    if (!rejectedField) return;
    const field = rejectedField;
    rejectedField = null;
    field.focus();
    field.select();
}

// ---- The picture of the loan (printed) ----------------------------------------------------

const SVG = "http://www.w3.org/2000/svg";

function svg(name, attributes, parent) {
    const element = document.createElementNS(SVG, name);
    for (const key of Object.keys(attributes)) element.setAttribute(key, attributes[key]);
    if (parent) parent.append(element);
    return element;
}

// The round steps of an axis from 0 to TOP: 1, 2 or 5 times a power of ten, at most MOST.
function roundStep(top, most) {
    if (!(top > 0)) return 1;
    const rough = top / most;
    const power = Math.pow(10, Math.floor(Math.log10(rough)));
    for (const factor of [1, 2, 5, 10]) if (factor * power >= rough) return factor * power;
    return 10 * power;
}

// A panel with its axes: money from 0 to TOP up the side, periods 1 to PERIODS along the foot.
function panel(picture, left, width, top, periods) {
    const frame = {left: left + 120, right: left + width - 10, top: 20, bottom: 250};
    const step = roundStep(top, 5);
    const axisTop = Math.max(step, Math.ceil(top / step - 1e-9) * step);
    frame.x = (period) => frame.left + (frame.right - frame.left) * period / Math.max(1, periods);
    frame.y = (value) => frame.bottom - (frame.bottom - frame.top) * value / axisTop;
    for (let value = 0; value <= axisTop * (1 + 1e-9); value += step) {
        const y = frame.y(value);
        svg("line", {x1: frame.left, x2: frame.right, y1: y, y2: y, class: "grid"}, picture);
        const label = svg("text", {x: frame.left - 8, y: y + 6, class: "axis-value"}, picture);
        label.textContent = moneyText(value);
    }
    const periodStep = Math.max(1, roundStep(periods, 5));
    for (let period = 0; period <= periods; period += periodStep) {
        const label = svg("text", {x: frame.x(period), y: frame.bottom + 24, class: "axis-period"},
                          picture);
        label.textContent = String(period);
    }
    svg("polyline", {points: [frame.left, frame.top, frame.left, frame.bottom, frame.right,
                              frame.bottom].join(" "), class: "axis"}, picture);
    return frame;
}

// The loan as a picture, as the printed report draws it: the balance falling across the
// periods, beside how each payment divides into interest (hatched) and principal (solid).
function showPicture(outcome) {
    const holder = document.getElementById("report-picture");
    const rows = outcome.rows;
    const periods = rows.length;
    const columns = Math.max(1, Math.min(periods, 300));
    const periodAt = (column) => Math.min(periods - 1, Math.floor((column + 0.5) * periods / columns));
    const shown = (row, column) => Math.max(0, Number(row[column]) || 0);
    const picture = svg("svg", {viewBox: "0 0 1000 330", role: "img",
                                "aria-label": translate("TFormMain", "Repayment schedule")});
    const defs = svg("defs", {}, picture);
    const hatch = svg("pattern", {id: "interest-hatch", width: 8, height: 8,
                                  patternUnits: "userSpaceOnUse"}, defs);
    svg("rect", {width: 8, height: 8, class: "hatch-ground"}, hatch);
    svg("path", {d: "M0 8 L8 0 M-2 2 L2 -2 M6 10 L10 6", class: "hatch-line"}, hatch);

    let balanceTop = shown([outcome.amountValue], 0);
    for (const row of rows) balanceTop = Math.max(balanceTop, shown(row, 6));
    // Laid out right to left, the two panels and the legend change places; time runs to the
    // right in both.
    const mirrored = isRightToLeft();
    const balance = panel(picture, mirrored ? 500 : 0, 500, balanceTop, periods);
    const line = [balance.x(0) + "," + balance.y(shown([outcome.amountValue], 0))];
    for (let column = 0; column < columns; ++column) {
        const period = periodAt(column);
        line.push(balance.x(period + 1) + "," + balance.y(shown(rows[period], 6)));
    }
    svg("polyline", {points: line.join(" "), class: "balance"}, picture);

    let paymentTop = 0;
    for (const row of rows) paymentTop = Math.max(paymentTop, shown(row, 4) + shown(row, 5));
    const split = panel(picture, mirrored ? 0 : 500, 500, paymentTop, periods);
    const interest = [], whole = [];
    for (let column = 0; column < columns; ++column) {
        const row = rows[periodAt(column)];
        const left = split.left + (split.right - split.left) * column / columns;
        const right = split.left + (split.right - split.left) * (column + 1) / columns;
        const i = split.y(shown(row, 4));
        const w = split.y(shown(row, 4) + shown(row, 5));
        interest.push(left + "," + i, right + "," + i);
        whole.push(left + "," + w, right + "," + w);
    }
    svg("polygon", {points: whole.concat(interest.slice().reverse()).join(" "), class: "principal"},
        picture);
    svg("polygon", {points: interest.concat([split.right + "," + split.bottom,
                                             split.left + "," + split.bottom]).join(" "),
                    class: "interest"}, picture);

    const legend = [["balance-key", translate("PrintCommand", "Remaining balance")],
                    ["interest", translate("PrintCommand", "Interest")],
                    ["principal", translate("PrintCommand", "Principal")]];
    if (mirrored) legend.reverse();
    legend.forEach(([kind, words], index) => {
        const x = 200 + index * 250;
        svg("rect", {x, y: 298, width: 28, height: 18, class: kind}, picture);
        const label = svg("text", {x: x + 36, y: 313, class: "legend"}, picture);
        label.textContent = words;
    });
    holder.replaceChildren(picture);
}

// ---- Copy ---------------------------------------------------------------------------------

function headers() {
    return [...document.querySelectorAll("#schedule thead th")].map((cell) => cell.textContent);
}

// The schedule as tab-separated lines, the header line first: what text editors take.
function tabSeparatedText(rows) {
    const lines = [headers().join("\t")];
    for (const row of rows) lines.push(row.slice(0, 4).join("\t"));
    return lines.join("\n") + "\n";
}

function escapeHtml(text) {
    return text.replace(/[<>&"]/g, (c) => ({"<": "&lt;", ">": "&gt;", "&": "&amp;", '"': "&quot;"})[c]);
}

// The same as an HTML table whose cells carry their numbers as spreadsheets read them
// (LibreOffice's sdval with sdnum, Excel's x:num): as the window's copy writes it.
function htmlTable(rows) {
    const cell = (number, format, text) => number === ""
        ? "<td>" + escapeHtml(text) + "</td>"
        : '<td sdval="' + number + '" sdnum="' + format + '" x:num="' + number + '">' +
          escapeHtml(text) + "</td>";
    let html = '<html xmlns:x="urn:schemas-microsoft-com:office:excel"><head>' +
        '<meta http-equiv="Content-Type" content="text/html; charset=utf-8" /></head>' +
        "<body><table>\n<tr>" + headers().map((text) => "<th>" + escapeHtml(text) + "</th>").join("") +
        "</tr>\n";
    for (const row of rows) {
        html += "<tr>" + cell(row[0], "1033;0;0", row[0]) +
            cell(row[4], "1033;0;#,##0.00", row[1]) + cell(row[5], "1033;0;#,##0.00", row[2]) +
            cell(row[6], "1033;0;#,##0.00", row[3]) + "</tr>\n";
    }
    return html + "</table></body></html>\n";
}

function copyClick() {
    if (!schedule) return;
    const text = tabSeparatedText(schedule.rows);
    const html = htmlTable(schedule.rows);
    // The copy event takes both forms as they are; the asynchronous clipboard where it does not.
    let written = false;
    const onCopy = (event) => {
        event.clipboardData.setData("text/plain", text);
        event.clipboardData.setData("text/html", html);
        event.preventDefault();
        written = true;
    };
    document.addEventListener("copy", onCopy);
    try {
        document.execCommand("copy");
    } finally {
        document.removeEventListener("copy", onCopy);
    }
    if (!written && navigator.clipboard && window.ClipboardItem) {
        navigator.clipboard.write([new ClipboardItem({
            "text/plain": new Blob([text], {type: "text/plain"}),
            "text/html": new Blob([html], {type: "text/html"}),
        })]).catch(() => {});
    }
}

// ---- Start --------------------------------------------------------------------------------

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
    document.getElementById("message").addEventListener("close", messageClosed);
    window.addEventListener("beforeprint", drawPicture);
    const loaded = [
        language ? fetchJson("translations/" + language + ".json") : Promise.resolve({}),
        globalThis.loadCalculation ? globalThis.loadCalculation() : Promise.reject(new Error("no loader")),
    ];
    // Read from Intl while the calculation compiles.
    money = moneySettings(preferred[0], CURRENCIES);
    Promise.allSettled(loaded).then(([texts, module]) => {
        catalog = texts.status === "fulfilled" ? texts.value : {};
        applyTexts(texts.status === "fulfilled" ? language : "");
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
