// Appended to emscripten's ES module: the page's script finds the loader here, for it holds no
// import statement (Qt 6.4's lupdate, which reads its texts, cannot parse one).
globalThis.loadCalculation = loadCalculation;
