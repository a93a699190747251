// The command line of the page tests' Chromium, which the benchmark and the screenshots take
// too (it needs no test settings): flags that keep it on this machine and quiet, with no sync,
// no updates, no background requests, and every host name but the loopback's unresolvable. Nor
// the address bar's popup, a page of Chromium's own (chrome://omnibox-popup.top-chrome) that it
// loads in a renderer of its own for each new browser context, and which a headless browser
// never shows: on two cores it kept one busy for 130 to 180 ms of each page load, beside it.
export function chromiumArgs({ lang = 'en-US', userDataDir }) {
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', `--user-data-dir=${userDataDir}`,
                  '--disable-features=AutofillServerCommunication,WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup',
                  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
                  `--lang=${lang}`, `--accept-lang=${lang}`];
    // Chromium's sandbox refuses root; CI runs as root.
    if (process.getuid() === 0) args.push('--no-sandbox');
    return args;
}
