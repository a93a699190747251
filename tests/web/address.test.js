// The loan in the page's address: opened with a fragment, the page fills the fields (the amount
// with the language's decimal separator) and calculates at once, or shows the first field at
// fault; after each Calculate with a result the fragment holds the loan, a new loan is a new
// history entry, the same loan none, a rejected Calculate leaves the address; Back and Forward
// show each loan again; a fragment of markup or of 100,000 characters is never markup and
// never a hang.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, shown, expected, STARTING } from './lib/harness.js';
import { catalog } from './lib/catalog.js';

const sites = {};
before(async () => {
    sites.english = await withSite();
    sites.german = await withSite({ lang: 'de-DE' });
});
after(async () => {
    for (const site of Object.values(sites)) await site.stop();
});

const GERMAN_MONEY = ['€', 3, 8, '.', ','];
const fragment = ({ amount, length, interest, periodicity }) =>
    `#amount=${amount}&length=${length}&interest=${interest}&periodicity=${periodicity}`;

async function fields(page) {
    return page.evaluate(() => ({
        amount: document.getElementById('amount').value,
        length: document.getElementById('length').value,
        interest: document.getElementById('interest').value,
        periodicity: document.getElementById('periodicity').selectedIndex,
    }));
}

async function state(page) {
    return page.evaluate(() => ({
        hash: location.hash, entries: history.length,
        calculations: Number(document.documentElement.dataset.calculations),
    }));
}

const focused = (page) => page.evaluate(() => document.activeElement?.id);

// OK on the message; once it has closed, the focus goes to FIELD, the field at fault (if any).
async function closeMessage(page, field) {
    await page.click('#message-ok');
    await page.waitForFunction(() => !document.getElementById('message').open);
    if (field) await page.waitForFunction((id) => document.activeElement?.id === id, {}, field);
}

const CAPTIONS = ['Total Interest: %1', 'Total Principal: %1', 'Total Periods: %1', 'Payment Per Period: %1'];

// The page shows the calculation's own schedule and totals for INPUTS, in MONEY's settings and
// the words of TR (a catalog; English by default).
async function assertSchedule(page, inputs, money = [], tr = (context, source) => source) {
    const want = expected(inputs, money);
    assert.equal(want.kind, 'computed', `the calculation computes ${JSON.stringify(inputs)}`);
    const got = await shown(page);
    assert.equal(got.message, null, 'no message');
    assert.deepEqual(got.rows, want.rows, 'every row as the calculation words it');
    const totals = CAPTIONS.map((caption, index) => tr('TFormMain', caption).replace('%1', want.figures[index]));
    assert.deepEqual(got.totals, totals, 'the four totals');
    // Announced as a Calculate is.
    await page.waitForFunction((payment) => document.getElementById('announcement').textContent.includes(payment),
                               {}, totals[3]);
}

