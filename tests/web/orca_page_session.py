"""Listens to the page in Chromium or Firefox with Debian's screen reader, Orca, as a blind user
would.

Run by orca_page_session (which provides the X server, the session bus and the accessibility
bus, in namespaces of their own):
    orca_page_session.py SITE SCHEDULE_TEXTS WORK BROWSER [LANGUAGE]

BROWSER is chromium or firefox. With a LANGUAGE (de), the browser asks for the page in that
language and Orca speaks it: then only the page's own words are checked (the field names from
the window's catalog, the values, the result in that region's money, the message), since Orca
words its own part in that language.
Serves SITE on this namespace's loopback, starts Orca with its debug log (every utterance is a
"SPEECH OUTPUT" line), then the browser on the page, with its accessibility on, and types on the
X server's keyboard with xdotool: Tab through the fields and the periodicity list to Calculate,
Return on it, Return again with the same values, a rejected amount, and the same values once
more. After each key it waits until Orca has finished speaking, and checks that it heard each
field's name and value, the result that the live region announces at every Calculate (the same
result again too), and after a rejected one the message and nothing of the last result.
With CORVANTIS_ORCA_LOG=FILE, Orca's whole debug log is kept there.
"""

import gettext
import json
import os
import re
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ACCESSIBILITY = os.path.join(HERE, "..", "accessibility")
sys.path.insert(0, ACCESSIBILITY)
from session_checks import check, finish, stop  # noqa: E402

SITE, SCHEDULE_TEXTS, WORK, BROWSER = sys.argv[1:5]
LANGUAGE = sys.argv[5] if len(sys.argv) > 5 and sys.argv[5] else None
# Each language the session speaks: the browser's language and the calculation's money settings
# for its region's currency (symbol, positive and negative patterns, separators).
LANGUAGES = {"de": ("de-DE", ["€", "3", "8", ".", ","])}
LOG = os.path.join(WORK, "orca.log")
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:[\[{]|voice=|$)", re.M)
log_position = 0


def settle(quiet=1.2, limit=20.0):
    """Waits until Orca's log has stopped growing: Orca has said all a key made it say."""
    end = time.monotonic() + limit
    size, since = -1, time.monotonic()
    while time.monotonic() < end:
        now = os.path.getsize(LOG) if os.path.exists(LOG) else 0
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        time.sleep(0.1)


def spoken():
    """What Orca said since the last call (its echo of the keys is off: run_orca.py)."""
    global log_position
    with open(LOG, encoding="utf-8", errors="replace") as log:
        log.seek(log_position)
        text = log.read()
        log_position = log.tell()
    return UTTERANCE.findall(text)


def heard_until(expect, limit=60.0):
    """Everything Orca says until it has said each of EXPECT's texts (then until it is quiet),
    or all it said within LIMIT seconds: the point where a wait gives up, never a pause of its
    own."""
    heard = []
    end = time.monotonic() + limit
    while time.monotonic() < end:
        heard += spoken()
        if says(heard, expect):
            break
        time.sleep(0.1)
    settle()
    return heard + spoken()


def says(heard, expect):
    text = " | ".join(heard)
    return all(part in text for part in expect)


def hears(chord, expect, what):
    """One key, and Orca saying each of EXPECT's texts for it."""
    subprocess.run(["xdotool", "key", "--delay", "80", chord], check=True)
    heard = heard_until(expect)
    print(f"        {chord}: {heard}", flush=True)
    check(says(heard, expect), f"{what}: {expect}" + ("" if says(heard, expect) else f", heard {heard}"))
    return heard


def expected(amount, length, interest, periodicity, money=()):
    out = subprocess.run([SCHEDULE_TEXTS, amount, length, interest, str(periodicity), *money],
                         check=True, capture_output=True, text=True).stdout.splitlines()
    return out[1].split("\t"), out[2].split("\t")  # after "computed": the totals, the figures


def catalog(language):
    """The window's catalog for LANGUAGE: its translation of each (context, source)."""
    path = os.path.join(HERE, "..", "..", "src", "window", "translations", f"corvantis_{language}.ts")
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text and translation.get("type") is None:
                texts[(name, message.findtext("source"))] = translation.text
    return lambda context, source: texts[(context, source)]


def field_name(caption):
    return re.sub(r"[:\uff1a]$", "", caption.strip()).strip()


def serve():
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1",
                               "--directory", SITE, "0"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = server.stdout.readline()
    found = re.search(r"port (\d+)", line)
    if not found:
        raise SystemExit(f"FAILED  the web server did not start: {line!r}")
    return server, f"http://127.0.0.1:{found.group(1)}/"


def start_orca():
    home = os.path.join(WORK, "home")
    os.makedirs(home)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    orca = subprocess.Popen([sys.executable, os.path.join(ACCESSIBILITY, "run_orca.py"), LOG],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Orca says it is on in the language it runs in.
    started = gettext.translation("orca", localedir="/usr/share/locale", languages=[LANGUAGE or "en"],
                                  fallback=True).gettext("Screen reader on.").rstrip(".")
    end = time.monotonic() + 60
    while time.monotonic() < end:
        if os.path.exists(LOG) and started in open(LOG, errors="replace").read():
            return orca
        if orca.poll() is not None:
            raise SystemExit("FAILED  Orca ended at start")
        time.sleep(0.2)
    raise SystemExit("FAILED  Orca did not start")


def start_chromium(url, language):
    profile = os.path.join(WORK, "chromium")
    arguments = ["/usr/bin/chromium", "--force-renderer-accessibility", "--disable-gpu",
                 "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--password-store=basic",
                 f"--user-data-dir={profile}", f"--lang={language}", f"--accept-lang={language}",
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                 "--window-position=0,0", "--window-size=1200,1000", f"--app={url}"]
    if os.getuid() == 0:
        arguments.append("--no-sandbox")  # Chromium's sandbox refuses root
    # Its temporary files in the session's folder too: stopped, Chromium leaves the folder of its
    # profile's lock (org.chromium.Chromium.*) where it made it.
    return subprocess.Popen(arguments, env=dict(os.environ, HOME=WORK, TMPDIR=WORK),
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(WORK, "chromium.log"), "w"))


# A Firefox profile of the test's own: no first-run pages, nothing asked at start, the page's
# language, and every request but the loopback's sent to a proxy that is not there.
FIREFOX_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "startup.homepage_welcome_url": "",
    "browser.startup.firstrunSkipsHomepage": True,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.newtab.preload": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1", "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": 9,
    "network.proxy.no_proxies_on": "127.0.0.1",
    "network.proxy.allow_hijacking_localhost": False,
}


