// The loan in the page's address, so that a result can be bookmarked, sent, or gone back to:
// its fragment, "#amount=150000&length=10&interest=7&periodicity=weekly", in the same words in
// every language (the amount a plain decimal with a point, as the calculation read it). A
// fragment never leaves the browser, and the page keeps nothing else: the history holds it.
// Its values only ever reach the page as the fields' text.
"use strict";

// The periodicity list's items in the address, in the list's order.
const PERIODICITIES = ["weekly", "biweekly", "monthly", "bimonthly", "quarterly", "semiannually",
                       "annually"];
// The form of each field's value in an address; a value of another form is not a loan's.
const ADDRESS_FORMS = {amount: /^[0-9]{1,30}(\.[0-9]{1,30})?$/, length: /^[0-9]{1,12}$/,
                       interest: /^[0-9]{1,12}$/};
// No loan's fragment comes near this; a longer one is no loan, and is not read.
const LONGEST_ADDRESS = 2000;
// How much of a value that is no loan's goes into its field, as the text it is.
const LONGEST_FIELD_TEXT = 1000;

let addressShown = null;  // the fragment whose loan the page shows, or last wrote
// That address's loan as the calculation read it (a fragment): null when the address names no
// loan, "" when the calculation found fault with it.
let addressLoan = null;

// The fragment of a computed OUTCOME whose periodicity is the list's item PERIODICITY.
function loanFragment(outcome, periodicity) {
    return "amount=" + outcome.amountRead + "&length=" + outcome.years +
        "&interest=" + outcome.interest + "&periodicity=" + PERIODICITIES[periodicity];
}

// The loan of an address's fragment HASH, over STARTING (the form's starting values: amount,
// length and interest as texts, periodicity as the list's item):
//   {named: whether it names any of the four keys (a longer fragment than any loan's names
//    none), values: each key's text (its starting value where missing; periodicity the item),
//    bad: the keys whose value is not of its form, in the form's order}.
// An unknown key is no key of a loan, and is passed over.
function readLoanAddress(hash, starting) {
    const loan = {named: false, values: Object.assign({}, starting), bad: []};
    const fragment = hash.startsWith("#") ? hash.slice(1) : hash;
    if (fragment.length > LONGEST_ADDRESS) return loan;
    const parameters = new URLSearchParams(fragment);
    for (const key of ["amount", "length", "interest"]) {
        if (!parameters.has(key)) continue;
        loan.named = true;
        const text = parameters.get(key);
        loan.values[key] = text;
        if (!ADDRESS_FORMS[key].test(text)) loan.bad.push(key);
    }
    if (parameters.has("periodicity")) {
        loan.named = true;
        const periodicity = PERIODICITIES.indexOf(parameters.get("periodicity"));
        // The list holds no text: it keeps its item for one that is not in it.
        if (periodicity >= 0) loan.values.periodicity = periodicity;
        else loan.bad.push("periodicity");
    }
    return loan;
}

// The texts of LOAN's fields: the amount with DECIMAL, the language's separator; a value that
// is no loan's as the text it is (at most LONGEST_FIELD_TEXT of it). The periodicity as the
// list's item.
function loanFields(loan, decimal) {
    const fields = {periodicity: loan.values.periodicity};
    for (const key of ["amount", "length", "interest"]) {
        const text = loan.values[key];
        fields[key] = loan.bad.includes(key) ? text.slice(0, LONGEST_FIELD_TEXT)
            : key === "amount" ? text.replace(".", decimal) : text;
    }
    return fields;
}

// What the Calculate of an address's LOAN shows, given OUTCOME, the calculation's answer for its
// fields: the first field at fault wins, whether its value is of no loan's form or the
// calculation rejects it; a periodicity not in the list is a Program Error, as the calculation
// says of one.
function addressOutcome(loan, outcome) {
    const order = ["amount", "length", "interest", "periodicity"];
    const rejected = outcome.kind === "rejected" ? order.indexOf(outcome.field) : order.length;
    const bad = loan.bad.length ? order.indexOf(loan.bad[0]) : order.length;
    if (bad >= rejected) return outcome;
    if (order[bad] === "periodicity") return {kind: "failed", message: "Program Error"};
    return {kind: "rejected", field: order[bad], message: ""};
}

// The loan of the address HASH when it is not the one the page shows (Back, Forward, a
// fragment typed or opened), over STARTING; null when it is. Back and Forward tell of one
// change twice (popstate and hashchange): the second finds it shown.
function newAddressLoan(hash, starting) {
    if (hash === addressShown) return null;
    addressShown = hash;
    addressLoan = null;
    return readLoanAddress(hash, starting);
}

// The address's LOAN has been calculated, with OUTCOME for the periodicity item PERIODICITY.
function addressCalculated(loan, outcome, periodicity) {
    if (!loan.named) addressLoan = null;
    else addressLoan = outcome.kind === "computed" ? loanFragment(outcome, periodicity) : "";
}

// After a Calculate with a result (OUTCOME, with the periodicity item PERIODICITY), its loan
// into the address: a new history entry when the address holds another loan, or one the
// calculation found fault with; in place when it holds the same one, or none (the first loan
// of a page opened without one).
function keepLoanInAddress(outcome, periodicity) {
    const fragment = loanFragment(outcome, periodicity);
    const hash = "#" + fragment;
    if (location.hash !== hash) {
        if (addressLoan === null || addressLoan === fragment) history.replaceState(null, "", hash);
        else history.pushState(null, "", hash);
    }
    addressShown = hash;
    addressLoan = fragment;
}