// Fragments as a link may bring them, and what the page then shows: the fields' texts and the
// schedule of those texts, or the message of the first field at fault (in the field order,
// whether its value is of no loan's form or the calculation rejects it), or nothing calculated.
const plain = 'amount=150000.5&length=10&interest=7&periodicity=monthly';
const CASES = [
    { fragment: plain, fields: { amount: '150000.5', length: '10', interest: '7', periodicity: 2 } },
    { fragment: 'length=25', fields: { ...STARTING, length: '25' } },
    { fragment: 'interest=5&colour=blue&periodicity=annually&amount',
      fields: { ...STARTING, amount: '', interest: '5', periodicity: 6 }, rejected: 'amount' },
    { fragment: 'color=blue&periodicity=quarterly', fields: { ...STARTING, periodicity: 4 } },
    { fragment: 'amount=abc&length=x', fields: { ...STARTING, amount: 'abc', length: 'x' }, rejected: 'amount' },
    { fragment: 'amount=1e5&length=0', fields: { ...STARTING, amount: '1e5', length: '0' }, rejected: 'amount' },
    { fragment: 'amount=150000,5', fields: { ...STARTING, amount: '150000,5' }, rejected: 'amount' },
    { fragment: 'length=0&interest=x', fields: { ...STARTING, length: '0', interest: 'x' }, rejected: 'length' },
    { fragment: 'length=10.5', fields: { ...STARTING, length: '10.5' }, rejected: 'length' },
    { fragment: 'interest=999', fields: { ...STARTING, interest: '999' }, rejected: 'interest' },
    { fragment: 'interest=-7', fields: { ...STARTING, interest: '-7' }, rejected: 'interest' },
    { fragment: 'periodicity=daily', fields: STARTING, failed: true },
    { fragment: 'periodicity=Weekly&length=x', fields: { ...STARTING, length: 'x' }, rejected: 'length' },
    // Markup is only ever a field's text.
    { fragment: 'amount=%3Cimg%20src%3Dx%20onerror%3D%22window.hijacked%3D1%22%3E',
      fields: { ...STARTING, amount: '<img src=x onerror="window.hijacked=1">' }, rejected: 'amount' },
    { fragment: '<script>window.hijacked=1</script>', fields: STARTING, calculated: false },
    { fragment: '%3Cb%3Eloan%3C%2Fb%3E=1', fields: STARTING, calculated: false },
    // A value far too long goes into its field cut short; a fragment longer than any loan's is
    // no loan.
    { fragment: `amount=${'9'.repeat(1500)}`, fields: { ...STARTING, amount: '9'.repeat(1000) }, rejected: 'amount' },
    { fragment: `amount=${'9'.repeat(100_000)}`, fields: STARTING, calculated: false },
    { fragment: `length=1&${'x=<b>&'.repeat(20_000)}`, fields: STARTING, calculated: false },
];

const MESSAGES = { amount: 'Loan amount is not valid.', length: 'Loan length is not valid.',
                   interest: 'Annual interest is not valid.' };

for (const c of CASES) {
    test(`opened with #${c.fragment.slice(0, 70)}${c.fragment.length > 70 ? `… (${c.fragment.length})` : ''}`, async () => {
        const page = await open(sites.english.browser, `${sites.english.url}#${c.fragment}`);
        assert.deepEqual(await fields(page), c.fields, 'the fields');
        const got = await shown(page);
        const { calculations } = await state(page);
        const focus = await focused(page);
        if (c.calculated === false) {
            assert.equal(calculations, 0, 'nothing calculated');
            assert.equal(got.rows.length, 0, 'no schedule');
            assert.equal(focus, 'amount', 'the focus in the amount field');
        } else if (c.rejected || c.failed) {
            assert.equal(calculations, 1, 'calculated at once');
            assert.equal(got.message, c.failed ? 'Program Error' : MESSAGES[c.rejected], 'the message');
            assert.equal(got.rows.length, 0, 'no schedule');
            await closeMessage(page, c.rejected);
        } else {
            assert.equal(calculations, 1, 'calculated at once');
            assert.equal(focus, 'amount', 'the focus in the amount field');
            assert.ok(await page.evaluate(() => {
                const field = document.getElementById('amount');
                return field.selectionStart === 0 && field.selectionEnd === field.value.length;
            }), 'its whole text selected, as at load');
            await assertSchedule(page, c.fields);
        }
        assert.equal(await page.evaluate(() => window.hijacked), undefined, 'no markup ran');
        assert.equal(await page.$$eval('body img, body b, body script', (found) => found.length), 0, 'no markup made');
        assert.deepEqual(page.errors, [], 'no script error');
        await page.close();
    });
}

