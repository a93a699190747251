// The picture of the loan, as the printed report draws it (SVG, the page's own code): the
// balance falling across the periods, beside how each payment divides into interest (hatched)
// and principal (solid), with its legend.
"use strict";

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

// The picture is printed alone: drawn once the rows are on the screen, or when a print begins
// before then.
let pictured = null;  // the outcome the picture shows

function drawPicture() {
    if (!schedule || pictured === schedule) return;
    showPicture(schedule);
    pictured = schedule;
}
