// Where a page's time goes, read from Chromium's own trace (the timeline that DevTools' Performance
// panel shows): every task of the page's main thread, each split into its own time and that of
// the work it called (a forced layout inside a script counts as layout, not as script), and the
// moments that matter for loading, named by the benchmark with performance.mark().

// The timeline's events, V8's (module compile and evaluation) and WebAssembly's compile.
export const CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm',
                           'blink.user_timing', 'loading'];

// traced(PAGE, ACTION): runs ACTION with the whole browser traced; the trace's events.
export async function traced(page, action) {
    await page.tracing.start({ categories: CATEGORIES });
    let buffer;
    try {
        await action();
    } finally {
        buffer = await page.tracing.stop();
    }
    const trace = JSON.parse(Buffer.from(buffer).toString('utf8'));
    return Array.isArray(trace) ? trace : trace.traceEvents;
}

// What each of the main thread's events is, by its name: its own time goes to that kind.
const KINDS = [
    ['script', /^(FunctionCall|EventDispatch|EvaluateScript|TimerFire|FireAnimationFrame|FireIdleCallback|RunMicrotasks|v8\.|V8\.(?!GC)|wasm\.|XHRLoad|XHRReadyStateChange)/],
    ['gc', /^(MinorGC|MajorGC|V8\.GC|BlinkGC|ThreadState::)/],
    ['parse', /^(ParseHTML|ParseAuthorStyleSheet)$/],
    ['style', /^(UpdateLayoutTree|RecalculateStyles|ScheduleStyleRecalculation)$/],
    ['layout', /^(Layout|UpdateLayout)$/],
    ['paint', /^(PrePaint|Paint|PaintImage|Layerize|Commit|UpdateLayer|UpdateLayerTree|CompositeLayers|Rasterize)$/],
];
const kindOf = (name) => (KINDS.find(([, pattern]) => pattern.test(name)) || [null])[0];

// The renderer that shows URL, its main thread, and its navigation's start (time 0 of the page's
// own clock, performance.now()).
function pageThread(events, url) {
    const navigation = events.find((event) => event.name === 'navigationStart' &&
        event.args?.data?.documentLoaderURL === url);
    if (!navigation) throw new Error(`the trace has no navigation to ${url}`);
    const main = events.find((event) => event.ph === 'M' && event.name === 'thread_name' &&
        event.pid === navigation.pid && event.args.name === 'CrRendererMain');
    return { pid: navigation.pid, tid: main.tid, start: navigation.ts };
}

// Each complete event of the thread with its own time (its length less its children's).
function nested(events, { pid, tid }) {
    const own = events.filter((event) => event.pid === pid && event.tid === tid && event.ph === 'X' &&
                                        event.dur !== undefined)
        .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const stack = [];
    for (const event of own) {
        while (stack.length && stack.at(-1).ts + stack.at(-1).dur <= event.ts) stack.pop();
        const parent = stack.at(-1);
        event.self = event.dur;
        event.kind = kindOf(event.name) || parent?.kind || 'other';
        event.top = !parent;
        if (parent) parent.self -= Math.min(event.dur, parent.ts + parent.dur - event.ts);
        stack.push(event);
    }
    return own;
}

// The main thread's time from FROM to TO (microseconds of the trace's clock), by kind; what is
// left is idle (waiting for the network, for a frame).
function byKind(thread, from, to) {
    const kinds = { script: 0, style: 0, layout: 0, paint: 0, parse: 0, gc: 0, other: 0 };
    for (const event of thread) {
        const start = Math.max(from, event.ts);
        const end = Math.min(to, event.ts + event.dur);
        if (end <= start) continue;
        kinds[event.kind] += event.self * (end - start) / event.dur;
    }
    const busy = Object.values(kinds).reduce((sum, value) => sum + value, 0);
    return { ...kinds, idle: Math.max(0, to - from - busy) };
}

// The time of EVENT and of what it called, by kind (its own events only: not the task around it).
function byKindWithin(thread, event) {
    const kinds = { script: 0, style: 0, layout: 0, paint: 0, parse: 0, gc: 0, other: 0 };
    for (const inner of thread) {
        if (inner.ts >= event.ts && inner.ts + inner.dur <= event.ts + event.dur) kinds[inner.kind] += inner.self;
    }
    return kinds;
}

const ms = (microseconds) => microseconds / 1000;

