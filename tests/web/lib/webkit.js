// WebKit, the engine of Safari, as the page's tests drive it: WebKitGTK's MiniBrowser on an X
// server of its own (Xvfb), driven by Debian's WebKitWebDriver over W3C WebDriver, plain HTTP
// that Node's fetch speaks. It offers the part of puppeteer's browser and page that the tests
// use, so that each test file runs unchanged in WebKit as in Chromium and Firefox.
//
// What WebDriver cannot see, the page itself is asked for, with each command: the script errors
// it has had since the last one (window's error and unhandledrejection events, from the first
// command after a navigation on), the requests it made (its Resource Timing entries, which the
// service worker's own requests are not among), and its address.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { descendants, processesOfHome, stopProcess, stopTree } from './processes.js';
import { startDriver, startXvfb, WebDriverError } from './webkit_driver.js';

export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// The locale WebKitGTK takes the browser's language from (LANG): "de-DE" is de_DE.UTF-8; a
// locale's own name ("C.UTF-8") is taken as it is.
export function localeOf(lang) {
    if (/^[A-Za-z]+([-_][A-Za-z0-9]+)*$/.test(lang) && lang !== 'C' && lang !== 'POSIX') {
        return `${lang.replace(/-/g, '_')}.UTF-8`;
    }
    return lang === 'C' || lang === 'POSIX' ? `${lang}.UTF-8` : lang;
}

