// The built site served as the page tests, the benchmark and the screenshots see it. Needs no
// test settings, so that what is not a test can take it too.
import { spawn } from 'node:child_process';

// serve(DIR): Python's web server on a port it chose itself, on the loopback alone.
// Returns { url, stop() }.
export async function serve(dir) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
                                     '--directory', dir, '0'],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    server.stderr.resume();  // its request log
    const port = await new Promise((resolve, reject) => {
        let out = '';
        server.stdout.on('data', (chunk) => {
            out += chunk;
            const found = /port (\d+)/.exec(out);
            if (found) resolve(Number(found[1]));
        });
        server.on('exit', (code) => reject(new Error(`the web server ended at start (${code}): ${out}`)));
    });
    server.stdout.resume();
    return {
        url: `http://127.0.0.1:${port}/`,
        stop: () => new Promise((resolve) => {
            if (server.exitCode !== null || server.signalCode !== null) return resolve();
            server.once('exit', resolve);
            server.kill();
        }),
    };
}
