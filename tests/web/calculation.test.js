// The page's answers, compared with the calculation's own: every row's texts and the totals for
// a table of loans, the three messages in their order in a modal dialog with the focus back on
// the rejected field, "Program Error", and texts far too long or too large.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, shown, expected, fill, STARTING } from './lib/harness.js';

let site;
let page;
before(async () => {
    site = await withSite();
    page = await open(site.browser, site.url);
});
after(async () => { await site?.stop(); });

async function assertSchedule(inputs) {
    const want = expected(inputs);
    assert.equal(want.kind, 'computed', `the calculation computes ${JSON.stringify(inputs)}`);
    const got = await shown(page);
    assert.equal(got.message, null, 'no message');
    assert.equal(got.bodies, 1, 'one tbody');
    assert.equal(got.rows.length, want.rows.length, 'one row per period');
    assert.deepEqual(got.rows, want.rows, 'every row as the calculation words it');
    assert.deepEqual(got.totals, want.summary, 'the four totals');
    for (const total of want.summary) {
        assert.ok(got.announcement.includes(total), `the announcement "${got.announcement}" tells ${total}`);
    }
    assert.equal(await page.$eval('#copy', (copy) => copy.disabled), false, 'Copy is enabled');
}

test('the starting values, calculated at once', async () => {
    assert.deepEqual(
        await page.evaluate(() => ['amount', 'length', 'interest'].map((id) => document.getElementById(id).value)
            .concat(document.getElementById('periodicity').selectedIndex)),
        [STARTING.amount, STARTING.length, STARTING.interest, STARTING.periodicity]);
    assert.equal(await page.$eval('#copy', (copy) => copy.disabled), true, 'Copy waits for a schedule');
    await calculate(page);
    await assertSchedule(STARTING);
    assert.deepEqual(page.errors, [], 'no script error');
});

// Each periodicity, no interest, fractions of a cent, the scientific form from 10^8 up, the
// largest schedule.
const cases = [
    ...[1, 2, 3, 4, 5, 6].map((periodicity) => ({ ...STARTING, periodicity })),
    { amount: '100', length: '10', interest: '0', periodicity: 2 },
    { amount: '1234.56', length: '3', interest: '19', periodicity: 2 },
    { amount: '250000000', length: '30', interest: '5', periodicity: 2 },
    { amount: '99999999.99', length: '1', interest: '100', periodicity: 0 },
    { amount: '150000', length: '100', interest: '7', periodicity: 0 },
];
for (const inputs of cases) {
    test(`the schedule of ${JSON.stringify(inputs)}`, async () => {
        await calculate(page, inputs);
        await assertSchedule(inputs);
    });
}

// Rejects INPUTS with FIELD's message in the modal dialog; OK puts the focus on FIELD.
async function assertRejected(inputs, field, message) {
    const want = expected(inputs);
    assert.deepEqual({ kind: want.kind, field: want.field, message: want.message },
                     { kind: 'rejected', field, message }, 'the calculation rejects it');
    await calculate(page, inputs);
    const dialog = await page.$eval('#message', (d) => ({ open: d.open, modal: d.matches(':modal'),
                                                          text: d.querySelector('#message-text').textContent.trim() }));
    assert.deepEqual(dialog, { open: true, modal: true, text: message });
    await page.click('#message-ok');
    await page.waitForFunction(() => !document.getElementById('message').open);
    assert.equal(await page.evaluate(() => document.activeElement?.id), field, 'focus on the rejected field');
}

test('the three messages in their order, each in a modal dialog', async () => {
    const bad = { amount: 'abc', length: 'abc', interest: 'abc', periodicity: 0 };
    await assertRejected(bad, 'amount', 'Loan amount is not valid.');
    await assertRejected({ ...bad, amount: '150000' }, 'length', 'Loan length is not valid.');
    await assertRejected({ ...bad, amount: '150000', length: '10' }, 'interest', 'Annual interest is not valid.');
});

test('a message closes with Escape as with OK', async () => {
    await calculate(page, { ...STARTING, length: '0' });
    assert.equal((await shown(page)).message, 'Loan length is not valid.');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('message').open);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'length');
});

test('a periodicity that is not in the list is a Program Error', async () => {
    assert.equal(expected({ ...STARTING, periodicity: 7 }).message, 'Program Error');
    await fill(page, STARTING);
    await page.$eval('#periodicity', (list) => {
        list.append(new Option('?', '7'));
        list.selectedIndex = 7;
    });
    await calculate(page);
    assert.equal((await shown(page)).message, 'Program Error');
    await page.click('#message-ok');
    await page.waitForFunction(() => !document.getElementById('message').open);
    await page.$eval('#periodicity', (list) => { list.options[7].remove(); list.selectedIndex = 0; });
});

// A paste puts the whole text in at once, as no keyboard does.
async function paste(id, text) {
    await page.$eval(`#${id}`, (field, pasted) => {
        field.focus();
        field.value = pasted;
        field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste', data: pasted }));
    }, text);
}

for (const [what, id, text] of [['a 5,000-digit amount', 'amount', '9'.repeat(5000)],
                                ['an amount of 10^300', 'amount', '1e300'],
                                ['10^300 typed out', 'amount', `1${'0'.repeat(300)}`],
                                ['a 5,000-digit length', 'length', '1'.repeat(5000)],
                                ['a 5,000-character interest', 'interest', '7 '.repeat(2500)]]) {
    test(`${what} gives the message`, async () => {
        await fill(page, STARTING);
        await paste(id, text);
        const want = expected({ ...STARTING, [id]: text });
        assert.equal(want.kind, 'rejected');
        await calculate(page);
        assert.equal((await shown(page)).message, want.message);
        await page.click('#message-ok');
        await page.waitForFunction(() => !document.getElementById('message').open);
        assert.equal(await page.evaluate(() => document.activeElement?.id), want.field);
    });
}

test('Enter in a field calculates, as the form submits', async () => {
    const inputs = { ...STARTING, periodicity: 2 };
    await calculate(page, inputs, () => page.keyboard.press('Enter'));
    await assertSchedule(inputs);
    assert.deepEqual(page.errors, [], 'no script error');
});