// The page's requests, each URL with the time it finished loading.
function requests(events, { pid, tid }, start) {
    const urls = new Map();
    const done = new Map();
    for (const event of events) {
        const data = event.args?.data;
        if (!data?.requestId) continue;
        // The page's own requests: its service worker's are another thread's.
        if (event.name === 'ResourceSendRequest' && event.pid === pid && event.tid === tid) urls.set(data.requestId, data.url);
        if (event.name === 'ResourceFinish' && !done.has(data.requestId)) done.set(data.requestId, ms(event.ts - start));
    }
    const finished = new Map();
    for (const [id, url] of urls) if (done.has(id)) finished.set(url, done.get(id));
    return finished;
}

// The marks the benchmark set, by name: the time of the first of each, in the page's clock.
function marks(events, pid, start) {
    const found = {};
    for (const event of events) {
        if (event.pid !== pid || !event.cat?.includes('blink.user_timing')) continue;
        if (event.ph !== 'R' && event.ph !== 'I' && event.ph !== 'i' && event.ph !== 'b') continue;
        if (!(event.name in found)) found[event.name] = ms(event.ts - start);
    }
    return found;
}

// The breakdown of a page's load, from its navigation to the mark PAINTED: when each file arrived, its module scripts' compile and evaluation, the calculation's
// compile, the first Calculate, each layout, and the main thread's time by kind.
export function loadBreakdown(events, url, { painted = 'bench-painted' } = {}) {
    const where = pageThread(events, url);
    const thread = nested(events, where);
    const at = (event) => ms(event.ts - where.start);
    const named = marks(events, where.pid, where.start);
    const end = named[painted] ?? Math.max(...thread.map((event) => at(event) + ms(event.dur)));
    const inWindow = (event) => at(event) >= 0 && at(event) <= end;
    const sum = (list) => ms(list.reduce((total, event) => total + event.dur, 0));
    const modules = thread.filter((event) => inWindow(event) && /^v8\.(compileModule|evaluateModule)$/.test(event.name));
    const wasm = events.filter((event) => event.pid === where.pid && /^wasm\./.test(event.name) &&
                                          event.ph === 'X' && ms(event.ts - where.start) >= 0);
    // The outermost of the compile's events on the main thread (each holds the others).
    const onMain = thread.filter((event) => inWindow(event) && /^(wasm\.|v8\.wasm\.)/.test(event.name));
    const wasmOnMain = onMain.filter((event) => !onMain.some((other) => other !== event &&
        other.ts <= event.ts && other.ts + other.dur >= event.ts + event.dur && other.dur > event.dur));
    const compile = (...names) => wasm.find((event) => names.includes(event.name));
    const started = compile('wasm.StartStreamingCompilation', 'wasm.SyncCompile') || wasm[0];
    // The compile's last step, streamed (whole, or compile only) or not; then the instance.
    const finished = compile('wasm.FinishAsyncCompile', 'wasm.FinishStreaming', 'wasm.SyncCompile');
    const instantiated = compile('wasm.AsyncInstantiate', 'wasm.SyncInstantiate');
    const submits = thread.filter((event) => inWindow(event) && event.name === 'EventDispatch' &&
                                             event.args?.data?.type === 'submit');
    const layouts = thread.filter((event) => inWindow(event) && event.name === 'Layout' && ms(event.dur) >= 0.5)
        .map((event) => ({ at: at(event), time: ms(event.dur), objects: event.args?.beginData?.totalObjects,
                           dirty: event.args?.beginData?.dirtyObjects }));
    return {
        end,
        marks: named,
        files: requests(events, where, where.start),
        modules: modules.length ? { from: at(modules[0]), to: Math.max(...modules.map((event) => at(event) + ms(event.dur))),
                                    compile: sum(modules.filter((event) => event.name === 'v8.compileModule')),
                                    evaluate: sum(modules.filter((event) => event.name === 'v8.evaluateModule')) } : null,
        wasm: started ? { from: at(started), to: finished ? at(finished) + ms(finished.dur) : null,
                          instantiated: instantiated ? at(instantiated) : null, main: sum(wasmOnMain) } : null,
        calculate: submits.length ? {
            at: at(submits[0]), time: ms(submits[0].dur),
            kinds: Object.fromEntries(Object.entries(byKindWithin(thread, submits[0]))
                .map(([kind, time]) => [kind, ms(time)])),
        } : null,
        layouts,
        kinds: Object.fromEntries(Object.entries(byKind(thread, where.start, where.start + end * 1000))
            .map(([kind, time]) => [kind, ms(time)])),
    };
}