// launchWebKit({ lang }): MiniBrowser in the language LANG, on its own X server, with a home of
// its own that goes when it closes. Returns { browser, close() }, browser with newPage().
export async function launchWebKit({ lang = 'en-US' } = {}) {
    const home = mkdtempSync(join(tmpdir(), 'corvantis-webkit-'));
    let server = null;
    let driver = null;
    const stopAll = async () => {
        if (driver) await stopTree(driver, home);
        if (server) await stopProcess(server);
        // A cache that a process of the browser wrote as it went is gone with a few tries.
        rmSync(home, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    };
    // Should the test itself end first, nothing it started stays behind.
    const onExit = () => {
        for (const pid of driver ? [driver.pid, ...descendants(driver.pid), ...processesOfHome(home)] : []) {
            try { process.kill(pid, 'SIGKILL'); } catch { /* gone */ }
        }
        server?.kill('SIGKILL');
    };
    process.once('exit', onExit);
    try {
        let display;
        ({ server, display } = await startXvfb());
        const environment = { ...process.env, DISPLAY: display, LANG: localeOf(lang),
                              HOME: home, XDG_CONFIG_HOME: join(home, 'config'),
                              XDG_CACHE_HOME: join(home, 'cache'), XDG_DATA_HOME: join(home, 'data'),
                              XDG_RUNTIME_DIR: home,
                              // No screen reader listens: GTK need not look for the bus.
                              NO_AT_BRIDGE: '1' };
        // The language comes from LANG alone.
        for (const name of ['LC_ALL', 'LC_MESSAGES', 'LANGUAGE', 'WAYLAND_DISPLAY']) delete environment[name];
        let base;
        ({ driver, base } = await startDriver(environment));
        const browser = await WebKitBrowser.start(base);
        return {
            browser,
            close: async () => {
                await browser.close();
                process.removeListener('exit', onExit);
                await stopAll();
            },
        };
    } catch (error) {
        process.removeListener('exit', onExit);
        await stopAll();
        throw error;
    }
}

// The watch the page keeps for the tests, put in by the first command after each navigation:
// its script errors and the requests it made (Resource Timing), each taken once.
const WATCH = `(() => {
    let watch = window.__corvantisWatch;
    if (!watch) {
        watch = window.__corvantisWatch = { errors: [], requests: 0 };
        window.addEventListener('error', (event) => watch.errors.push(String(event.error?.message ?? event.message)));
        window.addEventListener('unhandledrejection', (event) => watch.errors.push(String(event.reason?.message ?? event.reason)));
    }
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const requests = entries.slice(watch.requests).map((entry) => entry.name);
    watch.requests = entries.length;
    const errors = watch.errors.splice(0);
    return { errors, requests, href: location.href };
})()`;

// KEYS: puppeteer's key names as WebDriver's key codes.
const KEYS = {
    Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009',
    Alt: '\uE00A', Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010',
    Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
    Delete: '\uE017', Meta: '\uE03D',
};
function keyCode(key) {
    if (KEYS[key]) return KEYS[key];
    if ([...key].length === 1) return key;
    throw new Error(`no WebDriver key for "${key}"`);
}

class WebKitBrowser {
    static async start(base) {
        const browser = new WebKitBrowser(base);
        const session = await browser.request('POST', '/session', {
            capabilities: { alwaysMatch: {
                'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
                // A dialog that a page opens stays open, and is no error of the next command's.
                unhandledPromptBehavior: 'ignore',
            } },
        });
        browser.session = `/session/${session.sessionId}`;
        // The session's first window stays, blank, for as long as the browser: a session whose
        // last window closes is over, and a test closes its pages as it likes.
        browser.spare = browser.current = await browser.command('GET', '/window');
        return browser;
    }

    constructor(base) {
        this.base = base;
        this.session = null;
        this.pages = [];
        this.scriptLimit = null;  // the session's limit on a script, as last set
    }

    async request(method, path, body) {
        const response = await fetch(this.base + path, {
            method, headers: { 'content-type': 'application/json; charset=utf-8' },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok) {
            throw new WebDriverError(response.status, answer.value?.error, answer.value?.message);
        }
        return answer.value;
    }

    command(method, path, body) {
        return this.request(method, this.session + path, method === 'POST' && body === undefined ? {} : body);
    }

    // Makes HANDLE's tab the one the next commands go to.
    async use(handle) {
        if (this.current === handle) return;
        await this.command('POST', '/window', { handle });
        this.current = handle;
    }

    // A page in a window of its own, shown: a tab behind another would be hidden, and a hidden
    // page draws no frames (requestAnimationFrame waits), as in any browser.
    async newPage() {
        const { handle } = await this.command('POST', '/window/new', { type: 'window' });
        const page = new WebKitPage(this, handle);
        this.pages.push(page);
        await this.use(handle);
        return page;
    }

    async close() {
        if (!this.session) return;
        try {
            await this.request('DELETE', this.session);
        } catch { /* the browser has gone already */ }
        this.session = null;
    }
}

class WebKitPage {
    constructor(browser, handle) {
        this.browser = browser;
        this.handle = handle;
        this.limit = 30_000;
        this.listeners = { pageerror: [], request: [] };
        this.address = 'about:blank';
        // The driver keeps a key held down between commands, as a modifier is held.
        this.keyboard = {
            press: (key) => this.keyActions([{ type: 'keyDown', value: keyCode(key) }, { type: 'keyUp', value: keyCode(key) }]),
            down: (key) => this.keyActions([{ type: 'keyDown', value: keyCode(key) }]),
            up: (key) => this.keyActions([{ type: 'keyUp', value: keyCode(key) }]),
            type: (text) => this.keyActions([...text].flatMap((character) =>
                [{ type: 'keyDown', value: character }, { type: 'keyUp', value: character }])),
        };
    }

    async command(method, path, body) {
        await this.browser.use(this.handle);
        return this.browser.command(method, path, body);
    }

    setDefaultTimeout(ms) {
        this.limit = ms;
    }

    on(event, listener) {
        if (!this.listeners[event]) throw new Error(`WebKit's page has no "${event}" event here`);
        this.listeners[event].push(listener);
        return this;
    }

    // What the page's watch reports, passed to the listeners.
    report({ errors, requests, href }) {
        this.address = href;
        for (const error of errors) {
            for (const listener of this.listeners.pageerror) listener(new Error(error));
        }
        for (const url of requests) {
            for (const listener of this.listeners.request) listener({ url: () => url });
        }
    }

    url() {
        return this.address;
    }

    async setViewport({ width, height }) {
        // The window's frame around the page: what its outer size adds to the viewport.
        const sizes = () => this.evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
        const [frameWidth, frameHeight] = await sizes();
        await this.command('POST', '/window/rect', { width: width + frameWidth, height: height + frameHeight });
        // The window takes its new size when the X server has given it.
        await this.waitForFunction((w, h) => window.innerWidth === w && window.innerHeight === h, {}, width, height);
    }

    async goto(url) {
        await this.command('POST', '/url', { url });
        await this.evaluate(() => null);
    }

    async reload() {
        await this.command('POST', '/refresh');
        await this.evaluate(() => null);
    }

    async goBack() {
        await this.command('POST', '/back');
        await this.evaluate(() => null);
    }

    async goForward() {
        await this.command('POST', '/forward');
        await this.evaluate(() => null);
    }

    async title() {
        return this.command('GET', '/title');
    }

    // evaluate(FUNCTION, ...ARGS), or evaluate(SOURCE): what it gives (a promise's value), as
    // JSON carries it; an exception in the page rejects. The function goes to the page as its
    // source, run as the session's own script, which the page's Content-Security-Policy does not
    // govern (eval in the page, which it forbids, is never used); SOURCE is run as a script.
    evaluate(code, ...args) {
        return typeof code === 'function'
            ? this.run(`return (${code.toString()}).apply(null, args);`, args)
            : this.run(`${code}\n;return undefined;`, []);
    }

    // Runs BODY (a function's body, with ARGS as args) in the page.
    async run(body, args, limit = this.limit) {
        const script = `
            const done = arguments[arguments.length - 1];
            const args = arguments[0];
            const watch = () => ${WATCH};
            Promise.resolve().then(() => {
                ${body}
            }).then(
                (value) => done({ value: value === undefined ? null : value, missing: value === undefined, watch: watch() }),
                (error) => done({ error: String(error && error.stack ? error + '\\n' + error.stack : error), watch: watch() }));`;
        if (limit !== this.browser.scriptLimit) {
            await this.command('POST', '/timeouts', { script: limit });
            this.browser.scriptLimit = limit;
        }
        const answer = await this.command('POST', '/execute/async', { script, args: [args] });
        this.report(answer.watch);
        if (answer.error !== undefined) throw new Error(`in the page: ${answer.error}`);
        return answer.missing ? undefined : answer.value;
    }

    $eval(selector, code, ...args) {
        return this.run(`
            const element = document.querySelector(${JSON.stringify(selector)});
            if (!element) throw new Error(${JSON.stringify(`no element matches ${selector}`)});
            return (${code.toString()})(element, ...args);`, args);
    }

    $$eval(selector, code, ...args) {
        return this.run(`return (${code.toString()})([...document.querySelectorAll(${JSON.stringify(selector)})], ...args);`,
                        args);
    }

    // waitForFunction(FUNCTION, OPTIONS, ...ARGS): until FUNCTION gives a true value, which it
    // gives; checked in the page at once, after each change of its document and at each frame
    // (where a change outside the document shows, a service worker taking over). At most
    // OPTIONS.timeout (the page's limit by default): then it rejects.
    waitForFunction(code, options = {}, ...args) {
        const limit = options.timeout ?? this.limit;
        return this.run(`
            const condition = (${code.toString()});
            return new Promise((resolve, reject) => {
                let observer = null;
                const end = (settle, value) => {
                    observer.disconnect();
                    observer = null;
                    clearTimeout(timer);
                    settle(value);
                };
                const check = () => {
                    if (!observer) return;
                    let value;
                    try { value = condition(...args); } catch (error) { end(reject, error); return; }
                    if (value) end(resolve, value);
                };
                const timer = setTimeout(() => end(reject, new Error(${JSON.stringify(
                    `waitForFunction: not true within ${limit} ms: ${code}`)})), ${limit});
                observer = new MutationObserver(check);
                observer.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
                const frame = () => { if (observer) { check(); requestAnimationFrame(frame); } };
                check();
                requestAnimationFrame(frame);
            });`, args, limit + 10_000);
    }

    async element(selector) {
        const found = await this.command('POST', '/element', { using: 'css selector', value: selector });
        return Object.values(found)[0];
    }

    async click(selector) {
        const element = await this.element(selector);
        await this.command('POST', `/element/${element}/click`);
        await this.evaluate(() => null);
    }

    async keyActions(actions) {
        await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    }

    async close() {
        await this.command('DELETE', '/window');
        // Further commands go to the spare window until a page is used again.
        this.browser.current = null;
        await this.browser.use(this.browser.spare);
        this.browser.pages = this.browser.pages.filter((page) => page !== this);
    }
}
