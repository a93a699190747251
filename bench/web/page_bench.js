// The page's size and speed in headless Chromium, printed (nothing here passes or fails):
// - the size: every file the page loads, its own requests and what its service worker keeps,
//   each compressed with gzip -9, added up;
// - the ready ratio: from navigation to the starting values' 520 rows painted, with Calculate
//   pressed as soon as the page answers, over the time the same form takes to load with no
//   script and those 520 rows already in its HTML;
// - the largest-schedule ratio: from Calculate to the 5,200 rows of 100 years weekly painted,
//   over the time a plain DocumentFragment of the same 5,200 ready-made rows takes, built by
//   this script and put into the table of a copy of the page without its script (the page's
//   style, its starting 520 rows in the table, as the page has them before that Calculate);
// - where the time goes: one more run of each, traced (Chromium's timeline, trace.js), broken
//   down into the first paint, the files' arrival, the module scripts, the wasm's compile, the
//   first Calculate, each layout, and the main thread's time by kind.
// Painted, for a load, is when the browser presented the frame that first showed the rows
// (Element Timing); for a Calculate in a page already shown, two animation frames after the
// change. Run by bench/web/run SITE; each time is the median of several runs
// (CORVANTIS_BENCH_RUNS, 9 unless set). With CORVANTIS_BENCH_TRACES=DIR the traced loads are
// kept there, for DevTools' Performance panel.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve, launch, open, calculate, fill, expected, SITE, STARTING } from '../../tests/web/lib/harness.js';
import { traced, loadBreakdown, spanBreakdown, loadLines, kindsLine, layoutsLine } from './trace.js';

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
// own files (its style, its icon), in a copy of the site. What only the script would use goes
// with it: the preloads of the script's own files.
function staticComparison(site) {
    const folder = mkdtempSync(join(tmpdir(), 'corvantis-bench-site-'));
    cpSync(site, folder, { recursive: true });
    const want = expected(STARTING);
    const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const rows = want.rows.map((row) => `<tr>${row.map((cell) => `<td>${escape(cell)}</td>`).join('')}</tr>`).join('\n');
    let html = readFileSync(join(site, 'index.html'), 'utf8')
        .replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/g, '')
        .replace(/<link rel="(preload|modulepreload)"[^>]*>\s*/g, '')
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
// Painted is when the browser presented the frame that first showed the schedule's first row
// (Element Timing's renderTime of its first cell, which Chromium gives in steps of 4 ms). Two
// animation frames after the rows came (FRAMES, also returned) can be well before that when
// the rows are in the page's first frame, as the static form's are: all of that page is still
// to be rastered then, and the form's first contentful paint came up to 25 ms after them.
// The moments are marked (performance.mark) for the trace: bench-ready, bench-rows and
// bench-painted (the two frames). With TRACE, the run is traced and its breakdown returned as
// well.
async function loadTime(browser, url, rows, press, trace = false) {
    const context = await browser.createBrowserContext();  // nothing cached, no worker yet
    const page = await context.newPage();
    await page.evaluateOnNewDocument((count, pressWhenReady) => {
        let pressed = false;
        new PerformanceObserver((list) => {
            const shown = list.getEntries().find((entry) => entry.identifier === 'bench-first-row');
            if (shown) window.benchPresented = shown.renderTime;
        }).observe({ type: 'element', buffered: true });
        const watch = new MutationObserver(() => {
            // No document element yet when this runs first.
            if (pressWhenReady && !pressed && document.documentElement?.dataset.ready === 'true') {
                pressed = true;
                performance.mark('bench-ready');
                document.getElementById('calculate').click();
            }
            // Named before it is painted: the observer runs before the browser's next frame.
            const first = document.querySelector('#schedule tbody td');
            if (first && !first.hasAttribute('elementtiming')) first.setAttribute('elementtiming', 'bench-first-row');
            if (document.querySelectorAll('#schedule tbody tr').length >= count) {
                watch.disconnect();
                performance.mark('bench-rows');
                requestAnimationFrame(() => requestAnimationFrame(() => {
                    window.benchFrames = performance.mark('bench-painted').startTime;
                }));
            }
        });
        watch.observe(document, { childList: true, subtree: true, attributes: true });
    }, rows, press);
    let time;
    let frames;
    let firstPaint;
    let moments;
    const run = async () => {
        await page.goto(url);
        const done = await page.waitForFunction(() => window.benchFrames && window.benchPresented,
                                                { polling: 'raf', timeout: 30_000 })
            .catch(() => { throw new Error(`${url}: its schedule's first row was never reported painted (Element Timing)`); });
        ({ time, frames } = await page.evaluate(() => ({ time: window.benchPresented, frames: window.benchFrames })));
        await done.dispose();
        // The browser's own first paint of the page (Paint Timing), reported once it is shown.
        const paint = await page.waitForFunction(() =>
            performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
        firstPaint = await paint.jsonValue();
        moments = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('mark')
            .filter((mark) => mark.name.startsWith('bench-')).map((mark) => [mark.name.slice(6), mark.startTime])));
        moments.presented = time;
    };
    const events = trace ? await traced(page, run) : (await run(), null);
    await context.close();
    if (events && process.env.CORVANTIS_BENCH_TRACES) {
        // For Chromium's own viewer (DevTools' Performance panel loads it).
        writeFileSync(join(process.env.CORVANTIS_BENCH_TRACES, `${new URL(url).pathname.slice(1) || 'index'}.trace.json`),
                      JSON.stringify({ traceEvents: events }));
    }
    if (!trace) return { time, frames, firstPaint, moments };
    const breakdown = loadBreakdown(events, url);
    breakdown.firstPaint = firstPaint;
    breakdown.presented = time;
    return { time, frames, firstPaint, breakdown };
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
    const times = (runs) => runs.map((run) => run.time);
    const frames = (runs) => median(runs.map((run) => run.frames));
    const paints = (runs) => median(runs.map((run) => run.firstPaint));
    // The median moment of each mark: ready, rows (in the table), the two frames and presented.
    const moments = (runs) => Object.fromEntries(Object.keys(runs[0].moments)
        .map((name) => [name, median(runs.map((run) => run.moments[name]))]));
    return { page: median(times(page)), form: median(times(form)), pageRuns: times(page), formRuns: times(form),
             pageFrames: frames(page), formFrames: frames(form),
             pageFirstPaint: paints(page), formFirstPaint: paints(form),
             pageMoments: moments(page), formMoments: moments(form) };
}