test('a German browser opens an address from an English one', async () => {
    const page = await open(sites.german.browser, `${sites.german.url}#${plain}`);
    const german = { amount: '150000,5', length: '10', interest: '7', periodicity: 2 };
    assert.deepEqual(await fields(page), german, 'the amount with a decimal comma');
    await assertSchedule(page, german, GERMAN_MONEY, catalog('de'));
    // The same loan again: the address keeps its words, in no new entry.
    const before = await state(page);
    await calculate(page);
    assert.deepEqual(await state(page), { ...before, calculations: before.calculations + 1 },
                     'the same address, no new entry');
    assert.equal(before.hash, `#${plain}`);
    await page.close();
});

// Back or Forward (BY) and its Calculate, done.
async function go(page, by) {
    const before = (await state(page)).calculations;
    await page.evaluate((steps) => history.go(steps), by);
    await page.waitForFunction((count) => Number(document.documentElement.dataset.calculations) > count, {}, before);
}

test('each loan an entry of the history: Back and Forward show it again', async () => {
    const page = await open(sites.english.browser, sites.english.url);
    const blank = await state(page);
    assert.equal(blank.hash, '', 'a page opened without a loan');

    // The first loan of a page opened without one takes its place in the history.
    await calculate(page, STARTING);
    const first = await state(page);
    assert.equal(first.hash, fragment({ ...STARTING, periodicity: 'weekly' }));
    assert.equal(first.entries, blank.entries, 'the first loan in place');

    const second = { amount: '2500.25', length: '3', interest: '12', periodicity: 2 };
    await calculate(page, second);
    assert.deepEqual(await state(page), { hash: fragment({ ...second, periodicity: 'monthly' }),
                                          entries: first.entries + 1, calculations: 2 },
                     'a new loan, a new entry');
    await calculate(page);
    assert.equal((await state(page)).entries, first.entries + 1, 'the same loan again, no entry');
    await calculate(page, { ...second, length: '0' });
    assert.equal((await shown(page)).message, MESSAGES.length);
    await closeMessage(page, 'length');
    const afterRejected = await state(page);
    assert.equal(afterRejected.hash, fragment({ ...second, periodicity: 'monthly' }), 'a rejected Calculate leaves the address');
    assert.equal(afterRejected.entries, first.entries + 1, 'and the history');

    // The amount in the address is what the calculation read: 4 decimals, rounded half to even.
    const third = { amount: '0099999.123450', length: '100', interest: '0', periodicity: 6 };
    await calculate(page, third);
    const last = await state(page);
    assert.equal(last.hash, '#amount=99999.1234&length=100&interest=0&periodicity=annually');
    assert.equal(last.entries, first.entries + 2);

    await go(page, -1);
    assert.deepEqual(await fields(page), { ...second, length: '3' }, 'Back: the loan before');
    await assertSchedule(page, second);
    await go(page, -1);
    assert.deepEqual(await fields(page), STARTING, 'Back again: the first loan');
    await assertSchedule(page, STARTING);
    await go(page, 2);
    assert.deepEqual(await fields(page), { ...third, amount: '99999.1234' }, 'Forward twice: the last loan');
    await assertSchedule(page, third);
    const forward = await state(page);
    assert.equal(forward.calculations, last.calculations + 3, 'one Calculate for each step, not two');
    assert.equal(forward.entries, last.entries, 'no entry added by going back and forth');

    // A fragment typed into the address is a loan as one opened is.
    const before = forward.calculations;
    await page.evaluate(() => { location.hash = '#length=2&interest=3'; });
    await page.waitForFunction((count) => Number(document.documentElement.dataset.calculations) > count, {}, before);
    assert.deepEqual(await fields(page), { ...STARTING, length: '2', interest: '3' });
    await assertSchedule(page, { ...STARTING, length: '2', interest: '3' });
    // Its loan, calculated again, is the same loan: its words in the address, in no new entry.
    const typed = await state(page);
    await calculate(page);
    assert.deepEqual(await state(page), { ...typed, hash: '#amount=150000&length=2&interest=3&periodicity=weekly',
                                          calculations: typed.calculations + 1 });
    assert.deepEqual(page.errors, [], 'no script error');
    await page.close();
});
