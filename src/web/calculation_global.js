// Appended to emscripten's ES module, which the build puts first in the page's one module: the
// page's parts find the loader here, on globalThis, for they hold no import statement (Qt 6.4's
// lupdate, which reads their texts, cannot parse one).
//
// The .wasm is fetched and compiled from the moment this runs, before the page's parts (after it
// in the same module) have run at all: emscripten's own loader fetches it only when called, at
// the end of the page's start, and the compile then began 10 to 25 ms later than it does so. The
// page's <link rel="preload"> has the file on its way already, and the fetch here takes it.
const calculationFile = new URL("corvantis_calculation.wasm", import.meta.url);
const compiling = WebAssembly.compileStreaming(fetch(calculationFile, {credentials: "same-origin"}))
    // A server that sends the file without its type (application/wasm) cannot be streamed.
    .catch(() => fetch(calculationFile, {credentials: "same-origin"}).then((response) => {
        if (!response.ok) throw new Error(calculationFile + ": " + response.status);
        return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes)));
compiling.catch(() => {});  // its failure is the loader's to report, once the page asks for it

// The module's answers are read with the browser's own search for their end (Uint8Array's
// indexOf) and its own UTF-8 decoder. Emscripten's UTF8ToString looks for the end in a loop of
// script, a byte at a time: for the starting loan's answer (40 KB, a record for each of its 520
// periods) that took 1 to 12 ms of the first Calculate, before the loop is compiled; this takes
// well under one.
const answerDecoder = new TextDecoder();

function answerText(module, pointer) {
    if (!pointer) return "";
    const heap = module.HEAPU8;  // a new view whenever the memory grows
    const end = heap.indexOf(0, pointer);
    return answerDecoder.decode(heap.subarray(pointer, end < 0 ? heap.length : end));
}

globalThis.loadCalculation = () => {
    let instantiated;
    const loading = loadCalculation({
        instantiateWasm(imports, receive) {
            instantiated = compiling.then((compiled) => WebAssembly.instantiate(compiled, imports))
                .then((instance) => receive(instance));
            return {};
        },
    });
    // The module's promise waits for the instance; a failed compile rejects this one instead.
    return Promise.all([loading, instantiated]).then(([module]) => {
        module.UTF8ToString = (pointer) => answerText(module, pointer);
        return module;
    });
};
