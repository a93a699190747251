// The browser's print of the page, read back from the PDF with pdftotext: the report's head on
// page 1 (the product, the title, the loan, the four totals), the column headers at the top of
// every page, every row of the schedule once, and "Page N of M" at each page's foot.
// The Print button beside Copy starts the same print; after a rejected Calculate the print is
// still of the last schedule, its picture with it.
// Chromium alone: the PDF is its own print (page.pdf); Firefox over WebDriver BiDi prints too,
// but without page margin boxes, so with no page numbers to read.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { withSite, open, calculate, expected, BROWSER, STARTING } from './lib/harness.js';
import { catalog, fieldName } from './lib/catalog.js';

const work = mkdtempSync(join(tmpdir(), 'corvantis-print-'));
const sites = [];
after(async () => {
    for (const site of sites) await site.stop();
    rmSync(work, { recursive: true, force: true });
});

// The PDF's text, page by page, each page's lines with their runs of spaces made one.
function pages(pdf) {
    const file = join(work, 'print.pdf');
    writeFileSync(file, pdf);
    const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8', maxBuffer: 64 << 20 });
    const split = text.split('\f');
    if (split.at(-1).trim() === '') split.pop();
    return split.map((page) => page.split('\n').map((line) => line.trim().replace(/\s+/g, ' ')).filter(Boolean));
}

const english = (context, source) => source;
const LANGUAGES = [
    { browser: 'en-US', tr: english, money: [], inputs: STARTING },
    { browser: 'de-DE', tr: catalog('de'), money: ['€', 3, 8, '.', ','],
      inputs: { amount: '150000', length: '25', interest: '7', periodicity: 2 } },
];

for (const language of LANGUAGES) {
    test(`the print in ${language.browser}`, async () => {
        assert.equal(BROWSER, 'chromium', 'the print is read back from Chromium alone');
        const site = await withSite({ lang: language.browser });
        sites.push(site);
        const page = await open(site.browser, site.url);
        await calculate(page, language.inputs);
        const want = expected(language.inputs, language.money);
        const tr = language.tr;
        const printed = pages(await page.pdf({ preferCSSPageSize: true }));
        assert.ok(printed.length > 1, `a report of several pages: ${printed.length}`);

        const head = printed[0].join('\n');
        assert.equal(printed[0][0], 'Corvantis', 'the product first');
        assert.ok(printed[0].includes(tr('TFormMain', 'Repayment schedule')), 'the title');
        for (const caption of ['Loan amount: ', 'Loan length:', 'Annual interest:', 'Pay periodicity:']) {
            assert.ok(head.includes(tr('TFormMain', caption).trim()), `the loan's ${fieldName(caption)}`);
        }
        assert.ok(head.includes(want.figures[1]), `the amount ${want.figures[1]}`);
        const captions = ['Total Interest: %1', 'Total Principal: %1', 'Total Periods: %1', 'Payment Per Period: %1'];
        captions.forEach((caption, index) => {
            const total = tr('TFormMain', caption).replace('%1', want.figures[index]);
            assert.ok(head.includes(total), `the total ${total} on page 1`);
        });

        const headers = ['Period', 'Interest Paid', 'Principal Paid', 'Remaining Balance']
            .map((header) => tr('TFormMain', header)).join(' ');
        const foot = tr('PrintCommand', 'Page %1 of %2');
        printed.forEach((lines, index) => {
            assert.equal(lines.filter((line) => line === headers).length, 1, `the headers once on page ${index + 1}`);
            const number = foot.replace('%1', index + 1).replace('%2', printed.length);
            assert.equal(lines.at(-1), number, `page ${index + 1}'s foot`);
        });

        // Every row once, in order, and no line of the schedule twice.
        const rows = want.rows.map((row) => row.join(' '));
        const wanted = new Set(rows);
        const seen = printed.flat().filter((line) => wanted.has(line));
        assert.deepEqual(seen, rows, 'every row once, in order');
        await page.close();
    });
}

// Print, beside Copy: named by the catalog, disabled until there is a schedule, and then the
// browser's print of that report, as Ctrl+P gives it (the PDF above): the print begins with the
// loan's head and its picture in place.
for (const language of LANGUAGES) {
    test(`the Print button in ${language.browser}`, async () => {
        assert.equal(BROWSER, 'chromium', 'the print is started in Chromium alone');
        const site = await withSite({ lang: language.browser });
        sites.push(site);
        const page = await open(site.browser, site.url);
        const button = () => page.$eval('#print', (print) => ({
            text: print.textContent, disabled: print.disabled,
            afterCopy: print.previousElementSibling?.id }));
        assert.deepEqual(await button(), { text: language.tr('ScheduleGrid', 'Print…'), disabled: true,
                                           afterCopy: 'copy' }, 'Print waits for a schedule');
        await calculate(page, language.inputs);
        assert.equal((await button()).disabled, false, 'Print is enabled with a schedule');
        await page.focus('#copy');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'print', 'Tab goes from Copy to Print');

        // What the report holds as the print begins (the page's own listener draws it first).
        await page.evaluate(() => window.addEventListener('beforeprint', () => {
            window.printBegan = {
                loan: document.getElementById('report-loan').textContent,
                pictures: document.querySelectorAll('#picture-panels svg').length,
            };
        }, { once: true }));
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => window.printBegan !== undefined);
        const printed = await page.evaluate(() => window.printBegan);
        const want = expected(language.inputs, language.money);
        assert.ok(printed.loan.includes(want.figures[1]), `the report's loan holds ${want.figures[1]}: ${printed.loan}`);
        assert.equal(printed.pictures, 2, "the picture's two panels are in the report");

        // A rejected Calculate takes the picture off the screen, not out of the print, which
        // is of the last schedule.
        await calculate(page, { ...language.inputs, length: '0' });
        await page.click('#message-ok');
        await page.waitForFunction(() => document.activeElement?.id === 'length');
        const visible = () => page.$eval('#picture', (picture) => picture.checkVisibility());
        assert.equal(await visible(), false, 'no picture on the screen');
        await page.emulateMediaType('print');
        assert.equal(await visible(), true, "the last schedule's picture in the print");
        await page.emulateMediaType(null);
        assert.deepEqual(page.errors, [], 'no script error');
        await page.close();
    });
}