// The breakdown of what a page did between the marks FROM and TO (performance.mark(), each set
// once in the trace): its main thread's time by kind, and each layout.
export function spanBreakdown(events, from, to) {
    const mark = (name) => {
        const found = events.find((event) => event.name === name && event.cat?.includes('blink.user_timing'));
        if (!found) throw new Error(`the trace has no mark ${name}`);
        return found;
    };
    const first = mark(from);
    const where = { pid: first.pid, tid: first.tid };
    const thread = nested(events, where);
    const start = first.ts;
    const end = mark(to).ts;
    const layouts = thread.filter((event) => event.name === 'Layout' && event.ts >= start && event.ts <= end &&
                                             ms(event.dur) >= 0.5)
        .map((event) => ({ at: ms(event.ts - start), time: ms(event.dur), objects: event.args?.beginData?.totalObjects,
                           dirty: event.args?.beginData?.dirtyObjects }));
    return {
        time: ms(end - start),
        layouts,
        kinds: Object.fromEntries(Object.entries(byKind(thread, start, end)).map(([kind, time]) => [kind, ms(time)])),
    };
}

const fixed = (value) => (value === null || value === undefined ? '-' : value.toFixed(1));

// The kinds of main-thread time as one line.
export function kindsLine(kinds) {
    return ['script', 'style', 'layout', 'paint', 'parse', 'gc', 'other', 'idle']
        .map((kind) => `${kind} ${fixed(kinds[kind])}`).join(', ');
}

export function layoutsLine(layouts) {
    return layouts.length
        ? layouts.map((layout) => `${fixed(layout.time)} ms (${layout.dirty}/${layout.objects} objects) at ${fixed(layout.at)}`).join('; ')
        : 'none of 0.5 ms or more';
}

// A load's breakdown as lines of text, times in ms from the navigation's start.
export function loadLines(breakdown, origin) {
    const lines = [];
    if (breakdown.firstPaint !== undefined) lines.push(`HTML to first paint: ${fixed(breakdown.firstPaint)} ms`);
    const files = [...breakdown.files].filter(([url]) => url.startsWith(origin))
        .map(([url, time]) => `${new URL(url).pathname.slice(1) || '/'} ${fixed(time)}`);
    lines.push(`files loaded at: ${files.join(', ')}`);
    if (breakdown.modules) {
        lines.push(`the module scripts: compiled ${fixed(breakdown.modules.compile)} ms, evaluated ${fixed(breakdown.modules.evaluate)} ms ` +
                   `(main thread), from ${fixed(breakdown.modules.from)} to ${fixed(breakdown.modules.to)}`);
    }
    if (breakdown.wasm) {
        lines.push(`the compile of the wasm: from ${fixed(breakdown.wasm.from)} to ${fixed(breakdown.wasm.to)}, ` +
                   `instantiated at ${fixed(breakdown.wasm.instantiated)}; ${fixed(breakdown.wasm.main)} ms of it on the main thread`);
    }
    if (breakdown.marks['bench-ready'] !== undefined) lines.push(`ready at ${fixed(breakdown.marks['bench-ready'])}`);
    if (breakdown.calculate) {
        lines.push(`the first Calculate: its task ${fixed(breakdown.calculate.time)} ms at ${fixed(breakdown.calculate.at)} ` +
                   `(${['script', 'style', 'layout', 'gc'].map((kind) => `${kind} ${fixed(breakdown.calculate.kinds[kind])}`).join(', ')}: ` +
                   'a layout here is one the script forced)');
    }
    lines.push(`layouts: ${layoutsLine(breakdown.layouts)}`);
    if (breakdown.marks['bench-rows'] !== undefined) lines.push(`rows in at ${fixed(breakdown.marks['bench-rows'])}`);
    lines.push(`two animation frames later at ${fixed(breakdown.end)}`);
    if (breakdown.presented !== undefined) lines.push(`the rows shown (the frame presented) at ${fixed(breakdown.presented)}`);
    lines.push(`main thread until the two frames (ms): ${kindsLine(breakdown.kinds)}`);
    return lines;
}
