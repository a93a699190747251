// The window's translation catalogs (src/window/translations/*.ts), read as the page's tests
// expect their words: translate(language, context, source) gives the catalog's translation, or
// the source where the catalog has none.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const SOURCE_DIR = process.env.CORVANTIS_SOURCE_DIR ?? new URL('../../..', import.meta.url).pathname;

function unescape(text) {
    return text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
        .replace(/&apos;/g, "'").replace(/&#x([0-9a-f]+);/gi, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
        .replace(/&#(\d+);/g, (_, decimal) => String.fromCodePoint(Number(decimal))).replace(/&amp;/g, '&');
}

export function catalog(language) {
    const xml = readFileSync(join(SOURCE_DIR, 'src/window/translations', `corvantis_${language}.ts`), 'utf8');
    const texts = new Map();
    for (const [, name, body] of xml.matchAll(/<context>\s*<name>(.*?)<\/name>([\s\S]*?)<\/context>/g)) {
        for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = /<source>([\s\S]*?)<\/source>/.exec(message);
            const translation = /<translation(?: type="(?!unfinished|vanished|obsolete)[^"]*")?>([\s\S]*?)<\/translation>/.exec(message);
            if (source && translation && translation[1] !== '') {
                texts.set(`${name}|${unescape(source[1])}`, unescape(translation[1]));
            }
        }
    }
    return (context, source) => {
        const key = `${context}|${source}`;
        if (!texts.has(key)) throw new Error(`corvantis_${language}.ts has no ${key}`);
        return texts.get(key);
    };
}

// A field's caption as it names the field: without its spaces and its closing colon.
export function fieldName(caption) {
    return caption.trim().replace(/[:\uff1a]$/, '').trim();
}
