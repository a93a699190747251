// Copy: the schedule on the clipboard in the window's two forms, tab-separated text with the
// header line and an HTML table whose cells carry their numbers.
"use strict";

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
