// The page's size and speed in headless Chromium, printed (nothing here passes or fails):
// - the size: every file the page loads, its own requests and what its service worker keeps,
//   each compressed with gzip -9, added up;
// - the ready ratio: from navigation to the starting values' 520 rows painted, with Calculate
//   pressed as soon as the page answers, over the time the same form takes to load with no
//   script and those 520 rows already in its HTML;
// - the largest-schedule ratio: from Calculate to the 5,200 rows of 100 years weekly painted,
//   over the time the same page takes to put the same 5,200 ready-made rows in.
// Painted means two animation frames after the change. Run by bench/web/run SITE; each time
// is the median of several runs.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve, launch, open, calculate, fill, expected, SITE, STARTING } from '../../tests/web/lib/harness.js';

const RUNS = Number(process.env.CORVANTIS_BENCH_RUNS || 9);
const LARGEST = { amount: '150000', length: '100', interest: '7', periodicity: 0 };

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (time) => `${time.toFixed(1)} ms`;


function gzipped(file) {
    return execFileSync('gzip', ['-9', '-c', file], { maxBuffer: 64 << 20 }).length;
}

// The files of SITE that the page asks for (URLS, its own and its worker's), each gzipped.
function sizes(site, urls, origin) {
    const files = new Map();
    for (const url of urls) {
        let path = decodeURIComponent(new URL(url).pathname);
        if (!url.startsWith(origin)) continue;
        if (path.endsWith('/')) path += 'index.html';
        const file = join(site, path);
        try {
            if (statSync(file).isFile()) files.set(path, { raw: statSync(file).size, gzip: gzipped(file) });
        } catch {
            // A request with no file behind it (a redirect, an error) weighs nothing here.
        }
    }
    return files;
}

async function measureSize(browser, url) {
    const origin = new URL(url).origin;
    const requested = new Set();
    const page = await browser.newPage();
    page.on('request', (request) => requested.add(request.url()));
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await calculate(page);
    // What the service worker keeps, which it fetched itself.
    await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated');
    const kept = await page.evaluate(async () => {
        const urls = [];
        for (const name of await caches.keys()) {
            for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
        }
        return urls;
    });
    await page.close();
    const ownFiles = sizes(SITE, requested, origin);
    const allFiles = sizes(SITE, [...requested, ...kept], origin);
    const total = (files) => [...files.values()].reduce((sum, file) => sum + file.gzip, 0);
    return { ownFiles, allFiles, own: total(ownFiles), all: total(allFiles) };
}

// The form with no script and the 520 rows and totals already in its HTML, beside the site's
// own files (its style, its icon), in a copy of the site.
function staticComparison(site) {
    const folder = mkdtempSync(join(tmpdir(), 'corvantis-bench-site-'));
    cpSync(site, folder, { recursive: true });
    const want = expected(STARTING);
    const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const rows = want.rows.map((row) => `<tr>${row.map((cell) => `<td>${escape(cell)}</td>`).join('')}</tr>`).join('\n');
    let html = readFileSync(join(site, 'index.html'), 'utf8')
        .replace(/<script\b[^>]*>\s*<\/script>\s*/g, '')
        .replace(/<tbody>\s*<\/tbody>/, `<tbody>\n${rows}\n</tbody>`);
    ['total-interest', 'total-principal', 'total-periods', 'payment'].forEach((id, index) => {
        html = html.replace(new RegExp(`(<p id="${id}"[^>]*>)(</p>)`), `$1${escape(want.summary[index])}$2`);
    });
    if (!html.includes(want.rows[519][3])) throw new Error('the comparison page has no rows: its tbody was not found');
    writeFileSync(join(folder, 'static.html'), html);
    return folder;
}

// From navigation to ROWS rows on the page and painted, in the page's own clock (from its
// navigation's start); with PRESS, Calculate is pressed the moment the page says it is ready.
async function loadTime(browser, url, rows, press) {
    const context = await browser.createBrowserContext();  // nothing cached, no worker yet
    const page = await context.newPage();
    await page.evaluateOnNewDocument((count, pressWhenReady) => {
        let pressed = false;
        const watch = new MutationObserver(() => {
            // No document element yet when this runs first.
            if (pressWhenReady && !pressed && document.documentElement?.dataset.ready === 'true') {
                pressed = true;
                document.getElementById('calculate').click();
            }
            if (document.querySelectorAll('#schedule tbody tr').length >= count) {
                watch.disconnect();
                // Painted: two animation frames after the change.
                requestAnimationFrame(() => requestAnimationFrame(() => { window.benchDone = performance.now(); }));
            }
        });
        watch.observe(document, { childList: true, subtree: true, attributes: true });
    }, rows, press);
    await page.goto(url);
    const done = await page.waitForFunction(() => window.benchDone, { polling: 'raf' });
    const time = await done.jsonValue();
    await context.close();
    return time;
}

