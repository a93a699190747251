// The loan's picture on the screen: after each Calculate with a result, its two panels drawn
// from the schedule (the balance from the amount down to zero at the last period; each
// payment's interest and principal), each named by a text alternative in the page's language
// with the schedule's own figures; replaced at once by the next Calculate, gone after a
// rejected one and back with the next result.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, expected, STARTING } from './lib/harness.js';
import { catalog } from './lib/catalog.js';

const sites = [];
after(async () => {
    for (const site of sites) await site.stop();
});

const english = (context, source) => source;
const BALANCE = 'The remaining balance falls from %1 at the start to %2 after period %3.';
const SPLIT = 'Each payment divided into interest and principal: the first is %1 interest and %2 principal, ' +
              'the last is %3 interest and %4 principal.';
const fill = (text, values) => values.reduce((filled, value, index) => filled.replace(`%${index + 1}`, value), text);

// The text alternatives the schedule of INPUTS (in MONEY, with the catalog TR) gives.
function alternatives(inputs, money, tr) {
    const want = expected(inputs, money);
    const first = want.rows[0];
    const last = want.rows.at(-1);
    return [fill(tr('corvantis', BALANCE), [want.figures[1], last[3], last[0]]),
            fill(tr('corvantis', SPLIT), [first[1], first[2], last[1], last[2]])];
}

// The picture as it stands: shown or not, its panels' roles and names, and where the balance's
// line begins and ends against its panel's axes (x from the axis's left, y from its foot, as
// shares of the axes' length).
async function picture(page) {
    return page.evaluate(() => {
        const figure = document.getElementById('picture');
        const panels = [...document.querySelectorAll('#picture-panels svg')];
        const points = (element) => {
            const numbers = element.getAttribute('points').trim().split(/[\s,]+/).map(Number);
            return numbers.flatMap((number, index) => index % 2 ? [] : [[number, numbers[index + 1]]]);
        };
        let line = null;
        if (panels.length) {
            // The axes: from the top of the side down to the foot, and along it to the right.
            const [[left, top], [, foot], [right]] = points(panels[0].querySelector('.axis'));
            const balance = points(panels[0].querySelector('.balance'));
            const share = ([x, y]) => [Math.round(100 * (x - left) / (right - left)) / 100,
                                       Math.round(100 * (foot - y) / (foot - top)) / 100];
            line = { start: share(balance[0]), end: share(balance.at(-1)) };
        }
        return {
            shown: figure.checkVisibility(),
            panels: panels.map((panel) => [panel.getAttribute('role'), panel.getAttribute('aria-label')]),
            legend: [...document.querySelectorAll('#picture-legend li')].map((item) => item.textContent.trim()),
            line,
            interestHatched: panels.length === 2 &&
                getComputedStyle(panels[1].querySelector('.interest')).fill.includes('#interest-hatch'),
            principalSolid: panels.length === 2 &&
                !getComputedStyle(panels[1].querySelector('.principal')).fill.includes('url'),
        };
    });
}

const LANGUAGES = [
    { browser: 'en-US', tr: english, money: [] },
    { browser: 'de-DE', tr: catalog('de'), money: ['€', 3, 8, '.', ','] },
    { browser: 'he-IL', tr: catalog('he'), money: ['₪', 3, 8, ',', '.'] },
];

for (const language of LANGUAGES) {
    test(`the picture in ${language.browser}`, async () => {
        const site = await withSite({ lang: language.browser });
        sites.push(site);
        const page = await open(site.browser, site.url);
        assert.equal((await picture(page)).shown, false, 'no picture before a schedule');
        const tr = language.tr;
        const legend = ['Remaining balance', 'Interest', 'Principal'].map((words) => tr('PrintCommand', words));

        for (const inputs of [STARTING, { amount: '2500', length: '3', interest: '12', periodicity: 2 }]) {
            await calculate(page, inputs);
            const got = await picture(page);
            assert.equal(got.shown, true, `the picture of ${JSON.stringify(inputs)} at once`);
            assert.deepEqual(got.panels, alternatives(inputs, language.money, tr).map((name) => ['img', name]),
                             'two panels, each named by what it shows');
            assert.deepEqual(got.legend, legend, 'the legend');
            // Both amounts are round: the top of their axis.
            assert.deepEqual(got.line, { start: [0, 1], end: [1, 0] },
                             'the balance from the amount at the start to zero at the last period');
            assert.equal(got.interestHatched, true, 'interest hatched');
            assert.equal(got.principalSolid, true, 'principal solid');
        }

        await calculate(page, { ...STARTING, interest: 'x' });
        assert.equal((await picture(page)).shown, false, 'gone after a rejected Calculate');
        await page.click('#message-ok');
        // Once the message has closed, the field at fault has the focus.
        await page.waitForFunction(() => document.activeElement?.id === 'interest');
        await calculate(page, STARTING);
        const back = await picture(page);
        assert.equal(back.shown, true, 'back with the next result');
        assert.deepEqual(back.panels, alternatives(STARTING, language.money, tr).map((name) => ['img', name]));
        assert.deepEqual(page.errors, [], 'no script error');
        await page.close();
    });
}
