// Once loaded, the page works with its server gone: its service worker keeps every file. And
// while it loads, no request leaves its origin.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, ready, calculate, shown, expected } from './lib/harness.js';

let site;
after(async () => { await site?.stop(); });

test('the page works offline after its server stops', async () => {
    site = await withSite();
    const origin = new URL(site.url).origin;
    const elsewhere = [];
    const watch = (page) => page.on('request', (request) => {
        const url = request.url();
        if (!url.startsWith(`${origin}/`) && !url.startsWith('data:') && !url.startsWith('blob:')) elsewhere.push(url);
    });
    const page = await open(site.browser, site.url);
    watch(page);
    // The worker has kept every file once it is active; it then takes the page over.
    await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated');
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0,
                 'nothing kept in storage');

    await site.server.stop();
    // The server is gone: a request for the page's address fails outside the worker.
    await assert.rejects(fetch(site.url), 'the server no longer answers');

    await page.reload();
    await ready(page);
    const inputs = { amount: '20000', length: '5', interest: '4', periodicity: 2 };
    await calculate(page, inputs);
    const want = expected(inputs);
    const got = await shown(page);
    assert.deepEqual(got.rows, want.rows, 'the schedule, calculated offline');
    assert.deepEqual(got.totals, want.summary);

    // A new tab on the address, with no server, comes from the worker too.
    const again = await open(site.browser, site.url);
    watch(again);
    await calculate(again, inputs);
    assert.deepEqual((await shown(again)).rows, want.rows, 'a new tab, offline');
    assert.deepEqual([...page.errors, ...again.errors], [], 'no script error');
    assert.deepEqual(elsewhere, [], 'no request left the origin');
    assert.equal(await again.evaluate(() => document.cookie), '', 'no cookie');
});
