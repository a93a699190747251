// The page on every screen: a phone's width and 400 % zoom reflow it into one column with
// nothing cut and no sideways scrolling of the page (the schedule scrolls inside its own
// region) and the picture's figures legible, forced colours keep every control's border and
// the focus and the picture's interest hatched apart from its solid principal, and the dark
// scheme keeps every text legible, the picture's too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { withSite, open, calculate, BROWSER } from './lib/harness.js';
import { axeViolations } from './lib/axe.js';

let site;
before(async () => { site = await withSite(); });
after(async () => { await site?.stop(); });

// How the page lies out in its viewport: sideways scrolling of the document, controls that
// stick out of it, and the form's controls in order from top to bottom.
function layout(page) {
    return page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const ids = ['amount', 'length', 'interest', 'periodicity', 'calculate', 'copy', 'print', 'web-address',
                     'total-periods', 'payment', 'total-interest', 'total-principal', 'picture-panels',
                     'picture-legend', 'schedule-region'];
        const boxes = ids.map((id) => [id, document.getElementById(id).getBoundingClientRect()]);
        const rows = ['amount', 'length', 'interest', 'periodicity']
            .map((id) => document.getElementById(id).getBoundingClientRect());
        return {
            width: window.innerWidth,
            scrollsSideways: document.documentElement.scrollWidth > width ||
                             document.body.scrollWidth > width,
            cut: boxes.filter(([, box]) => box.left < -0.5 || box.right > width + 0.5)
                .map(([id, box]) => `${id} ${Math.round(box.left)}..${Math.round(box.right)}`),
            oneColumn: rows.every((box, index) => index === 0 || box.top >= rows[index - 1].bottom - 0.5),
            // The picture's smallest figure, in CSS pixels as drawn: its font size times the
            // panel's scale.
            smallestFigure: Math.min(...[...document.querySelectorAll('#picture-panels svg')].flatMap((panel) => {
                const scale = panel.getBoundingClientRect().width / panel.viewBox.baseVal.width;
                return [...panel.querySelectorAll('text')].map((text) => parseFloat(getComputedStyle(text).fontSize) * scale);
            })),
        };
    });
}

// Each screen: its CSS viewport and pixel ratio, and whether the starting loan's schedule shows
// its four columns whole there, with no sideways scrolling in its region either. 400 % zoom of
// a 1280 x 1024 window leaves 320 x 256 CSS pixels, each four device pixels wide.
const SCREENS = [
    ['a phone, 360 x 800', { width: 360, height: 800, deviceScaleFactor: 2 }, true],
    ['400 % zoom of 1280 x 1024', { width: 320, height: 256, deviceScaleFactor: 4 }, false],
];

for (const [what, viewport, scheduleFits] of SCREENS) {
    test(`${what}: one column, nothing cut, no sideways scrolling`, async () => {
        const page = await open(site.browser, site.url, { viewport });
        for (const moment of ['at start', 'with the schedule']) {
            if (moment !== 'at start') await calculate(page);
            const got = await layout(page);
            assert.equal(got.width, viewport.width, 'the viewport is as wide as the screen');
            assert.equal(got.scrollsSideways, false, `${moment}: the page does not scroll sideways`);
            assert.deepEqual(got.cut, [], `${moment}: nothing sticks out of the screen`);
            assert.equal(got.oneColumn, true, `${moment}: the fields one under another`);
        }
        if (scheduleFits) {
            const region = await page.$eval('#schedule-region', (box) => [box.scrollWidth, box.clientWidth]);
            assert.ok(region[0] <= region[1], `the schedule's four columns within its region: ${region[0]} > ${region[1]} px`);
        }
        // The picture's figures stay legible.
        assert.ok((await layout(page)).smallestFigure >= 12, `the picture's figures at 12 px or more: ${(await layout(page)).smallestFigure}`);
        // The schedule's own region scrolls, and the keyboard can reach it to scroll it.
        assert.equal(await page.$eval('#schedule-region', (region) => region.tabIndex), 0);
        assert.deepEqual(page.errors, [], 'no script error');
        await page.close();
    });
}

