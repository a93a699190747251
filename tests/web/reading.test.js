// The page as the keyboard and a screen reader meet it: the Tab order, a focus that shows at
// every stop, the live region that tells the result, and the schedule put in at once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, shown } from './lib/harness.js';

let site;
let page;
before(async () => {
    site = await withSite();
    page = await open(site.browser, site.url);
});
after(async () => { await site?.stop(); });

// Where Tab goes from the amount, where the page starts: the focused element's id at each
// press, until the focus comes round again (or leaves the page).
async function tabStops() {
    await page.$eval('#amount', (amount) => amount.focus());
    const stops = ['amount'];
    for (let press = 0; press < 20; press++) {
        await page.keyboard.press('Tab');
        const id = await page.evaluate(() => (document.activeElement === document.body ? null : document.activeElement?.id));
        if (!id || stops.includes(id)) break;
        stops.push(id);
    }
    return stops;
}

// How the focus shows on the element ID: its outline and shadow, focused by the keyboard and not.
async function focusStyle(page, id) {
    return page.$eval(`#${id}`, (element) => {
        const style = getComputedStyle(element);
        return {
            visible: element.matches(':focus-visible'),
            outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 1
                ? `${style.outlineStyle} ${style.outlineWidth} ${style.outlineColor}` : '',
            shadow: style.boxShadow === 'none' ? '' : style.boxShadow,
        };
    });
}

const ORDER = ['amount', 'length', 'interest', 'periodicity', 'calculate'];

test('Tab goes through the form in its order; Copy once there is a schedule', async () => {
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'amount', 'the amount has the focus at start');
    assert.deepEqual((await tabStops()).slice(0, 5), ORDER);
    assert.ok(!(await tabStops()).includes('copy'), 'a disabled Copy is no stop');
    await calculate(page);
    const stops = await tabStops();
    assert.deepEqual(stops.slice(0, 6), [...ORDER, 'copy']);
    for (const id of ['web-address', 'schedule-region']) {
        assert.ok(stops.includes(id), `${id} is reached by Tab: ${stops}`);
    }
});

test('every stop shows its focus', async () => {
    // A fresh page, where no pointer has been: its focus starts on the amount, and the keyboard
    // takes it from there.
    const page = await open(site.browser, site.url);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'amount');
    let previous = null;
    for (let press = 0; press < 8; press++) {
        const id = await page.evaluate(() => document.activeElement?.id);
        if (!id || id === previous?.id) break;
        const focused = await focusStyle(page, id);
        assert.ok(focused.visible, `${id} is :focus-visible`);
        assert.ok(focused.outline || focused.shadow, `${id} draws a focus: ${JSON.stringify(focused)}`);
        if (previous) {
            const left = await focusStyle(page, previous.id);
            assert.notDeepEqual([left.outline, left.shadow], [previous.outline, previous.shadow],
                                `${previous.id} looks otherwise once the focus has left it`);
        }
        previous = { id, ...focused };
        await page.keyboard.press('Tab');
    }
    assert.ok(previous, 'Tab reached the controls');
    await page.close();
});

test('the live region is there from the start and tells each result', async () => {
    const region = await page.$eval('#announcement', (element) => {
        window.announcementAtLoad = element;
        return { role: element.getAttribute('role'), live: element.getAttribute('aria-live') };
    });
    assert.deepEqual(region, { role: 'status', live: 'polite' });
    await calculate(page, { amount: '5000', length: '2', interest: '3', periodicity: 2 });
    const { totals, announcement } = await shown(page);
    for (const total of totals) assert.ok(announcement.includes(total), `"${announcement}" tells ${total}`);
    assert.equal(await page.evaluate(() => document.getElementById('announcement') === window.announcementAtLoad),
                 true, 'the same region, not a new one');
});

test('the rows go in as one new tbody, not row by row', async () => {
    await page.evaluate(() => {
        window.scheduleChanges = [];
        new MutationObserver((records) => {
            for (const record of records) {
                window.scheduleChanges.push({
                    target: record.target.localName,
                    added: [...record.addedNodes].map((node) => node.localName),
                });
            }
        }).observe(document.getElementById('schedule'), { childList: true, subtree: true });
    });
    await calculate(page, { amount: '150000', length: '10', interest: '7', periodicity: 0 });
    const changes = await page.evaluate(() => window.scheduleChanges);
    assert.ok(changes.some((change) => change.target === 'table' && change.added.includes('tbody')),
              `a tbody swapped in: ${JSON.stringify(changes)}`);
    assert.deepEqual(changes.filter((change) => change.target === 'tbody'), [], 'no row added to a shown tbody');
    assert.equal((await shown(page)).bodies, 1);
    assert.deepEqual(page.errors, [], 'no script error');
});
