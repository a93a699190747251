// A browser whose language is no language: the C library's "C" (WebKitGTK under LANG=C.UTF-8,
// Debian's default locale where none is set, says navigator.language is "C"), or a name that is
// no language tag. The page then reads as in en-US: English, and the starting dollars, every
// row as the calculation words it with the window's own money, and never a sum with no symbol;
// the first language decides, so a "C" before German is English too.
// Chromium and Firefox are given the language in the page (navigator.languages before the page's
// script runs); WebKit takes it from the environment, as a user's desktop gives it.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, shown, expected, BROWSER, STARTING } from './lib/harness.js';

const sites = new Map();  // by the locale the browser runs in
after(async () => { for (const site of sites.values()) await site.stop(); });
async function siteIn(locale) {
    if (!sites.has(locale)) sites.set(locale, await withSite(locale ? { lang: locale } : {}));
    return sites.get(locale);
}

// Each browser language, and the locale WebKit is started in to have it.
const CASES = BROWSER === 'webkit'
    ? [{ languages: ['C'], locale: 'C.UTF-8' }]
    : [{ languages: ['C'] }, { languages: ['C', 'de-DE'] }, { languages: ['en_US.UTF-8'] },
       { languages: ['not a language'] }];

for (const { languages, locale } of CASES) {
    test(`the browser's languages ${JSON.stringify(languages)}: English, in dollars`, async () => {
        const site = await siteIn(locale);
        let page;
        if (locale) {
            page = await open(site.browser, site.url);
        } else {
            page = await site.browser.newPage();
            await page.evaluateOnNewDocument((tags) => {
                Object.defineProperty(Navigator.prototype, 'languages', { get: () => tags });
                Object.defineProperty(Navigator.prototype, 'language', { get: () => tags[0] });
            }, languages);
            await page.goto(site.url);
            await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
            page.errors = [];
        }
        assert.deepEqual(await page.evaluate(() => [...navigator.languages]), languages,
                         'the browser gives the page these languages');
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        assert.equal(await page.$eval('#currency-symbol', (symbol) => symbol.textContent.trim()), '$');
        await calculate(page);
        const want = expected(STARTING);
        const got = await shown(page);
        assert.deepEqual(got.rows, want.rows, "every row in the window's dollars");
        assert.deepEqual(got.totals, want.summary);
        assert.match(got.rows[0][1], /^\$/, 'the interest paid has its symbol');
    });
}
