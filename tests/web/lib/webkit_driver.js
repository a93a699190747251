// WebKitWebDriver and the X server it shows MiniBrowser on, each started for one test: Xvfb on a
// display of its own, the driver on a free port of the loopback that it is seen to hold.
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync, readlinkSync } from 'node:fs';
import { createServer } from 'node:net';
import { ended, sleep, stopTree } from './processes.js';

export const DRIVER = 'WebKitWebDriver';
// The X server's screen: larger than any window the tests ask for.
const SCREEN = '2000x1600x24';

// Xvfb on the first display number free, which it picks and tells on a pipe (-displayfd): two
// servers starting at once never take the same one.
export async function startXvfb() {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'],
                         { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    const display = await Promise.race([
        new Promise((resolve) => {
            let out = '';
            server.stdio[3].on('data', (chunk) => {
                out += chunk;
                if (out.includes('\n')) resolve(`:${out.trim()}`);
            });
        }),
        ended(server, 'Xvfb'),
    ]);
    return { server, display };
}

// A port that no one listens on at this moment. Another program may take it before the driver
// does: ownedBy() tells whether the driver got it.
function freePort() {
    return new Promise((resolve, reject) => {
        const probe = createServer();
        probe.once('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// Whether the process PID holds the socket that listens on PORT (from /proc: the socket's inode
// in /proc/net/tcp*, among the process's open files).
function ownedBy(pid, port) {
    const hex = port.toString(16).toUpperCase().padStart(4, '0');
    const inodes = new Set();
    for (const table of ['/proc/net/tcp', '/proc/net/tcp6']) {
        let text = '';
        try { text = readFileSync(table, 'utf8'); } catch { continue; }
        for (const line of text.split('\n').slice(1)) {
            const fields = line.trim().split(/\s+/);
            if (fields.length > 9 && fields[1].endsWith(`:${hex}`) && fields[3] === '0A') inodes.add(fields[9]);
        }
    }
    try {
        return readdirSync(`/proc/${pid}/fd`).some((fd) => {
            try {
                const target = readlinkSync(`/proc/${pid}/fd/${fd}`);
                return inodes.has(/^socket:\[(\d+)\]$/.exec(target)?.[1]);
            } catch { return false; }
        });
    } catch { return false; }
}

export class WebDriverError extends Error {
    constructor(status, error, message) {
        super(`WebDriver ${error}: ${message}`);
        this.status = status;
        this.error = error;
    }
}

// The driver on a port of its own, answering on the loopback. Returns { driver, base }.
export async function startDriver(environment) {
    for (let attempt = 1; ; attempt++) {
        const port = await freePort();
        const driver = spawn(DRIVER, [`--port=${port}`, '--host=local'],
                             { env: environment, stdio: ['ignore', 'ignore', 'pipe'] });
        const gone = ended(driver, DRIVER);
        gone.catch(() => {});
        const base = `http://127.0.0.1:${port}`;
        const up = (async () => {
            for (;;) {
                try {
                    const answer = await (await fetch(`${base}/status`)).json();
                    if (answer.value?.ready !== undefined && ownedBy(driver.pid, port)) return true;
                } catch { /* not listening yet */ }
                if (driver.exitCode !== null || driver.signalCode !== null) return false;
                await sleep(50);
            }
        })();
        const ok = await Promise.race([up, gone.then(() => false, () => false)]);
        if (ok) return { driver, base };
        await stopTree(driver, environment.HOME);
        // Someone else took the port first: another one.
        if (attempt >= 5) throw new Error(`${DRIVER} could not listen on a free port`);
    }
}
