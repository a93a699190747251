// The money of the browser's locale: the currency of its region (CLDR's table, which the build
// puts here), shaped as Intl writes it. The amounts' texts themselves are the calculation's own
// money format, given these settings, so that the page shows what the window shows.
"use strict";

// Each region's currency (ISO 3166 to ISO 4217), from CLDR: the build puts its table here.
const CURRENCIES = "@CORVANTIS_CURRENCIES@";
// The calculation's money formats, by their number: where the symbol, the number and the sign go.
const POSITIVE_PATTERNS = ["$1", "1$", "$ 1", "1 $"];
const NEGATIVE_PATTERNS = ["($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                           "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"];
const BIDI_MARKS = /[\u200e\u200f\u061c]/g;

let money = null;

// The shape of an amount as a pattern: "$" the symbol, "1" the number, "-" the sign, " " a space.
function shape(parts) {
    let pattern = "";
    for (const part of parts) {
        const value = part.value.replace(BIDI_MARKS, "");
        let token = "";
        if (part.type === "currency") token = "$";
        else if (part.type === "minusSign") token = "-";
        else if (["integer", "group", "decimal", "fraction"].includes(part.type)) token = "1";
        else if (part.type === "literal") token = value.replace(/\s+/g, " ").replace(/[^ ()]/g, "");
        if (token === "1" && pattern.endsWith("1")) continue;
        pattern += token;
    }
    return pattern.replace(/ +/g, " ").trim();
}

// The money settings of the browser's locale: the currency of its region (CLDR), shaped as
// Intl writes it; the calculation's defaults where the locale names no region with a currency.
// A locale that is no language tag ("C") has en-US's, the starting dollars.
function moneySettings(locale, currencies) {
    const settings = {symbol: "", positive: 0, negative: 0, thousands: ",", decimal: "."};
    let region;
    try {
        region = localeWithRegion(locale).region;
    } catch (error) {
        return moneySettings("en-US", currencies);
    }
    const currency = region && currencies[region];
    if (!currency) return settings;
    const format = new Intl.NumberFormat(locale, {
        style: "currency", currency, minimumFractionDigits: 2, maximumFractionDigits: 2});
    const negative = format.formatToParts(-1234567.5);
    const positive = format.formatToParts(1234567.5);
    const part = (type) => negative.find((candidate) => candidate.type === type);
    settings.symbol = part("currency") ? part("currency").value.replace(BIDI_MARKS, "").trim() : "";
    if (part("group")) settings.thousands = part("group").value;
    if (part("decimal")) settings.decimal = part("decimal").value;
    settings.positive = Math.max(0, POSITIVE_PATTERNS.indexOf(shape(positive)));
    const negativeShape = shape(negative);
    const code = NEGATIVE_PATTERNS.indexOf(negativeShape);
    settings.negative = code >= 0 ? code : (settings.positive % 2 === 0 ? 1 : 5);
    return settings;
}
