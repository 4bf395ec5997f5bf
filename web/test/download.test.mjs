// What a first visit downloads: everything that crosses the wire between a fresh browser and
// the server, from the navigation until the service worker holds the offline copy, against
// the bytes of the page's own loads. The offline copy must come from what the page already
// loaded, not from a second download.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer, connect } from 'node:net';
import { Server, Browser, PHONE, started, watchErrors } from './browser.mjs';

// A TCP relay in front of the site's server that counts the bytes sent to the browser and the
// requests the browser made. Every request goes through it, the service worker's too.
async function countingRelay(port) {
  const count = { bytes: 0, requests: 0, last: Date.now() };
  const relay = createServer((client) => {
    const upstream = connect(port, '127.0.0.1');
    client.on('data', (d) => {
      count.requests += (d.toString('latin1').match(/^(GET|HEAD|POST) /gm) || []).length;
      upstream.write(d);
    });
    upstream.on('data', (d) => {
      count.bytes += d.length;
      count.last = Date.now();
      client.write(d);
    });
    for (const [a, b] of [[client, upstream], [upstream, client]]) {
      a.on('end', () => b.end());
      a.on('error', () => b.destroy());
    }
  });
  await new Promise((r) => relay.listen(0, '127.0.0.1', r));
  return { relay, count, url: `http://127.0.0.1:${relay.address().port}/` };
}

// Until nothing has come for a while (the browser fetches the manifest's icons when it likes).
async function quiet(count, ms = 1500) {
  while (Date.now() - count.last < ms) await new Promise((r) => setTimeout(r, 100));
}

// The browsers the page picks a build for: its own probe refused for the scalar one.
const builds = [
  { name: 'with WebAssembly SIMD', build: 'simd', wasm: 'bloompot.wasm', other: 'bloompot-scalar.wasm' },
  { name: 'without WebAssembly SIMD', build: 'scalar', wasm: 'bloompot-scalar.wasm', other: 'bloompot.wasm' },
];
for (const c of builds) {
  test(`a first visit in a browser ${c.name} downloads the site once, and keeps that build offline`, { timeout: 120000 }, async () => {
    const server = await new Server().start();
    const { relay, count, url } = await countingRelay(server.port);
    const browser = await new Browser().launch();
    const errors = [];
    try {
      const page = await browser.browser.newPage();
      watchErrors(page, errors);
      if (c.build === 'scalar') {
        await page.evaluateOnNewDocument(() => {
          const validate = WebAssembly.validate;
          WebAssembly.validate = (bytes) => !new Uint8Array(bytes.buffer || bytes).includes(0xfd) &&
            validate.call(WebAssembly, bytes);
        });
      }
      // The page's own loads, as the browser counts them on the wire (headers included).
      const own = new Map();
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      cdp.on('Network.loadingFinished', (e) => own.set(e.requestId, e.encodedDataLength));
      await page.setViewport(PHONE);
      await page.goto(url, { waitUntil: 'load' });
      await started(page);
      assert.equal(await page.evaluate(() => window.bloompot.build), c.build);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
      await quiet(count);
      const pageBytes = [...own.values()].reduce((a, b) => a + b, 0);
      const ratio = count.bytes / pageBytes;
      console.log(`first visit, ${c.build} build: ${count.bytes} bytes in ${count.requests} requests; ` +
        `the page's own loads ${pageBytes} bytes in ${own.size}; ${ratio.toFixed(3)}×`);
      assert.ok(ratio <= 1.2, `a first visit fetched ${ratio.toFixed(2)}× the page's own bytes`);
      const kept = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('bloompot-')));
        return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
      });
      assert.ok(kept.includes(c.wasm), `the offline copy keeps ${c.wasm}`);
      assert.ok(!kept.includes(c.other), `the offline copy leaves out ${c.other}`);
      await page.close();
    } finally {
      await browser.close();
      relay.close();
      await server.stop();
    }
    assert.deepEqual(errors, []);
  });
}
