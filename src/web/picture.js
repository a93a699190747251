// The picture of the loan (#picture), on the screen after each Calculate with a result and in
// the printed report, drawn by the page's own code in SVG from the schedule it shows: the
// balance falling across the periods, and beside it (under it on a narrow screen) how each
// payment divides into interest (hatched) and principal (solid), so that grey keeps them apart.
// The legend is the page's own text (index.html), which wraps as any text does; each panel's
// text alternative says what it shows with the schedule's own figures.
"use strict";

const SVG = "http://www.w3.org/2000/svg";
// A panel's drawing units: about a CSS pixel each where it is widest (two side by side in the
// page's column), so that its 16-unit figures stay legible at 360 px and at 400 % zoom.
const PANEL = {width: 360, height: 250, top: 14, bottom: 210, right: 342, font: 16};
// A picture's columns at most: more would be finer than a pixel.
const MOST_COLUMNS = 300;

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

// A panel named LABEL (its text alternative) with its axes: money from 0 to TOP up the side,
// in the calculation's money format, and periods 0 to PERIODS along the foot.
function panel(label, top, periods) {
    const picture = svg("svg", {viewBox: "0 0 " + PANEL.width + " " + PANEL.height, role: "img",
                                "aria-label": label});
    const step = roundStep(top, 5);
    const axisTop = Math.max(step, Math.ceil(top / step - 1e-9) * step);
    const values = [];
    for (let value = 0; value <= axisTop * (1 + 1e-9); value += step) values.push(value);
    const texts = values.map((value) => moneyText(value));
    // Room for the longest figure at the side (a figure is about 0.6 of its height wide).
    const longest = Math.max.apply(null, texts.map((text) => text.length));
    const frame = {left: Math.min(200, 12 + Math.ceil(longest * PANEL.font * 0.6)),
                   right: PANEL.right, top: PANEL.top, bottom: PANEL.bottom};
    frame.x = (period) => frame.left + (frame.right - frame.left) * period / Math.max(1, periods);
    frame.y = (value) => frame.bottom - (frame.bottom - frame.top) * value / axisTop;
    values.forEach((value, index) => {
        const y = frame.y(value);
        svg("line", {x1: frame.left, x2: frame.right, y1: y, y2: y, class: "grid"}, picture);
        const figure = svg("text", {x: frame.left - 6, y: y + 6, class: "axis-value"}, picture);
        figure.textContent = texts[index];
    });
    const periodStep = Math.max(1, roundStep(periods, 4));
    for (let period = 0; period <= periods; period += periodStep) {
        const figure = svg("text", {x: frame.x(period), y: frame.bottom + 22, class: "axis-period"},
                           picture);
        figure.textContent = String(period);
    }
    svg("polyline", {points: [frame.left, frame.top, frame.left, frame.bottom, frame.right,
                              frame.bottom].join(" "), class: "axis"}, picture);
    frame.picture = picture;
    return frame;
}

// The words of the two panels' text alternatives, with the schedule's own texts.
function pictureTexts(outcome) {
    const rows = outcome.rows;
    const first = rows[0];
    const last = rows[rows.length - 1];
    return {
        //: The picture's first panel, as a screen reader says it: %1 the loan's amount, %2 the
        //: balance after the last period (zero), %3 the number of the last period.
        balance: arg(qsTranslate("corvantis",
                                 "The remaining balance falls from %1 at the start to %2 after period %3."),
                     [outcome.amount, last[3], last[0]]),
        //: The picture's second panel, as a screen reader says it: %1 and %2 the first payment's
        //: interest and principal, %3 and %4 the last payment's.
        split: arg(qsTranslate("corvantis",
                               "Each payment divided into interest and principal: the first is %1 interest and %2 principal, the last is %3 interest and %4 principal."),
                   [first[1], first[2], last[1], last[2]]),
    };
}

// The loan's two panels for OUTCOME, in place of the last ones: the balance falling across the
// periods; how each payment divides into interest (below) and principal.
function showPicture(outcome) {
    const rows = outcome.rows;
    const periods = rows.length;
    const columns = Math.max(1, Math.min(periods, MOST_COLUMNS));
    const periodAt = (column) => Math.min(periods - 1, Math.floor((column + 0.5) * periods / columns));
    const shown = (row, column) => Math.max(0, Number(row[column]) || 0);
    const texts = pictureTexts(outcome);

    const amount = shown([outcome.amountValue], 0);
    let balanceTop = amount;
    for (const row of rows) balanceTop = Math.max(balanceTop, shown(row, 6));
    const balance = panel(texts.balance, balanceTop, periods);
    const line = [balance.x(0) + "," + balance.y(amount)];
    for (let column = 0; column < columns; ++column) {
        const period = column === columns - 1 ? periods - 1 : periodAt(column);
        line.push(balance.x(period + 1) + "," + balance.y(shown(rows[period], 6)));
    }
    svg("polyline", {points: line.join(" "), class: "balance"}, balance.picture);

    let paymentTop = 0;
    for (const row of rows) paymentTop = Math.max(paymentTop, shown(row, 4) + shown(row, 5));
    const split = panel(texts.split, paymentTop, periods);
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
        split.picture);
    svg("polygon", {points: interest.concat([split.right + "," + split.bottom,
                                             split.left + "," + split.bottom]).join(" "),
                    class: "interest"}, split.picture);

    document.getElementById("picture-panels").replaceChildren(balance.picture, split.picture);
    const figure = document.getElementById("picture");
    figure.hidden = false;
    delete figure.dataset.withdrawn;
}

// After a Calculate without a result: nothing of the last one is left on the screen to be read
// (a print still shows the last schedule, with its picture).
function withdrawPicture() {
    document.getElementById("picture").dataset.withdrawn = "true";
}