// Each timing starts with the last one's rows collected (Chromium's gc(), from --expose-gc),
// so that neither pays for the other's garbage.
function collectGarbage(page) {
    return page.evaluate(() => window.gc());
}

// The page's Calculate of the largest schedule, from the starting values' schedule: from the
// press to its 5,200 rows painted, marked bench-start and bench-painted.
function timeCalculate(page) {
    return page.evaluate(async () => {
        const start = performance.mark('bench-start').startTime;
        document.getElementById('calculate').click();
        await new Promise((done) => {
            const enough = () => document.querySelectorAll('#schedule tbody tr').length >= 5200;
            if (enough()) return done();
            const watch = new MutationObserver(() => { if (enough()) { watch.disconnect(); done(); } });
            watch.observe(document.getElementById('schedule'), { childList: true, subtree: true });
        });
        await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        return performance.mark('bench-painted').startTime - start;
    });
}

// The copy of the page without its script, its table holding the starting 520 rows (as the
// page's does before its largest Calculate): the 5,200 ready-made rows built into a plain
// DocumentFragment and put into the table, until painted; marked as timeCalculate marks.
async function timeFragment(page, starting, ready) {
    await page.bringToFront();
    await page.evaluate((cells) => {
        const body = document.querySelector('#schedule tbody');
        body.replaceChildren(...cells.map((row) => {
            const line = document.createElement('tr');
            for (const text of row) line.appendChild(document.createElement('td')).textContent = text;
            return line;
        }));
    }, starting);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await collectGarbage(page);
    return page.evaluate(async (rows) => {
        const start = performance.mark('bench-start').startTime;
        const fragment = document.createDocumentFragment();
        for (const cells of rows) {
            const row = document.createElement('tr');
            for (const text of cells) {
                const cell = document.createElement('td');
                cell.textContent = text;
                row.appendChild(cell);
            }
            fragment.appendChild(row);
        }
        document.querySelector('#schedule tbody').replaceChildren(fragment);
        await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        return performance.mark('bench-painted').startTime - start;
    }, ready);
}

// Both timings, alternated, RUNS of each counted after one of each that is not; then one more
// of each, traced.
async function largestRatio(browser, url, staticUrl) {
    const page = await open(browser, url);
    const copy = await plainPage(browser, staticUrl);
    const starting = expected(STARTING).rows.map((row) => row.slice(0, 4));
    const rows = expected(LARGEST).rows.map((row) => row.slice(0, 4));
    const calculateTimes = [];
    const fragmentTimes = [];
    const pageCalculate = async () => {
        await page.bringToFront();  // a tab behind another may be given no frames
        await calculate(page, STARTING);
        await fill(page, LARGEST);
        await collectGarbage(page);
        return timeCalculate(page);
    };
    for (let run = 0; run <= RUNS; run++) {
        const calculated = await pageCalculate();
        const inserted = await timeFragment(copy, starting, rows);
        if (run > 0) {  // the first of each is not counted
            calculateTimes.push(calculated);
            fragmentTimes.push(inserted);
        }
    }
    const calculateEvents = await traced(page, pageCalculate);
    const fragmentEvents = await traced(copy, () => timeFragment(copy, starting, rows));
    const calculateBreakdown = spanBreakdown(calculateEvents, 'bench-start', 'bench-painted');
    const fragmentBreakdown = spanBreakdown(fragmentEvents, 'bench-start', 'bench-painted');
    await page.close();
    await copy.close();
    return { calculate: median(calculateTimes), fragment: median(fragmentTimes),
             calculateRuns: calculateTimes, fragmentRuns: fragmentTimes,
             calculateBreakdown, fragmentBreakdown };
}

