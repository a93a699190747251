// The processes that a test starts, ended with all they started: from /proc, every process
// under one, and every process of one HOME (a browser's helpers that left its tree).
import { readFileSync, readdirSync } from 'node:fs';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ended(CHILD, WHAT): rejects once CHILD has ended, with its last error output.
export function ended(child, what) {
    let errors = '';
    child.stderr?.on('data', (chunk) => { errors = (errors + chunk).slice(-2000); });
    return new Promise((resolve, reject) => {
        child.once('exit', (code, signal) => reject(new Error(`${what} ended (${code ?? signal}): ${errors}`)));
    });
}

export function stopProcess(child) {
    return new Promise((resolve) => {
        if (child.exitCode !== null || child.signalCode !== null) return resolve();
        const kill = setTimeout(() => child.kill('SIGKILL'), 5000);
        child.once('exit', () => { clearTimeout(kill); resolve(); });
        child.kill();
    });
}

// The processes under PID, from /proc: each one's parent is the fourth field of its stat.
export function descendants(pid) {
    const children = new Map();
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        let stat;
        try { stat = readFileSync(`/proc/${entry}/stat`, 'utf8'); } catch { continue; }
        const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        if (!children.has(parent)) children.set(parent, []);
        children.get(parent).push(Number(entry));
    }
    const found = [];
    const visit = (id) => { for (const child of children.get(id) ?? []) { found.push(child); visit(child); } };
    visit(pid);
    return found;
}

// Whether PID still runs (a zombie, which only waits to be reaped, does not).
function running(pid) {
    try {
        const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
        return stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z';
    } catch { return false; }
}

// The processes whose environment has HOME=HOME: every one that WebKit started for a browser of
// that home, also one that left the driver's tree (a helper that another process started, or
// one whose parent went first).
export function processesOfHome(home) {
    const mark = Buffer.from(`\0HOME=${home}\0`);
    const found = [];
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry) || Number(entry) === process.pid) continue;
        let environment;
        try { environment = readFileSync(`/proc/${entry}/environ`); } catch { continue; }
        if (Buffer.concat([Buffer.from('\0'), environment]).includes(mark)) found.push(Number(entry));
    }
    return found;
}

// Ends the driver and all it started, MiniBrowser and WebKit's processes under it (in the
// test's own process group, so that whatever ends the test ends them too), and any other process
// of the browser's HOME. Done once none of them runs, so that no one writes into the home that
// goes next, nor holds the test's output open.
export async function stopTree(child, home) {
    const pids = new Set([child.pid, ...descendants(child.pid)]);
    const gather = () => {
        for (const pid of descendants(child.pid)) pids.add(pid);
        if (home) for (const pid of processesOfHome(home)) pids.add(pid);
        return [...pids];
    };
    const signal = (name) => { for (const pid of gather()) { try { process.kill(pid, name); } catch { /* gone */ } } };
    signal('SIGTERM');
    const started = Date.now();
    while (gather().some(running)) {
        if (Date.now() - started > 5000) signal('SIGKILL');
        await sleep(50);
    }
    await stopProcess(child);
}
