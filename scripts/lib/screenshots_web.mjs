// Pictures of the web page as a person sees it, in Debian's headless Chromium (driven with
// tests/web's puppeteer-core): scripts/screenshots runs
//     node screenshots_web.mjs SITE OUT-FOLDER
// and gets web-page.png (light, English, on a laptop's width), web-page-dark.png (the same with
// the system's dark preference) and web-page-360.png (a phone 360 px wide), each after Calculate
// with the starting values, the whole page from its heading to its foot.
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../tests/web/lib/server.js';
import { chromiumArgs } from '../../tests/web/lib/chromium_args.js';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [site, outFolder] = process.argv.slice(2);
if (!site || !outFolder) {
    console.error('usage: node screenshots_web.mjs SITE OUT-FOLDER');
    process.exit(2);
}
// Every wait is for a condition; this is only where one gives up.
const LIMIT = 60_000;

const pictures = [
    { file: 'web-page.png', viewport: { width: 800, height: 900 }, scheme: 'light' },
    { file: 'web-page-dark.png', viewport: { width: 800, height: 900 }, scheme: 'dark' },
    { file: 'web-page-360.png', scheme: 'light',
      viewport: { width: 360, height: 740, isMobile: true, hasTouch: true } },
];

async function take(browser, url, { file, viewport, scheme }) {
    const page = await browser.newPage();
    page.setDefaultTimeout(LIMIT);
    await page.setViewport(viewport);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    // The page calculates when asked, not as it opens: Calculate, as a person clicks it.
    await page.click('#calculate');
    await page.waitForFunction(() => Number(document.documentElement.dataset.calculations) > 0 &&
                                     document.querySelectorAll('#schedule tbody tr').length > 0);
    await page.mouse.move(0, 0);  // the pointer over no control
    // The schedule's header sticks to the top of its region as it scrolls; at the top, where it
    // is, it stands where it would stand anyway. Chromium places a sticky header whose place
    // falls a hair's breadth from a pixel's edge on one pixel row or the next from one start to
    // another: put in its place, it is drawn the same at every run.
    await page.evaluate(() => {
        for (const header of document.querySelectorAll('#schedule th')) header.style.position = 'static';
    });
    writeFileSync(join(outFolder, file), await settled(page));
    await page.close();
}

// The whole page's picture, once its fonts have loaded, two frames have been drawn since the
// last change, and two pictures in a row are the same.
async function settled(page) {
    await page.evaluate(() => document.fonts.ready);
    let last = null;
    for (;;) {
        await page.evaluate(() => new Promise((done) =>
            requestAnimationFrame(() => requestAnimationFrame(done))));
        const picture = await page.screenshot({ fullPage: true });
        if (last && picture.equals(last)) return picture;
        last = picture;
    }
}

const userDataDir = mkdtempSync(join(tmpdir(), 'corvantis-screenshots-'));
const server = await serve(site);
// The test browser's own command line: this machine only, quiet, in English.
const args = chromiumArgs({ lang: 'en-US', userDataDir });
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                         userDataDir, args });
try {
    for (const picture of pictures) {
        await take(browser, server.url, picture);
        console.log(`made ${picture.file}`);
    }
} finally {
    await browser.close();
    await server.stop();
    rmSync(userDataDir, { recursive: true, force: true });
}
