// Copy puts the schedule on the clipboard in the window's two forms: tab-separated text with
// the header line, and an HTML table whose cells carry the numbers that spreadsheets read.
// Chromium alone: reading the clipboard back needs its permissions granted, which Firefox
// over WebDriver BiDi does not offer.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, expected, BROWSER } from './lib/harness.js';

const HEADERS = ['Period', 'Interest Paid', 'Principal Paid', 'Remaining Balance'];

let site;
let page;
before(async () => {
    assert.equal(BROWSER, 'chromium', 'the clipboard is read back in Chromium alone');
    site = await withSite();
    await site.browser.defaultBrowserContext().overridePermissions(
        new URL(site.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    page = await open(site.browser, site.url);
});
after(async () => { await site?.stop(); });

// What the clipboard holds, once it holds the schedule's header: its text and its HTML table
// (rows of [text, the spreadsheets' number attributes]).
async function clipboard() {
    await page.bringToFront();
    const handle = await page.waitForFunction(async (header) => {
        const items = await navigator.clipboard.read({ unsanitized: ['text/html'] }).catch(() => []);
        const item = items.find((candidate) => candidate.types.includes('text/plain'));
        if (!item) return false;
        const text = await (await item.getType('text/plain')).text();
        if (!text.startsWith(header)) return false;
        const html = item.types.includes('text/html') ? await (await item.getType('text/html')).text() : '';
        const table = new DOMParser().parseFromString(html, 'text/html');
        const rows = [...table.querySelectorAll('tr')].map((row) => [...row.cells].map((cell) => ({
            text: cell.textContent, header: cell.localName === 'th',
            sdval: cell.getAttribute('sdval'), num: cell.getAttribute('x:num'),
        })));
        return { text, rows };
    }, { polling: 100 }, HEADERS.join('\t'));
    return handle.jsonValue();
}

for (const inputs of [{ amount: '150000', length: '10', interest: '7', periodicity: 2 },
                      { amount: '250000000', length: '2', interest: '5', periodicity: 4 }]) {
    test(`Copy of ${JSON.stringify(inputs)}: the text and the table`, async () => {
        await page.evaluate(() => navigator.clipboard.writeText(''));
        await calculate(page, inputs);
        const want = expected(inputs);
        await page.click('#copy');
        const got = await clipboard();

        const lines = got.text.split(/\r?\n/);
        if (lines.at(-1) === '') lines.pop();
        assert.deepEqual(lines, [HEADERS.join('\t'), ...want.rows.map((row) => row.join('\t'))],
                         'the text: the header line, then each row as shown, tab-separated');

        assert.deepEqual(got.rows[0].map((cell) => [cell.text, cell.header]), HEADERS.map((header) => [header, true]),
                         'the table: the header row');
        assert.equal(got.rows.length, want.rows.length + 1, 'the table: every row');
        want.rows.forEach((row, index) => {
            const cells = got.rows[index + 1];
            assert.deepEqual(cells.map((cell) => cell.text), row, `row ${index + 1}: its texts`);
            const numbers = [row[0], ...want.values[index]];
            assert.deepEqual(cells.map((cell) => [cell.sdval, cell.num]), numbers.map((number) => [number, number]),
                             `row ${index + 1}: the numbers a spreadsheet reads`);
        });
    });
}
