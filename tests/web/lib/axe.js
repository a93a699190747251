// axe-core run in the page as it stands, for the WCAG 2.1 A and AA rules.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export const WCAG_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

// axeViolations(PAGE): each violation as "rule: the elements' selectors", none when it passes.
// axe is put in through the automation's own evaluation, which the page's
// Content-Security-Policy does not govern.
export async function axeViolations(page) {
    await page.evaluate(AXE_SOURCE);
    const violations = await page.evaluate(async (tags) => {
        const results = await window.axe.run(document, { runOnly: { type: 'tag', values: tags },
                                                         resultTypes: ['violations'] });
        if (results.passes.length === 0) return ['axe-core checked no rule at all'];
        return results.violations.map((violation) => `${violation.id}: ${violation.nodes
            .map((node) => `${node.target.join(' ')} (${node.failureSummary})`).join('; ')}`);
    }, WCAG_TAGS);
    return violations;
}
