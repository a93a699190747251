// What every page test shares: the built site served on 127.0.0.1, Debian's Chromium, Firefox or
// WebKit (WebKitGTK's MiniBrowser, lib/webkit.js) started for one test file, the page opened and
// waited for, a Calculate done as a user does it, and the calculation's own texts to compare with.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from './webkit.js';
import { serve as serveFolder } from './server.js';
import { chromiumArgs } from './chromium_args.js';

export { chromiumArgs };

export const SITE = process.env.CORVANTIS_WEB_SITE;
export const BROWSER = process.env.CORVANTIS_WEB_BROWSER || 'chromium';
const SCHEDULE_TEXTS = process.env.CORVANTIS_SCHEDULE_TEXTS;
if (!SITE || !existsSync(join(SITE, 'index.html'))) {
    throw new Error(`CORVANTIS_WEB_SITE='${SITE ?? ''}' holds no built site (index.html)`);
}
if (!SCHEDULE_TEXTS || !existsSync(SCHEDULE_TEXTS)) {
    throw new Error(`CORVANTIS_SCHEDULE_TEXTS='${SCHEDULE_TEXTS ?? ''}' is not the built schedule_texts`);
}
if (!['chromium', 'firefox', 'webkit'].includes(BROWSER)) {
    throw new Error(`CORVANTIS_WEB_BROWSER='${BROWSER}': chromium, firefox or webkit`);
}

// Every wait is for a condition; this is only where a wait gives up and fails.
export const LIMIT = 60_000;

// serve(DIR): DIR, the built site unless named, on the loopback (server.js). Returns { url, stop() }.
export function serve(dir = SITE) {
    return serveFolder(dir);
}

// launch({ lang, args, firefoxPrefs }): the browser of this run, in the language LANG, with a
// profile of its own that goes when it closes; ARGS are Chromium's further flags, FIREFOXPREFS
// Firefox's further preferences. WebKit takes its language from the locale (LANG=de_DE.UTF-8
// for de-DE; a locale's own name, "C.UTF-8", as it is). Returns { browser, close() }.
export async function launch({ lang = 'en-US', args = [], firefoxPrefs = {} } = {}) {
    if (BROWSER === 'webkit') return launchWebKit({ lang });
    const userDataDir = mkdtempSync(join(tmpdir(), `corvantis-${BROWSER}-`));
    let browser;
    if (BROWSER === 'firefox') {
        browser = await puppeteer.launch({
            browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
            userDataDir,
            extraPrefsFirefox: {
                ...firefoxPrefs,
                'intl.accept_languages': lang,
                'intl.locale.requested': lang,
                // Every request but the loopback's goes to a proxy that is not there.
                'network.proxy.type': 1,
                'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': 9,
                'network.proxy.ssl': '127.0.0.1', 'network.proxy.ssl_port': 9,
                'network.proxy.no_proxies_on': '127.0.0.1',
                'network.proxy.allow_hijacking_localhost': false,
            },
        });
    } else {
        browser = await puppeteer.launch({
            executablePath: '/usr/bin/chromium', headless: true, userDataDir,
            args: [...chromiumArgs({ lang, userDataDir }), ...args],
        });
    }
    return {
        browser,
        close: async () => {
            await browser.close();
            rmSync(userDataDir, { recursive: true, force: true });
        },
    };
}

// open(BROWSER, URL): a new tab on URL, once the page takes input.
export async function open(browser, url, { viewport = { width: 1280, height: 1024 } } = {}) {
    const page = await browser.newPage();
    page.setDefaultTimeout(LIMIT);
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.errors = errors;
    if (viewport) await page.setViewport(viewport);
    await page.goto(url);
    await ready(page);
    return page;
}

export async function ready(page) {
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

async function calculations(page) {
    return page.evaluate(() => Number(document.documentElement.dataset.calculations || 0));
}

// fill(PAGE, INPUTS): types each field's new text over its old one, as a user does, and picks
// the periodicity by its position in the list.
export async function fill(page, { amount, length, interest, periodicity }) {
    for (const [id, text] of [['amount', amount], ['length', length], ['interest', interest]]) {
        if (text === undefined) continue;
        await page.$eval(`#${id}`, (field) => { field.focus(); field.select(); });
        await page.keyboard.press('Backspace');
        if (text !== '') await page.keyboard.type(String(text));
    }
    if (periodicity !== undefined) {
        await page.$eval('#periodicity', (list, index) => {
            list.selectedIndex = index;
            list.dispatchEvent(new Event('input', { bubbles: true }));
            list.dispatchEvent(new Event('change', { bubbles: true }));
        }, periodicity);
    }
}

// calculate(PAGE, INPUTS?): fills the form, presses Calculate, and waits until that Calculate
// has completed: its message shown, or its result shown and announced (the live region is told
// a frame after the rows, and emptied at each Calculate until then).
export async function calculate(page, inputs = {}, press = () => page.click('#calculate')) {
    await fill(page, inputs);
    const before = await calculations(page);
    await press();
    await page.waitForFunction(
        (count) => Number(document.documentElement.dataset.calculations || 0) > count &&
            (document.getElementById('message').open ||
             document.getElementById('announcement').textContent !== ''), {}, before);
}

// What the page shows: the rows' cells, the four totals, the announcement, the message.
export async function shown(page) {
    return page.evaluate(() => {
        const text = (id) => document.getElementById(id).textContent.trim();
        const bodies = document.querySelectorAll('#schedule tbody');
        return {
            bodies: bodies.length,
            rows: [...document.querySelectorAll('#schedule tbody tr')]
                .map((row) => [...row.cells].map((cell) => cell.textContent.trim())),
            totals: ['total-interest', 'total-principal', 'total-periods', 'payment'].map(text),
            announcement: text('announcement'),
            message: document.getElementById('message').open ? text('message-text') : null,
        };
    });
}

// expected(INPUTS, SETTINGS?): the calculation's own outcome, from the C++ library itself
// (schedule_texts), for the texts typed and the money settings (United States dollars by
// default): { kind: 'computed', summary, figures, rows, values } or { kind: 'rejected', field,
// message } or { kind: 'failed', message }.
export function expected({ amount, length, interest, periodicity }, settings = []) {
    const out = execFileSync(SCHEDULE_TEXTS,
                             [amount, length, interest, String(periodicity), ...settings.map(String)],
                             { encoding: 'utf8', maxBuffer: 64 << 20 });
    const lines = out.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
    const [kind, ...rest] = lines[0];
    if (kind === 'rejected') return { kind, field: rest[0], message: rest[1] };
    if (kind === 'failed') return { kind, message: rest[0] };
    const rows = lines.slice(3);
    return {
        kind, summary: lines[1], figures: lines[2],
        rows: rows.map((row) => row.slice(0, 4)), values: rows.map((row) => row.slice(4)),
    };
}

// The starting values as the page opens with them.
export const STARTING = { amount: '150000', length: '10', interest: '7', periodicity: 0 };

// withSite(): the server and browser a test file shares, stopped after it.
export async function withSite(options = {}) {
    const server = await serve(options.site);
    const { browser, close } = await launch(options);
    return {
        server, browser, url: server.url,
        stop: async () => { await close(); await server.stop(); },
    };
}
