#!/usr/bin/env python3
"""Assembles the page's static folder: the page, its style and script (the calculation's module
and the page's parts joined into one module, with the regions' currencies from CLDR), the
calculation's .wasm, one JSON file of texts per language (from the window's Qt Linguist
catalogs), the icon, the web app manifest and the service worker, whose list of files to keep
offline is the folder itself."""

import argparse
import hashlib
import json
import pathlib
import re
import shutil
import xml.etree.ElementTree as ElementTree

# The page's own files, copied as they are but for the build settings named in them.
PAGE_FILES = ["index.html", "corvantis.css", "manifest.webmanifest"]
# The parts of the page's script, joined in this order into the one module it loads
# (corvantis.js), after the calculation's module, so that the page makes one request for all its
# script: each part's names are the others' (one scope), and corvantis.js, which starts the page,
# comes last.
PAGE_SCRIPTS = ["texts.js", "money.js", "calculation.js", "totals.js", "announcement.js",
                "schedule_table.js", "report.js", "picture.js", "copy.js", "outcome.js",
                "address.js", "corvantis.js"]
# The calculation: emscripten's ES module, which opens the page's module, and its .wasm.
CALCULATION_MODULE = "corvantis_calculation.mjs"
CALCULATION_FILES = ["corvantis_calculation.wasm"]
ICON_FILES = ["corvantis.svg", "corvantis-256.png"]
# The catalogs' contexts whose texts the page says: the window's, its copy's and its print's,
# and the page script's own (named by its file).
PAGE_CONTEXTS = {"TFormMain", "ScheduleGrid", "PrintCommand", "corvantis"}


def catalog_texts(ts_file):
    """A catalog's finished translations: {context: {source: translation}}."""
    texts = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        if name not in PAGE_CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                texts.setdefault(name, {})[message.findtext("source")] = translation.text
    return texts


def region_currencies(supplemental):
    """Each region's currency today: the entry with no end date that is legal tender."""
    currencies = {}
    data = ElementTree.parse(supplemental).getroot().find("currencyData")
    for region in data.iter("region"):
        for currency in region.iter("currency"):
            if currency.get("to") is None and currency.get("tender") != "false":
                currencies[region.get("iso3166")] = currency.get("iso4217")
                break
    return currencies


def page_script(source, calculation):
    """The calculation's module and the script's parts as one module. The calculation's module
    comes first, so that its .wasm begins to compile before the page's parts have run (a second
    request for it cost the page's start 5 to 10 ms); its one export, the loader, goes, for the
    page takes it from globalThis. A part that imports or exports would break the one scope they
    share, so it stops the build."""
    module = calculation.read_text(encoding="utf-8")
    exports = re.findall(r"^export\b.*$", module, re.MULTILINE)
    if exports != ["export default loadCalculation;"] or re.search(r"^\s*import\b", module, re.MULTILINE):
        raise SystemExit(f"make_site.py: {calculation} is not the module the page expects: "
                         "one export, its loader, and no import")
    parts = [f"// ---- {calculation.name}\n" + module.replace(exports[0], "").rstrip() + "\n"]
    for name in PAGE_SCRIPTS:
        text = (source / name).read_text(encoding="utf-8")
        if re.search(r"^\s*(import|export)\b", text, re.MULTILINE):
            raise SystemExit(f"make_site.py: {name} imports or exports, but the page's parts "
                             "share one scope")
        parts.append(f"// ---- {name}\n{text.rstrip()}\n")
    return "\n".join(parts)


def write_json(path, value):
    path.write_text(json.dumps(value, ensure_ascii=False, separators=(",", ":"), sort_keys=True),
                    encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("source", "calculation", "translations", "icon", "cldr", "address", "version",
                   "output"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    source = pathlib.Path(args.source)
    output = pathlib.Path(args.output)
    if output.exists():
        shutil.rmtree(output)
    (output / "translations").mkdir(parents=True)

    address = args.address
    homepage = address if "://" in address else "https://" + address
    # The regions' currencies go into the script itself, which needs them before anything loads.
    currencies = json.dumps(region_currencies(args.cldr), separators=(",", ":"), sort_keys=True)
    settings = {"@CORVANTIS_WEB_ADDRESS@": address, "@CORVANTIS_HOMEPAGE@": homepage,
                "@CORVANTIS_VERSION@": args.version, '"@CORVANTIS_CURRENCIES@"': currencies}
    pages = {name: (source / name).read_text(encoding="utf-8") for name in PAGE_FILES}
    pages["corvantis.js"] = page_script(source, pathlib.Path(args.calculation) / CALCULATION_MODULE)
    for name, text in pages.items():
        for key, value in settings.items():
            text = text.replace(key, value)
        (output / name).write_text(text, encoding="utf-8")
    for name in CALCULATION_FILES:
        shutil.copyfile(pathlib.Path(args.calculation) / name, output / name)
    for name in ICON_FILES:
        shutil.copyfile(pathlib.Path(args.icon) / name, output / name)

    languages = []
    for ts_file in sorted(pathlib.Path(args.translations).glob("corvantis_*.ts")):
        language = ts_file.stem[len("corvantis_"):]
        languages.append(language)
        write_json(output / "translations" / (language + ".json"), catalog_texts(ts_file))

    # The worker keeps every file of the folder; its cache is named by their contents, so that a
    # new build replaces the old files as one.
    files = sorted(path.relative_to(output).as_posix() for path in output.rglob("*") if path.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (output / name).read_bytes())
    worker = (source / "service_worker.js").read_text(encoding="utf-8")
    worker = worker.replace("@CORVANTIS_CACHE@", "corvantis-" + digest.hexdigest()[:16])
    worker = worker.replace('"@CORVANTIS_FILES@"', json.dumps(["./"] + files))
    (output / "service_worker.js").write_text(worker, encoding="utf-8")
    print(f"The page in {output}: {len(files) + 1} files, languages en {' '.join(languages)}")


if __name__ == "__main__":
    main()
