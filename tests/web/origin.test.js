// No request leaves the page's origin: not the page's own, and not its service worker's, which
// the automation does not see and Chromium's network log does. Chromium alone, for that log.
// A request counts as the page's when the page's origin made it; the browser's own background
// requests name no origin (and the test browser resolves no host but the loopback anyway).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { withSite, open, calculate, BROWSER } from './lib/harness.js';

const work = mkdtempSync(join(tmpdir(), 'corvantis-net-log-'));
after(() => rmSync(work, { recursive: true, force: true }));

test("every request of the page and its worker goes to the page's origin", async () => {
    assert.equal(BROWSER, 'chromium', "the network log is Chromium's");
    const file = join(work, 'net-log.json');
    const site = await withSite({ args: [`--log-net-log=${file}`] });
    const origin = new URL(site.url).origin;
    try {
        const page = await open(site.browser, site.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated');
        await calculate(page);
        await calculate(page, { amount: 'abc' });
    } finally {
        await site.stop();  // the log is complete once the browser has closed
    }
    const log = JSON.parse(readFileSync(file, 'utf8'));
    const start = log.constants.logEventTypes.URL_REQUEST_START_JOB;
    const requests = log.events.filter((event) => event.type === start).map((event) => event.params)
        .filter((request) => request?.url)
        .filter((request) => request.initiator === origin);
    const urls = requests.map((request) => request.url);
    assert.ok(urls.some((url) => url.endsWith('/service_worker.js')) &&
              urls.some((url) => url.includes('/translations/')),
              `the log holds the worker and what it keeps: ${urls.join(' ')}`);
    assert.deepEqual(urls.filter((url) => !url.startsWith(`${origin}/`)), [], 'nothing elsewhere');
});
