// The schedule's rows in the table (#schedule): one new <tbody>, built apart and swapped in at
// once, so that the browser lays the table out once and a screen reader hears one change.
"use strict";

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

// Shows ROWS, the calculation's rows (period, interest, principal, balance as texts first).
function showSchedule(rows) {
    const table = document.getElementById("schedule");
    table.tBodies[0].replaceWith(newScheduleBody(rows));
}
