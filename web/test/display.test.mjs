// What a player sees, whatever the browser: with WebGL and without it the picture covers the
// whole drawing buffer and a touch acts where it lands; on a screen taller than the game's the
// bars above and below carry on the scene's own edges, and the picture reaches the box's right
// edge; a browser without WebAssembly SIMD loads the build without it and plays.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Server, Browser, openGame, watchErrors, started, waitForState, objectNamed, worldToPage,
  touch } from './browser.mjs';

const env = {};
before(async () => {
  env.server = await new Server().start();
  env.browser = await new Browser().launch();
  // As a browser with WebGL off or blocklisted: SDL draws in software.
  env.noGL = await new Browser().launch(['--disable-3d-apis']);
});
after(async () => {
  await env.browser?.close();
  await env.noGL?.close();
  await env.server?.stop();
});

function phone(width, height, deviceScaleFactor) {
  return { width, height, deviceScaleFactor, isMobile: true, hasTouch: true };
}

async function touchObject(page, path) {
  const o = await objectNamed(page, path);
  assert.ok(o, `${path} is on screen`);
  const p = await worldToPage(page, o.x, o.y);
  await touch(page, p.x, p.y);
}

// The list's button opens the list: off the middle and the corner, so a touch mapped to another
// box misses it.
async function listOpensAndCloses(page) {
  await touchObject(page, 'menu/b0');
  await waitForState(page, (s) => s.stage === 10, 5000);
  await page.keyboard.press('Escape');
  await waitForState(page, (s) => s.stage === 1, 5000);
}

// The page as the player sees it, in device pixels: get(x, y) in CSS pixels gives [r, g, b].
async function screenshot(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  const shot = await page.evaluate(async (b64) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return { w: c.width, h: c.height, data: Array.from(g.getImageData(0, 0, c.width, c.height).data) };
  }, png);
  const dpr = await page.evaluate(() => devicePixelRatio);
  return {
    ...shot,
    dpr,
    at(px, py) {  // device pixels
      const i = (Math.min(shot.h - 1, Math.max(0, py)) * shot.w + Math.min(shot.w - 1, Math.max(0, px))) * 4;
      return [shot.data[i], shot.data[i + 1], shot.data[i + 2]];
    },
    get(x, y) { return this.at(Math.floor(x * dpr), Math.floor(y * dpr)); },
  };
}

// A row of the WebGL drawing buffer at a fraction of its height, as [r, g, b] per pixel: read in
// the animation frame after one the game drew (a resize makes it draw afresh), before the
// browser shows and clears it.
async function bufferRow(page, fraction) {
  return page.evaluate((f) => new Promise((resolve, reject) => {
    window.dispatchEvent(new Event('resize'));
    let tries = 0;
    const look = () => {
      const gl = Module.ctx, w = gl.drawingBufferWidth, y = Math.floor(gl.drawingBufferHeight * f);
      const px = new Uint8Array(w * 4);
      gl.readPixels(0, y, w, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
      if (px.some((v, i) => i % 4 !== 3 && v !== 0)) {
        resolve(Array.from({ length: w }, (_, x) => [px[4 * x], px[4 * x + 1], px[4 * x + 2]]));
      } else if (++tries > 60) {
        reject(new Error('no drawn frame to read'));
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  }), fraction);
}

const distance = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);

const withoutWebGL = [1, 2, 2.625].map((ratio) => ({
  name: `without WebGL at a device pixel ratio of ${ratio}, the picture covers the buffer and a touch opens the list`,
  ratio,
}));
for (const c of withoutWebGL) {
  test(c.name, { timeout: 120000 }, async () => {
    const errors = [];
    const page = await openGame(env.noGL.browser, env.server.url, 'seed=3', { viewport: phone(412, 846, c.ratio), errors });
    await waitForState(page, (s) => s.stage === 1, 60000);
    const drawn = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const g = canvas.getContext('2d');  // SDL's own: it draws in software through a 2D context
      const block = (x, y) => Array.from(g.getImageData(x, y, 8, 8).data);
      return { software: window.bloompot.software, w: canvas.width, h: canvas.height,
        cssW: canvas.clientWidth, cssH: canvas.clientHeight,
        topLeft: block(0, 0), bottomRight: block(canvas.width - 8, canvas.height - 8) };
    });
    assert.equal(drawn.software, true, 'SDL draws in software');
    assert.deepEqual([drawn.w, drawn.h], [drawn.cssW, drawn.cssH], 'the buffer is the box, as SDL draws it');
    for (const [corner, px] of [['top left', drawn.topLeft], ['bottom right', drawn.bottomRight]]) {
      const blank = px.filter((v, i) => i % 4 === 3 ? v !== 255 : false).length;
      const dark = px.filter((v, i) => i % 4 !== 3 && v > 24).length;
      assert.equal(blank, 0, `${corner}: every pixel drawn`);
      assert.ok(dark > 0, `${corner}: the scene, not the clear colour`);
    }
    // What the player sees: the scene in the box's far corner too, not the page behind it.
    const shot = await screenshot(page);
    const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
    const corner = shot.get(box.right - 3, box.bottom - 3);
    assert.ok(distance(corner, [0, 0, 0]) > 60 && distance(corner, [35, 58, 36]) > 60, `the far corner shows ${corner}`);
    await listOpensAndCloses(page);
    await page.close();
    assert.deepEqual(errors, []);
  });
}