def start_firefox(url, language):
    profile = os.path.join(WORK, "firefox")
    os.makedirs(profile)
    preferences = dict(FIREFOX_PREFERENCES, **{"intl.accept_languages": language,
                                               "intl.locale.requested": language})
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as user:
        for name, value in preferences.items():
            user.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    # GNOME_ACCESSIBILITY: Firefox gives its accessibility to the bus, as on a desktop with a
    # screen reader on.
    return subprocess.Popen(["/usr/bin/firefox-esr", "--no-remote", "--profile", profile,
                             "--new-instance", url],
                            env=dict(os.environ, HOME=WORK, TMPDIR=WORK, GNOME_ACCESSIBILITY="1"),
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(WORK, "firefox.log"), "w"))


def main():
    server, url = serve()
    orca = start_orca()
    settle()
    spoken()
    language = LANGUAGES[LANGUAGE][0] if LANGUAGE else "en-US"
    browser = (start_firefox if BROWSER == "firefox" else start_chromium)(url, language)
    try:
        # Without a window manager the page's window is given the keyboard by hand.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Corvantis", "windowfocus", "--sync"],
                       check=True, timeout=120)
        run_translated() if LANGUAGE else run()
    finally:
        stop(orca)
        stop(browser)
        stop(server)
        kept = os.environ.get("CORVANTIS_ORCA_LOG")
        if kept:
            shutil.copyfile(LOG, kept)
    return finish()


def calculates(key, totals, what):
    """KEY is a Calculate with a result: Orca says each of TOTALS, announced by the live region."""
    return hears(key, totals, what)


