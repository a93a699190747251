// The page's texts: the window's catalogs (one JSON file per language, made from its .ts files),
// the first of the browser's languages that the window speaks, and the words put in place.
//
// The page's own texts are marked with qsTranslate("corvantis", ...), in whichever file says
// them, so that Qt's lupdate collects them into the window's catalogs under that one context;
// the window's texts are looked up by their own context.
"use strict";

// The languages the window speaks besides English, as its catalogs are named.
const LANGUAGES = ["de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN", "he"];
const RIGHT_TO_LEFT = ["he"];

let catalog = {};

function translate(context, source) {
    const texts = catalog[context];
    return texts && Object.prototype.hasOwnProperty.call(texts, source) ? texts[source] : source;
}

// A text of the catalogs' CONTEXT; lupdate finds the calls by this name.
function qsTranslate(context, source) {
    return translate(context, source);
}

// QString::arg for %1 ... %9, each replaced once, in one pass.
function arg(text, values) {
    return text.replace(/%([1-9])/g, (match, digit) =>
        digit - 1 < values.length ? values[digit - 1] : match);
}

// A caption as it names its field: without its spaces and closing colon (any language's).
function fieldName(caption) {
    return caption.trim().replace(/[:\uff1a]$/, "").trim();
}

// The locale of the language tag TAG with its region: its own, or else its likely one
// (CLDR's likely subtags, "pt" as pt-BR). A tag that names its region is not looked up: the
// first lookup costs the page's start 2 to 3 ms, and browsers mostly name one (en-US).
function localeWithRegion(tag) {
    const locale = new Intl.Locale(tag);
    return locale.region ? locale : locale.maximize();
}

// The first of the browser's languages that the window speaks: "" for English, as for a
// language it does not speak. A language alone takes its likely region ("pt" is pt_BR). A
// language that is no language tag (the C library's "C", which WebKitGTK gives under
// LANG=C.UTF-8) is read as en-US, as the money reads it.
function chooseLanguage(preferred) {
    for (const tag of preferred) {
        let locale;
        try {
            locale = localeWithRegion(tag);
        } catch (error) {
            return "";
        }
        if (locale.language === "en") return "";
        const name = locale.language + (locale.region ? "_" + locale.region : "");
        if (LANGUAGES.includes(name)) return name;
        if (LANGUAGES.includes(locale.language)) return locale.language;
    }
    return "";
}

function isRightToLeft() {
    return document.documentElement.dir === "rtl";
}

// Speaks LANGUAGE ("" for English) with TEXTS, its catalog: every marked element's words.
function applyTexts(language, texts) {
    catalog = texts;
    const root = document.documentElement;
    root.lang = language ? language.replace("_", "-") : "en";
    root.dir = RIGHT_TO_LEFT.includes(language) ? "rtl" : "ltr";
    for (const element of document.querySelectorAll("[data-text]")) {
        const [context, source] = element.dataset.text.split("|");
        element.textContent = translate(context, source);
    }
    for (const element of document.querySelectorAll("[data-caption]")) {
        element.textContent = fieldName(translate("TFormMain", element.dataset.caption));
    }
    for (const element of document.querySelectorAll("[data-label]")) {
        const [context, source] = element.dataset.label.split("|");
        element.setAttribute("aria-label", translate(context, source));
    }
    //: The one button of a message, which closes it.
    document.getElementById("message-ok").textContent = qsTranslate("corvantis", "OK");
    setPageFoot(translate("PrintCommand", "Page %1 of %2"));
}

// "Page N of M" at the foot of every printed page, where the browser draws page margin boxes.
function setPageFoot(text) {
    const quoted = (part) => '"' + part.replace(/[\\"]/g, "\\$&").replace(/\n/g, " ") + '"';
    const pieces = text.split(/(%[12])/).filter((piece) => piece !== "").map((piece) =>
        piece === "%1" ? "counter(page)" : piece === "%2" ? "counter(pages)" : quoted(piece));
    const sheet = [...document.styleSheets].find((candidate) =>
        candidate.href && candidate.href.endsWith("corvantis.css"));
    if (!sheet || pieces.length === 0) return;
    try {
        sheet.insertRule("@page { @bottom-center { content: " + pieces.join(" ") + "; } }",
                         sheet.cssRules.length);
    } catch (error) {
        // A browser without page margin boxes prints no page numbers.
    }
}
