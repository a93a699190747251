// The calculation (WebAssembly, the window's own loan library): the four inputs and the money
// settings go in as texts, the answer comes back as one text of records and fields. The page
// does no arithmetic of its own on the loan.
"use strict";

// The answer's separators: between fields, and between records (the rows).
const FIELD = "\x1f";
const RECORD = "\x1e";

let calculation = null;  // the loaded module, once it has compiled

// Calls the calculation with the four inputs and the money settings; its answer as an object.
// The periodicity goes by its position in the list, which the calculation's table reads.
function askCalculation(amount, length, interest, periodicity) {
    const module = calculation;
    const texts = [amount, length, interest, money.symbol, money.thousands, money.decimal].map(
        (text) => module.stringToNewUTF8(text));
    try {
        const answer = module.UTF8ToString(module._corvantis_calculate(
            texts[0], texts[1], texts[2], periodicity, texts[3], money.positive, money.negative,
            texts[4], texts[5]));
        return readAnswer(answer);
    } finally {
        texts.forEach((pointer) => module._free(pointer));
    }
}

function readAnswer(answer) {
    const records = answer.split(RECORD);
    const head = records[0].split(FIELD);
    if (head[0] === "rejected") return {kind: "rejected", field: head[1], message: head[2]};
    if (head[0] !== "computed") return {kind: "failed", message: head[1] || "Program Error"};
    return {
        kind: "computed",
        totalInterest: head[2], totalPrincipal: head[3], totalPeriods: head[4], payment: head[5],
        amount: head[6], amountValue: head[7], years: head[8], interest: head[9],
        amountRead: head[10],
        rows: records.slice(1).map((record) => record.split(FIELD)),
    };
}

// A number of money as the calculation's money format writes it.
function moneyText(value) {
    return calculation.UTF8ToString(calculation._corvantis_money(value));
}
