// How the page loads its calculation, from servers that send its .wasm in each way a server may:
// with its type (application/wasm), which lets the browser compile it as it arrives; without it,
// where the page compiles the whole file once it is in; or not at all, where the page still
// takes input and answers each Calculate with the program's error, never waiting for ever.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { SITE, launch, open, calculate, shown, expected, STARTING } from './lib/harness.js';

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.css': 'text/css', '.json': 'application/json', '.svg': 'image/svg+xml', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
};

// The site on the loopback, its .wasm sent as WASM says: 'typed', 'untyped' (as
// application/octet-stream) or 'missing' (404). Returns { url, stop() }.
async function serveSite(wasm) {
    const server = createServer(async (request, response) => {
        let path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
        if (path.endsWith('/')) path += 'index.html';
        const isWasm = extname(path) === '.wasm';
        try {
            if (isWasm && wasm === 'missing') throw new Error('no .wasm here');
            const body = await readFile(join(SITE, path));
            const type = isWasm && wasm === 'untyped' ? 'application/octet-stream' : TYPES[extname(path)];
            response.writeHead(200, { 'Content-Type': type || 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
        }
    });
    await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        stop: () => new Promise((closed) => {
            server.closeAllConnections();  // the browser keeps its connections open
            server.close(closed);
        }),
    };
}

const { browser, close } = await launch();
after(close);

const want = expected(STARTING);
const CASES = [
    { wasm: 'typed', rows: want.rows, totals: want.summary, message: null },
    { wasm: 'untyped', rows: want.rows, totals: want.summary, message: null },
    { wasm: 'missing', rows: [], totals: ['', '', '', ''], message: 'Program Error' },
];

for (const { wasm, rows, totals, message } of CASES) {
    test(`the .wasm ${wasm}: the starting values' Calculate`, async () => {
        const server = await serveSite(wasm);
        try {
            const page = await open(browser, server.url);  // ready, as with every server
            await calculate(page);
            const got = await shown(page);
            assert.equal(got.message, message, 'the message');
            assert.deepEqual(got.rows, rows, 'the rows');
            assert.deepEqual(got.totals, totals, 'the totals');
            assert.deepEqual(page.errors, [], 'no script error');
            await page.close();
        } finally {
            await server.stop();
        }
    });
}
