// The page in the browser's language: German and Hebrew (right to left), with the window's
// catalogs' words and the money of the language's region, the schedule as the calculation
// shapes it with that money.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, shown, expected, STARTING } from './lib/harness.js';
import { catalog, fieldName } from './lib/catalog.js';

// The marks that keep an amount's order in right-to-left text; a reader is given none of them.
const BIDI_CONTROLS = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;
const plain = (text) => text.replace(BIDI_CONTROLS, '');

// Each language with the money its region's currency is written in, as the calculation's
// settings: symbol, positive and negative pattern codes, thousands and decimal separators.
const LANGUAGES = [
    { browser: 'de-DE', catalog: 'de', lang: 'de', dir: 'ltr', money: ['€', 3, 8, '.', ','] },
    { browser: 'he-IL', catalog: 'he', lang: 'he', dir: 'rtl', money: ['₪', 3, 8, ',', '.'] },
];

const sites = [];
after(async () => { for (const site of sites) await site.stop(); });

for (const language of LANGUAGES) {
    test(`the page in ${language.browser}`, async (t) => {
        const site = await withSite({ lang: language.browser });
        sites.push(site);
        const page = await open(site.browser, site.url);
        const tr = catalog(language.catalog);
        const texts = () => page.evaluate(() => {
            const text = (selector) => document.querySelector(selector).textContent.trim();
            const label = (id) => text(`label[for="${id}"]`);
            return {
                lang: document.documentElement.lang,
                dir: document.documentElement.dir,
                labels: ['amount', 'length', 'interest', 'periodicity'].map(label),
                items: [...document.getElementById('periodicity').options].map((item) => item.textContent.trim()),
                buttons: [text('#calculate'), text('#copy')],
                caption: text('#schedule caption'),
                headers: [...document.querySelectorAll('#schedule thead th')].map((header) => header.textContent.trim()),
                symbol: text('#currency-symbol'),
                // Where each field's label stands beside it: before it in the reading direction.
                sides: ['amount', 'length', 'interest', 'periodicity'].map((id) => {
                    const field = document.getElementById(id).getBoundingClientRect();
                    const caption = document.querySelector(`label[for="${id}"]`).getBoundingClientRect();
                    return caption.right <= field.left ? 'left' : caption.left >= field.right ? 'right' : 'above or below';
                }),
            };
        });
        const got = await texts();

        await t.test('language and direction', () => {
            assert.equal(got.lang, language.lang);
            assert.equal(got.dir, language.dir);
            assert.deepEqual(got.sides, Array(4).fill(language.dir === 'rtl' ? 'right' : 'left'),
                             'each label before its field, as the language reads: mirrored right to left');
        });
        await t.test("the controls' names from the catalog", () => {
            assert.deepEqual(got.labels, ['Loan amount: ', 'Loan length:', 'Annual interest:', 'Pay periodicity:']
                .map((caption) => fieldName(tr('TFormMain', caption))));
            assert.deepEqual(got.items, ['Weekly', 'Bi-weekly', 'Monthly', 'Bi-monthy', 'Quarterly',
                                         'Semi-annually', 'Annually'].map((item) => tr('TFormMain', item)));
            assert.deepEqual(got.buttons, [tr('TFormMain', 'Calculate'), tr('ScheduleGrid', 'Copy')]);
            assert.equal(got.caption, tr('TFormMain', 'Repayment schedule'));
            assert.deepEqual(got.headers, ['Period', 'Interest Paid', 'Principal Paid', 'Remaining Balance']
                .map((header) => tr('TFormMain', header)));
            assert.equal(plain(got.symbol), language.money[0]);
        });
        await t.test("the schedule in the region's money", async () => {
            await calculate(page);
            const want = expected(STARTING, language.money);
            const result = await shown(page);
            assert.equal(result.message, null);
            assert.deepEqual(result.rows.map((row) => row.map(plain)), want.rows);
            const captions = ['Total Interest: %1', 'Total Principal: %1', 'Total Periods: %1', 'Payment Per Period: %1'];
            const totals = captions.map((caption, index) => tr('TFormMain', caption).replace('%1', want.figures[index]));
            assert.deepEqual(result.totals.map(plain), totals);
            for (const total of totals) {
                assert.ok(plain(result.announcement).includes(total), `the announcement tells ${total}`);
            }
        });
        await t.test("a message in the catalog's words", async () => {
            const amount = 'abc';
            const want = expected({ ...STARTING, amount }, language.money);
            assert.equal(want.kind, 'rejected');
            await calculate(page, { ...STARTING, amount });
            assert.equal(plain((await shown(page)).message), tr('TFormMain', want.message));
            await page.click('#message-ok');
            await page.waitForFunction(() => !document.getElementById('message').open);
        });
        assert.deepEqual(page.errors, [], 'no script error');
    });
}