def rejects(key, message, totals, what):
    """KEY is a rejected Calculate: Orca says MESSAGE (each of its texts), and no figure of the
    last result."""
    heard = hears(key, message, what)
    figures = [re.sub(r"^[^:]*:\s*", "", total) for total in totals]
    left = [figure for figure in figures if says(heard, [figure])]
    check(not left, f"{what}: nothing of the last result" + (f", heard {left}" if left else ""))


def run():
    summary, _ = expected("150000", "10", "7", 0)
    # The page starts with the focus on the amount: Orca reads the page as it loads, then
    # the field's name and value.
    start = heard_until(["Loan amount entry 150000 selected."], limit=120)
    print(f"        start: {start}", flush=True)
    check(says(start, ["Loan amount entry 150000 selected."]), "at start: the amount's name and value")
    hears("Tab", ["Loan length entry 10 selected.", "years"], "Tab to the length: its name, value and unit")
    hears("Tab", ["Annual interest entry 7 selected.", "%"], "Tab to the interest: its name, value and unit")
    hears("Tab", ["Pay periodicity combo box.", "Weekly."], "Tab to the periodicity: its name and item")
    hears("Tab", ["Calculate", "button"], "Tab to Calculate: a button")
    # The live region's announcement: every total, as the window's notification tells them,
    # at every Calculate, the same result again too.
    calculates("Return", summary, "Calculate: the result, announced by the live region")
    calculates("Return", summary, "Calculate again with the same values: the result again")
    # A rejected amount: the message, and the focus back on the amount after OK.
    hears("shift+Tab", ["Pay periodicity"], "Shift+Tab back to the periodicity")
    hears("shift+Tab", ["Annual interest"], "to the interest")
    hears("shift+Tab", ["Loan length"], "to the length")
    hears("shift+Tab", ["Loan amount"], "to the amount")
    subprocess.run(["xdotool", "type", "--delay", "150", "abc"], check=True)
    settle()
    spoken()
    rejects("Return", ["Loan amount is not valid.", "OK"], summary,
            "Enter with a rejected amount: the message and OK")
    hears("Return", ["Loan amount", "abc"], "OK puts the focus back on the amount")
    # The same values once more, after the message: the same result, heard once more.
    subprocess.run(["xdotool", "type", "--delay", "150", "150000"], check=True)
    settle()
    spoken()
    calculates("Return", summary, "Enter with the starting values again: the result once more")


def run_translated():
    tr = catalog(LANGUAGE)
    _, figures = expected("150000", "10", "7", 0, LANGUAGES[LANGUAGE][1])
    names = [field_name(tr("TFormMain", caption))
             for caption in ("Loan amount: ", "Loan length:", "Annual interest:", "Pay periodicity:")]
    start = heard_until([names[0], "150000"], limit=120)
    print(f"        start: {start}", flush=True)
    check(says(start, [names[0], "150000"]), f"at start: the amount's name and value, {names[0]}")
    hears("Tab", [names[1], "10", tr("TFormMain", "years")], "Tab to the length: its name, value and unit")
    hears("Tab", [names[2], "7", "%"], "Tab to the interest: its name, value and unit")
    hears("Tab", [names[3], tr("TFormMain", "Weekly")], "Tab to the periodicity: its name and item")
    hears("Tab", [tr("TFormMain", "Calculate")], "Tab to Calculate")
    totals = [tr("TFormMain", caption).replace("%1", figure) for caption, figure in
              zip(("Total Interest: %1", "Total Principal: %1", "Total Periods: %1", "Payment Per Period: %1"),
                  figures)]
    calculates("Return", totals, "Calculate: the result in the region's money, announced by the live region")
    calculates("Return", totals, "Calculate again with the same values: the result again")
    for name in reversed(names):
        hears("shift+Tab", [name], f"Shift+Tab back to {name}")
    subprocess.run(["xdotool", "type", "--delay", "150", "abc"], check=True)
    settle()
    spoken()
    rejects("Return", [tr("TFormMain", "Loan amount is not valid.")], totals,
            "Enter with a rejected amount: the message")
    hears("Return", [names[0], "abc"], "OK puts the focus back on the amount")
    subprocess.run(["xdotool", "type", "--delay", "150", "150000"], check=True)
    settle()
    spoken()
    calculates("Return", totals, "Enter with the starting values again: the result once more")


if __name__ == "__main__":
    sys.exit(main())