// Windows' high contrast (forced colors): the browser puts the system's few colours in place
// of the page's, and a control drawn by its background alone would vanish. Each keeps a
// border, and the focus still shows. Chromium emulates it; Firefox forces its colours by a
// preference.
test('forced colors: every control keeps its border, and the focus shows', async () => {
    let forced = site;
    let page;
    if (BROWSER === 'firefox') {
        forced = await withSite({ firefoxPrefs: { 'browser.display.document_color_use': 2 } });
        page = await open(forced.browser, forced.url);
    } else {
        page = await open(site.browser, site.url);
        const devtools = await page.createCDPSession();
        await devtools.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    }
    try {
        assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
        await calculate(page);
        const borders = await page.evaluate(() => ['amount', 'length', 'interest', 'periodicity', 'calculate', 'copy']
            .map((id) => {
                const style = getComputedStyle(document.getElementById(id));
                const sides = ['Top', 'Right', 'Bottom', 'Left'];
                const drawn = sides.every((side) => style[`border${side}Style`] !== 'none' &&
                                                    parseFloat(style[`border${side}Width`]) >= 1 &&
                                                    style[`border${side}Color`] !== style.backgroundColor);
                return [id, drawn];
            }));
        assert.deepEqual(borders, borders.map(([id]) => [id, true]), 'a border round every control');
        // The picture in the system's colours: the principal solid in the text's colour, the
        // interest a hatch of it on the ground's, the balance a line of it.
        const picture = await page.evaluate(() => {
            const style = (selector) => getComputedStyle(document.querySelector(selector));
            return {
                principal: style('#picture-panels .principal').fill,
                interest: style('#picture-panels .interest').fill,
                hatch: [style('#interest-hatch .hatch-line').stroke, style('#interest-hatch .hatch-ground').fill],
                balance: style('#picture-panels .balance').stroke,
                text: style('#picture-panels text').fill,
                ground: getComputedStyle(document.body).backgroundColor,
                page: getComputedStyle(document.body).color,
            };
        });
        assert.ok(picture.interest.includes('#interest-hatch'), `the interest hatched: ${picture.interest}`);
        assert.equal(picture.principal, picture.page, 'the principal solid, in the text colour');
        assert.deepEqual(picture.hatch, [picture.page, picture.ground], 'the hatch: text colour on the ground');
        assert.equal(picture.balance, picture.page, 'the balance in the text colour');
        assert.equal(picture.text, picture.page, "the picture's figures in the text colour");
        await page.$eval('#periodicity', (list) => list.focus());
        await page.keyboard.press('Tab');
        const focus = await page.evaluate(() => {
            const style = getComputedStyle(document.activeElement);
            return { id: document.activeElement.id, outline: style.outlineStyle, width: parseFloat(style.outlineWidth) };
        });
        assert.equal(focus.id, 'calculate');
        assert.ok(focus.outline !== 'none' && focus.width >= 1, `the focus shows on Calculate: ${JSON.stringify(focus)}`);
        assert.deepEqual(page.errors, [], 'no script error');
    } finally {
        await page.close();
        if (forced !== site) await forced.stop();
    }
});

// The dark scheme: as Chromium emulates it, or as Firefox takes it from its content preference
// (WebDriver BiDi emulates no media features).
test('the dark scheme: a dark palette, every text at 4.5:1 or more', async () => {
    let dark = site;
    let page;
    if (BROWSER === 'firefox') {
        dark = await withSite({ firefoxPrefs: { 'layout.css.prefers-color-scheme.content-override': 0 } });
        page = await open(dark.browser, dark.url);
    } else {
        page = await open(site.browser, site.url);
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    }
    try {
        assert.equal(await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), true);
        // The page's own background, darker than its text.
        const luminance = await page.evaluate(() => {
            const channels = (color) => color.match(/[\d.]+/g).slice(0, 3).map(Number);
            const light = (color) => channels(color).reduce((sum, channel) => sum + channel, 0);
            const body = getComputedStyle(document.body);
            const root = getComputedStyle(document.documentElement);
            const background = body.backgroundColor.startsWith('rgba(0, 0, 0, 0)') ? root.backgroundColor : body.backgroundColor;
            return { background: light(background), text: light(body.color) };
        });
        assert.ok(luminance.background < luminance.text, `a dark background under light text: ${JSON.stringify(luminance)}`);
        assert.deepEqual(await axeViolations(page), [], 'at start');
        await calculate(page);
        assert.deepEqual(await axeViolations(page), [], 'with the schedule');
        // The picture's figures as light as the page's text, its hatch on the dark ground.
        const picture = await page.evaluate(() => ({
            text: getComputedStyle(document.querySelector('#picture-panels text')).fill,
            hatch: getComputedStyle(document.querySelector('#interest-hatch .hatch-ground')).fill,
            page: getComputedStyle(document.body).color,
            ground: getComputedStyle(document.body).backgroundColor,
        }));
        assert.equal(picture.text, picture.page, "the picture's figures in the page's text colour");
        assert.equal(picture.hatch, picture.ground, 'the hatch on the dark ground');
        await calculate(page, { amount: 'abc' });
        assert.deepEqual(await axeViolations(page), [], 'with a message open');
        assert.deepEqual(page.errors, [], 'no script error');
    } finally {
        await page.close();
        if (dark !== site) await dark.stop();
    }
});