const tall = [
  { name: 'a 412×915 phone at 2.625', viewport: phone(412, 915, 2.625) },
  { name: 'a 360×800 phone at 3', viewport: phone(360, 800, 3) },
].map((c) => ({ ...c, name: `on ${c.name}, the bars carry on the scene's edges and the picture reaches the right edge` }));
for (const c of tall) {
  test(c.name, { timeout: 120000 }, async () => {
    const errors = [];
    const page = await openGame(env.browser.browser, env.server.url, 'seed=3', { viewport: c.viewport, errors });
    await waitForState(page, (s) => s.stage === 1, 60000);
    // The buffer covers the box: rounded up, not down (412 CSS pixels at 2.625 are 1081.5).
    // At the page's drawing scale, which a busy machine may have lowered from the device's.
    const b = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return { w: canvas.width, h: canvas.height, cssW: canvas.clientWidth, cssH: canvas.clientHeight,
        ratio: window.bloompot.pixelRatio };
    });
    assert.deepEqual([b.w, b.h], [Math.ceil(b.cssW * b.ratio - 0.1), Math.ceil(b.cssH * b.ratio - 0.1)]);
    for (const screen of ['menu', 'list']) {
      if (screen === 'list') {
        await touchObject(page, 'menu/b0');
        await waitForState(page, (s) => s.stage === 10, 5000);
      }
      // The rows are read again once the screen's pictures are painted.
      await new Promise((r) => setTimeout(r, 1500));
      await page.waitForFunction(() => getComputedStyle(document.getElementById('margin')).display === 'block', { timeout: 10000 });
      const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
      assert.ok(box.top > 40, `a tall screen leaves bars: ${JSON.stringify(box)}`);
      const shot = await screenshot(page);
      for (const x of [0.1, 0.5, 0.9].map((f) => box.left + f * box.width)) {
        const above = shot.get(x, box.top - 2), top = shot.get(x, box.top + 1);
        const below = shot.get(x, box.bottom + 2), bottom = shot.get(x, box.bottom - 1);
        assert.ok(distance(above, top) < 30, `${screen}: above the box ${above}, its top row ${top}`);
        assert.ok(distance(below, bottom) < 30, `${screen}: below the box ${below}, its bottom row ${bottom}`);
      }
      // The buffer's last column is the picture's, as the ones beside it.
      for (const f of [0.3, 0.5, 0.7]) {
        const row = await bufferRow(page, f);
        const edge = row[row.length - 1], inside = row[row.length - 4];
        assert.ok(distance(edge, inside) < 45, `${screen}: the right edge ${edge} against ${inside} beside it`);
      }
    }
    await page.keyboard.press('Escape');
    await waitForState(page, (s) => s.stage === 1, 5000);
    await page.close();
    assert.deepEqual(errors, []);
  });
}

// What the page's probes hear, as each kind of browser answers them: by opcode, 0xfd opens a
// SIMD instruction and 0xfc 0x0a is memory.copy, the bulk memory operation.
const browsers = [
  { name: 'with WebAssembly SIMD', refuse: null, build: 'simd', wasm: '/bloompot.wasm' },
  { name: 'without WebAssembly SIMD (Safari 15 to 16.3)', refuse: 'simd', build: 'scalar', wasm: '/bloompot-scalar.wasm' },
  { name: 'without bulk memory (Safari 14)', refuse: 'bulk', note: /too old for the game: its WebAssembly lacks the bulk memory/ },
  { name: 'without WebAssembly (Lockdown Mode)', refuse: 'all', note: /runs no WebAssembly/ },
].map((c) => ({ ...c, name: `a browser ${c.name} ${c.build ? `loads the ${c.build} build alone and plays` : 'gets a note that says so'}` }));
for (const c of browsers) {
  test(c.name, { timeout: 120000 }, async () => {
    const errors = [], wasm = [];
    const page = await env.browser.browser.newPage();
    watchErrors(page, errors);
    page.on('request', (r) => { if (/\.wasm$/.test(new URL(r.url()).pathname)) wasm.push(new URL(r.url()).pathname); });
    if (c.refuse) {
      await page.evaluateOnNewDocument((refuse) => {
        if (refuse === 'all') {
          delete globalThis.WebAssembly;
          return;
        }
        const validate = WebAssembly.validate;
        WebAssembly.validate = (bytes) => {
          const b = new Uint8Array(bytes.buffer || bytes);
          for (let i = 0; i + 1 < b.length; ++i)
            if (refuse === 'simd' ? b[i] === 0xfd : b[i] === 0xfc && b[i + 1] === 0x0a) return false;
          return validate.call(WebAssembly, bytes);
        };
      }, c.refuse);
    }
    await page.setViewport(phone(412, 846, 2));
    await page.goto(env.server.url + '?seed=3', { waitUntil: 'load' });
    if (c.build) {
      await started(page);
      await waitForState(page, (s) => s.stage === 1, 60000);
      assert.equal(await page.evaluate(() => window.bloompot.build), c.build);
      assert.deepEqual(wasm, [c.wasm], 'only its own build is downloaded');
      await listOpensAndCloses(page);
    } else {
      const shown = await page.evaluate(() => ({
        note: getComputedStyle(document.getElementById('note')).display,
        text: document.getElementById('note').textContent,
        loading: getComputedStyle(document.getElementById('loading')).display,
      }));
      assert.equal(shown.note, 'block');
      assert.match(shown.text, c.note);
      assert.equal(shown.loading, 'none', 'no "Bloompot…" as if it were loading');
      assert.deepEqual(wasm, [], 'no build is downloaded');
    }
    await page.close();
    assert.deepEqual(errors, []);
  });
}
