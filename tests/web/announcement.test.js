// The live region after each Calculate, as a screen reader meets it: every result is a change of
// its text, the same result again too (a region told the text it has is no change, and is not
// heard); the text comes after the rows, once the browser has laid them out, the table busy
// until then (told with the rows, it reached Orca amid Firefox's event for every row, and was
// dropped); and a rejected Calculate leaves nothing of the last result, not even one still on
// its way.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, shown, expected, STARTING } from './lib/harness.js';

let site;
let page;
before(async () => {
    site = await withSite();
    page = await open(site.browser, site.url);
});
after(async () => { await site?.stop(); });

const region = () => page.$eval('#announcement', (element) => element.textContent);

test('every Calculate changes the text, the same result again too', async () => {
    const { summary } = expected(STARTING);
    const texts = [];
    for (let time = 0; time < 3; time++) {
        await calculate(page, STARTING);
        texts.push(await region());
    }
    for (const text of texts) {
        for (const total of summary) assert.ok(text.includes(total), `"${text}" tells ${total}`);
    }
    assert.notEqual(texts[1], texts[0], 'the second Calculate is a change');
    assert.notEqual(texts[2], texts[1], 'the third too');
    assert.equal(texts[0].trim(), texts[1].trim(), 'in the same words');
});

test('the region is told after the rows, the table busy until then', async () => {
    const inputs = { amount: '20000', length: '5', interest: '4', periodicity: 2 };
    const want = expected(inputs);
    await calculate(page, STARTING);
    // The Calculate's own task, seen as it ends: the rows are in, the region has nothing yet.
    const during = await page.evaluate((values) => {
        for (const [id, value] of Object.entries(values)) document.getElementById(id).value = value;
        document.getElementById('periodicity').selectedIndex = 2;
        document.getElementById('calculate').click();
        return {
            rows: document.querySelectorAll('#schedule tbody tr').length,
            announcement: document.getElementById('announcement').textContent,
            busy: document.getElementById('schedule').getAttribute('aria-busy'),
        };
    }, { amount: inputs.amount, length: inputs.length, interest: inputs.interest });
    assert.deepEqual(during, { rows: want.rows.length, announcement: '', busy: 'true' });
    await page.waitForFunction(() => document.getElementById('announcement').textContent !== '');
    const got = await shown(page);
    for (const total of want.summary) assert.ok(got.announcement.includes(total), `tells ${total}`);
    assert.equal(await page.$eval('#schedule', (table) => table.getAttribute('aria-busy')), null,
                 'the table is no longer busy');
});

// Two frames and a task later, whatever a Calculate had queued has run.
const settled = () => page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 0)))));

test('a rejected Calculate leaves nothing of the last result, not even one on its way', async () => {
    await calculate(page, STARTING);
    assert.notEqual(await region(), '');
    await calculate(page, { amount: 'abc' });
    assert.equal(await region(), '', 'nothing left after the message');
    await page.click('#message-ok');
    await page.waitForFunction(() => !document.getElementById('message').open);
    // A result, and at once, before it is told, a rejection.
    await page.evaluate(() => {
        const amount = document.getElementById('amount');
        amount.value = '150000';
        document.getElementById('calculate').click();
        amount.value = 'abc';
        document.getElementById('calculate').click();
    });
    await settled();
    assert.equal(await page.$eval('#message', (dialog) => dialog.open), true);
    assert.equal(await region(), '', 'the result superseded is never told');
    assert.equal(await page.$eval('#schedule', (table) => table.getAttribute('aria-busy')), null);
    await page.click('#message-ok');
    assert.deepEqual(page.errors, [], 'no script error');
});
