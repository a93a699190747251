// axe-core finds nothing against WCAG 2.1 A and AA on the page: as it opens, with a schedule,
// and with a message open over it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate } from './lib/harness.js';
import { axeViolations } from './lib/axe.js';

let site;
let page;
before(async () => {
    site = await withSite();
    page = await open(site.browser, site.url);
});
after(async () => { await site?.stop(); });

test('before Calculate', async () => {
    assert.deepEqual(await axeViolations(page), []);
});

test('with the schedule', async () => {
    await calculate(page);
    assert.deepEqual(await axeViolations(page), []);
});

test('with a message open', async () => {
    await calculate(page, { amount: 'abc' });
    assert.equal(await page.$eval('#message', (dialog) => dialog.open), true);
    assert.deepEqual(await axeViolations(page), []);
});
