// The schedule's rows in the table (#schedule): one new <tbody>, built apart and swapped in at
// once, so that the browser lays the table out once and a screen reader hears one change.
"use strict";

// A row of four empty cells, each holding one text node: every row of the schedule is a copy.
function emptyScheduleRow() {
    const row = document.createElement("tr");
    for (let column = 0; column < 4; ++column) {
        row.appendChild(document.createElement("td")).appendChild(document.createTextNode(""));
    }
    return row;
}

// Each row a deep copy of the empty row, its texts set as its text nodes' data (plain text,
// never markup): one call into the document makes the row's nine nodes, where making them one
// by one took nine; the first Calculate's 520 rows take about 40 % less time so.
function newScheduleBody(rows) {
    const body = document.createElement("tbody");
    // An object of its own for assistive technology, as ARIA's rowgroup: Firefox then reports
    // the new rows as one addition (and the old ones as one removal), where it reports a bare
    // tbody's each row as an event of its own, 1,040 for 520 rows, a flood that Orca prunes,
    // the live region's announcement with it.
    body.setAttribute("role", "rowgroup");
    const empty = emptyScheduleRow();
    for (const row of rows) {
        const line = empty.cloneNode(true);
        let cell = line.firstChild;
        for (let column = 0; column < 4; ++column, cell = cell.nextSibling) {
            cell.firstChild.data = row[column];
        }
        body.appendChild(line);
    }
    return body;
}

// Shows ROWS, the calculation's rows (period, interest, principal, balance as texts first).
function showSchedule(rows) {
    const table = document.getElementById("schedule");
    table.tBodies[0].replaceWith(newScheduleBody(rows));
}
