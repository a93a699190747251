// The polite live region (#announcement): what a screen reader says after each Calculate, as
// the window's announcement does. The rest of the page calls announce() and
// clearAnnouncement() alone.
//
// Every Calculate with a result is heard, the same result again too, and after the rows:
// - The region is emptied at once, so that nothing of the last result is left to be read
//   while the new one is on its way (or after a rejection).
// - Its new text comes in a later task, once the browser has laid the new rows out and handed
//   their accessibility events to the screen reader: those events go out in the frame that
//   lays the rows out, so a task queued from that frame's animation callback runs after them.
//   Told in the same task as the rows, the region's change reaches Orca amid the rows' events
//   (Firefox sends one for each row), where Orca drops it as part of a flood.
// - Meanwhile the table is marked busy (aria-busy), as ARIA has a region that is being filled;
//   its end, a state change that Orca takes first, clears Orca's queue of the rows' additions.
// - Every other announcement ends in a no-break space: a region told the text it already has
//   has not changed, and no browser reports it; a reader speaks the space as nothing.
"use strict";

const NO_BREAK_SPACE = "\u00a0";

let announcements = 0;  // each announce() and clearAnnouncement(): a later one supersedes it

// Tells the computed OUTCOME's four totals, in the window's words.
function announce(outcome) {
    const texts = totalTexts(outcome);
    const text = arg(translate("TFormMain", "%1, %2, %3, %4."),
                     [texts["payment"], texts["total-periods"], texts["total-interest"],
                      texts["total-principal"]]);
    const region = document.getElementById("announcement");
    const table = document.getElementById("schedule");
    const announcement = ++announcements;
    region.textContent = "";
    table.setAttribute("aria-busy", "true");
    requestAnimationFrame(() => setTimeout(() => {
        if (announcement !== announcements) return;
        table.removeAttribute("aria-busy");
        region.textContent = announcement % 2 === 0 ? text + NO_BREAK_SPACE : text;
    }, 0));
}

// No result, so nothing of the last one is left for a screen reader to read.
function clearAnnouncement() {
    ++announcements;
    document.getElementById("schedule").removeAttribute("aria-busy");
    document.getElementById("announcement").textContent = "";
}