async function readyRatio(browser, siteUrl, staticUrl) {
    const page = [];
    const form = [];
    await loadTime(browser, siteUrl, 520, true);  // a first run of each, not counted
    await loadTime(browser, staticUrl, 520, false);
    for (let run = 0; run < RUNS; run++) {
        page.push(await loadTime(browser, siteUrl, 520, true));
        form.push(await loadTime(browser, staticUrl, 520, false));
    }
    return { page: median(page), form: median(form) };
}

// Each timing starts with the last one's rows collected (Chromium's gc(), from --expose-gc),
// so that neither pays for the other's garbage.
function collectGarbage(page) {
    return page.evaluate(() => window.gc());
}

async function largestRatio(browser, url) {
    const page = await open(browser, url);
    const rows = expected(LARGEST).rows;
    const calculateTimes = [];
    const insertTimes = [];
    for (let run = 0; run <= RUNS; run++) {
        await calculate(page, STARTING);
        await fill(page, LARGEST);
        // Calculate pressed, until its 5,200 rows are painted.
        await collectGarbage(page);
        const calculated = await page.evaluate(async () => {
            const start = performance.now();
            document.getElementById('calculate').click();
            await new Promise((done) => {
                const enough = () => document.querySelectorAll('#schedule tbody tr').length >= 5200;
                if (enough()) return done();
                const watch = new MutationObserver(() => { if (enough()) { watch.disconnect(); done(); } });
                watch.observe(document.getElementById('schedule'), { childList: true, subtree: true });
            });
            await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
            return performance.now() - start;
        });
        await calculate(page, STARTING);
        // The same page putting the same rows in, made ready: one new tbody, built apart and
        // swapped in.
        await collectGarbage(page);
        const inserted = await page.evaluate(async (ready) => {
            const start = performance.now();
            const body = document.createElement('tbody');
            for (const cells of ready) {
                const row = document.createElement('tr');
                for (const text of cells) {
                    const cell = document.createElement('td');
                    cell.textContent = text;
                    row.append(cell);
                }
                body.append(row);
            }
            document.querySelector('#schedule tbody').replaceWith(body);
            await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
            return performance.now() - start;
        }, rows);
        if (run > 0) {  // the first of each is not counted
            calculateTimes.push(calculated);
            insertTimes.push(inserted);
        }
    }
    await page.close();
    return { calculate: median(calculateTimes), insert: median(insertTimes) };
}

const server = await serve(SITE);
const comparison = staticComparison(SITE);
const staticServer = await serve(comparison);
const { browser, close } = await launch({ args: ['--js-flags=--expose-gc'] });
try {
    const size = await measureSize(browser, server.url);
    console.log('Files the page loads (gzip -9):');
    for (const [path, file] of size.allFiles) {
        console.log(`  ${path.padEnd(40)} ${kb(file.raw).padStart(10)} ${kb(file.gzip).padStart(10)}${size.ownFiles.has(path) ? '' : '  (service worker)'}`);
    }
    console.log(`Total compressed, the page's own requests: ${kb(size.own)}`);
    console.log(`Total compressed, with what its service worker keeps: ${kb(size.all)} (goal: 150 KB or less)`);

    const ready = await readyRatio(browser, server.url, `${staticServer.url}static.html`);
    console.log(`Ready: the page to its 520 rows ${ms(ready.page)}, the static form with them ${ms(ready.form)}: ` +
                `ratio ${(ready.page / ready.form).toFixed(2)} (goal: 1.5 or less)`);

    const largest = await largestRatio(browser, server.url);
    console.log(`Largest schedule: Calculate to 5,200 rows painted ${ms(largest.calculate)}, the same rows inserted ready-made ${ms(largest.insert)}: ` +
                `ratio ${(largest.calculate / largest.insert).toFixed(2)} (goal: 1.5 or less)`);
    console.log(`(medians of ${RUNS} runs)`);
} finally {
    await close();
    await server.stop();
    await staticServer.stop();
    rmSync(comparison, { recursive: true, force: true });
}