// A page with no script never says it is ready: opened and loaded.
async function plainPage(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 1024 });
    await page.goto(url);
    return page;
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

    const staticUrl = `${staticServer.url}static.html`;
    const ready = await readyRatio(browser, server.url, staticUrl);
    const largest = await largestRatio(browser, server.url, staticUrl);
    const pageLoad = await loadTime(browser, server.url, 520, true, true);
    const formLoad = await loadTime(browser, staticUrl, 520, false, true);

    const runs = (times) => times.map((time) => time.toFixed(0)).join(' ');
    console.log(`Ready: the page to its 520 rows painted ${ms(ready.page)}, the static form with them ${ms(ready.form)}: ` +
                `ratio ${(ready.page / ready.form).toFixed(2)} (goal: 1.3 or less)`);
    console.log(`  runs (ms): the page ${runs(ready.pageRuns)}; the form ${runs(ready.formRuns)}`);
    console.log(`  two animation frames after the rows came (a first frame may not be shown yet then): ` +
                `the page ${ms(ready.pageFrames)}, the form ${ms(ready.formFrames)}: ratio ${(ready.pageFrames / ready.formFrames).toFixed(2)}`);
    // The form's load has two modes on a loaded machine: when its stylesheet comes after its first
    // layout (the server was late), it is laid out twice, its 520 rows too, and takes 20 to 30 ms
    // more; the page, whose first layout holds no rows, loses less so. The fastest of each shows
    // the ratio without that.
    const fastest = (times) => Math.min(...times);
    console.log(`  fastest runs: the page ${ms(fastest(ready.pageRuns))}, the form ${ms(fastest(ready.formRuns))}: ` +
                `ratio ${(fastest(ready.pageRuns) / fastest(ready.formRuns)).toFixed(2)}`);
    console.log(`  HTML to first paint (median): the page ${ms(ready.pageFirstPaint)}, the form ${ms(ready.formFirstPaint)}`);
    const momentsLine = (moments) => Object.entries(moments).map(([name, time]) => `${name} ${ms(time)}`).join(', ');
    console.log(`  moments (medians, from navigation): the page ${momentsLine(ready.pageMoments)}; ` +
                `the form ${momentsLine(ready.formMoments)}`);
    console.log(`Largest schedule: Calculate to 5,200 rows painted ${ms(largest.calculate)}, ` +
                `a DocumentFragment of the same rows in the page's copy without script ${ms(largest.fragment)}: ` +
                `ratio ${(largest.calculate / largest.fragment).toFixed(2)} (goal: 1.2 or less)`);
    console.log(`  runs (ms): Calculate ${runs(largest.calculateRuns)}; the fragment ${runs(largest.fragmentRuns)}`);
    console.log(`(medians of ${RUNS} runs)`);

    console.log(`\nWhere the time goes (one traced run of each, ms from navigation; tracing slows each a little):`);
    console.log(`The page, to its 520 rows painted (${ms(pageLoad.time)}):`);
    for (const line of loadLines(pageLoad.breakdown, server.url.replace(/\/$/, ''))) console.log(`  ${line}`);
    console.log(`The static form with its 520 rows, to painted (${ms(formLoad.time)}):`);
    for (const line of loadLines(formLoad.breakdown, staticServer.url.replace(/\/$/, ''))) console.log(`  ${line}`);
    for (const [name, span] of [['The page\'s Calculate of 5,200 rows', largest.calculateBreakdown],
                                ['The DocumentFragment of 5,200 rows', largest.fragmentBreakdown]]) {
        console.log(`${name}, to painted (${ms(span.time)}):`);
        console.log(`  main thread (ms): ${kindsLine(span.kinds)}`);
        console.log(`  layouts: ${layoutsLine(span.layouts)}`);
    }
} finally {
    await close();
    await server.stop();
    await staticServer.stop();
    rmSync(comparison, { recursive: true, force: true });
}
