// The page's control protocol against the desktop game's, answer by answer; and the page's menu
// against the desktop's shot of the same frame.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { NativeGame } from './native.mjs';
import { openGame, control, nativeBinary, tempDir } from './browser.mjs';
import { siteAndBrowser } from './fixture.mjs';

const env = siteAndBrowser();

// From the opening to the menu, a refused, a skipped and a watched video, a battle with taps, a
// hold and its back key, the list and back, a shot, the back key on the menu (which saves and
// ends the game). Every command of the protocol but quit, and two that are not.
function script() {
  const s = ['state', 'objects', 'step 100', 'objects', 'step 1', 'state', 'bogus', 'step x',
    'step 371', 'state', 'objects menu/',
    'ads none', 'tap 3.35 -6.35', 'step 1', 'state', 'step 30', 'objects',
    'ads skip', 'tap 3.35 -6.35', 'step 1', 'state', 'step 30',
    'ads fill', 'tap 3.35 -6.35', 'step 1', 'state', 'step 1', 'state', 'step 60',
    'tap -3.47 6.86', 'step 1', 'state'];
  for (let i = 0; i < 4; ++i) s.push('step 30', 'state', 'objects');
  // The battle: the pot taken left and right while the figures bounce.
  for (let i = 0; i < 40; ++i) {
    if (i % 8 === 0) s.push(`tap ${i % 16 === 0 ? -2.5 : 2.5} -4`);
    if (i === 20) s.push('down 0 -5', 'step 12', 'objects', 'up 0 -5');
    s.push('step 5', i % 10 === 9 ? 'objects pot' : 'objects');
  }
  s.push('back', 'step 1', 'state', 'step 60', 'objects',
    'tap -3.35 -6.35', 'step 30', 'state', 'objects', 'step 30', 'back', 'step 30', 'state',
    'shot shot.png', 'back', 'step 1');
  return s;
}

// The first place two answers differ: the object and field (or state field), both values.
function firstDifference(a, b) {
  const x = JSON.parse(a), y = JSON.parse(b);
  if (x.objects && y.objects) {
    if (x.objects.length !== y.objects.length) return `${x.objects.length} objects against ${y.objects.length}`;
    for (let i = 0; i < x.objects.length; ++i)
      for (const k of Object.keys(x.objects[i]))
        if (JSON.stringify(x.objects[i][k]) !== JSON.stringify(y.objects[i][k]))
          return `${x.objects[i].path}.${k}: ${JSON.stringify(x.objects[i][k])} against ${JSON.stringify(y.objects[i][k])}`;
  }
  for (const k of Object.keys(x))
    if (JSON.stringify(x[k]) !== JSON.stringify(y[k]))
      return `${k}: ${JSON.stringify(x[k])} against ${JSON.stringify(y[k])}`;
  return 'the texts differ';
}

test('the page answers the control protocol as the desktop game does', { timeout: 300000 }, async () => {
  const errors = [];
  const dir = tempDir('bloompot-native-');
  // The script's shot lands in the game's current folder: a temporary one here, the root of
  // the in-memory file system in the page.
  const native = new NativeGame(nativeBinary, ['--seed', '3', '--store', join(dir, 'progress.db')], dir);
  const page = await openGame(env.browser.browser, env.server.url, 'control=1&seed=3', { errors });

  const cmds = script();
  let frame = 0, stage = 0, battleFrame = null, first = null;
  const rows = [];
  for (const cmd of cmds) {
    const n = await native.send(cmd);
    const w = await control(page, cmd);
    const st = JSON.parse(n);
    if (st.frame !== undefined) {
      frame = st.frame;
      stage = st.stage;
      if (stage === 3 && battleFrame === null) battleFrame = frame;
    }
    rows.push({ cmd, frame, stage, same: n === w });
    if (n !== w && first === null) first = { cmd, frame, stage, index: rows.length - 1, what: firstDifference(n, w) };
  }
  await native.close();

  const matched = first === null ? rows.length : first.index;
  console.log(`# ${matched} of ${rows.length} answers identical; the first battle began by frame ${battleFrame}`);
  if (first) console.log(`# first difference at answer ${first.index} ('${first.cmd}', frame ${first.frame}, stage ${first.stage}): ${first.what}`);
  assert.ok(battleFrame !== null, 'the script reached a battle');
  // Before the first battle nothing may differ; where the answers part, it is in the physics
  // of a battle (see docs/web.md, "Browser tests").
  if (first) {
    assert.equal(first.stage, 3, `the first difference is in a battle: ${first.what}`);
    assert.ok(first.frame >= battleFrame, `the first difference comes after the battle began: ${first.what}`);
  }
  // The last command is the back key on the menu: the game saved and ended, and the page shows
  // its farewell instead of an empty canvas.
  if (!first) assert.equal(JSON.parse(await control(page, 'state')).quit, true);
  await page.waitForFunction(() => window.bloompot.ended, { timeout: 10000 });
  const shown = await page.evaluate(() => getComputedStyle(document.getElementById('farewell')).display);
  assert.equal(shown, 'block');
  assert.deepEqual(errors, []);
  await page.close();
});

// How far apart two pictures are: the mean absolute difference per channel (0–255); the share
// of pixels whose largest channel difference is over 24; and the share still that far from
// every pixel around it in the other picture (what is left once edges a pixel apart are let be).
async function comparePictures(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const load = async (b64) => createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    if (ia.width !== ib.width || ia.height !== ib.height) return { size: [ia.width, ia.height, ib.width, ib.height] };
    const pixels = (img) => {
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const w = ia.width, h = ia.height, pa = pixels(ia), pb = pixels(ib);
    const far = (i, j) => Math.max(Math.abs(pa[i] - pb[j]), Math.abs(pa[i + 1] - pb[j + 1]), Math.abs(pa[i + 2] - pb[j + 2]));
    let sum = 0, off = 0, offNear = 0;
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const i = 4 * (y * w + x);
        for (let k = 0; k < 3; ++k) sum += Math.abs(pa[i + k] - pb[i + k]);
        if (far(i, i) <= 24) continue;
        ++off;
        let near = false;
        for (let dy = -1; dy <= 1 && !near; ++dy)
          for (let dx = -1; dx <= 1 && !near; ++dx) {
            const yy = y + dy, xx = x + dx;
            if (yy >= 0 && yy < h && xx >= 0 && xx < w && far(i, 4 * (yy * w + xx)) <= 24) near = true;
          }
        if (!near) ++offNear;
      }
    }
    const n = w * h;
    return { mean: sum / (3 * n), off: off / n, offNear: offNear / n, width: w, height: h };
  }, pngA.toString('base64'), pngB.toString('base64'));
}

test('the menu in the page matches the desktop shot of the same frame', { timeout: 180000 }, async () => {
  const errors = [];
  const dir = tempDir('bloompot-shot-');
  const nativeShot = join(dir, 'native.png');
  execFileSync(nativeBinary, ['--headless', '--frames', '472', '--screen', '540x960', '--store',
    join(dir, 'progress.db'), '--shot', `471:${nativeShot}`],
  { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'offscreen' } });
  const page = await openGame(env.browser.browser, env.server.url, 'control=1&screen=540x960',
    { viewport: { width: 540, height: 960, deviceScaleFactor: 1 }, errors });
  const answer = JSON.parse(await control(page, 'step 471'));
  assert.equal(answer.stage, 1);
  // The frame just stepped is drawn at the next animation frame.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const webShot = await page.screenshot({ clip: box, type: 'png' });
  const d = await comparePictures(page, webShot, readFileSync(nativeShot));
  console.log(`# menu, page against desktop shot: ${JSON.stringify(d)}`);
  assert.equal(d.size, undefined, 'the same size');
  // Not exact: the desktop's shots come from SDL's software renderer, which puts every sprite on
  // whole pixels and samples it nearest; the page draws with WebGL at the sprites' fractional
  // places with linear filtering; and its text is FreeType's without fontconfig's hinting. What
  // differs is edges a pixel apart (see docs/web.md, "Browser tests").
  assert.ok(d.mean < 6, `mean difference ${d.mean}`);
  assert.ok(d.off < 0.12, `share of pixels off ${d.off}`);
  assert.ok(d.offNear < 0.05, `share of pixels off beyond their neighbours ${d.offNear}`);
  // And a different frame is far off by the same measure: the test sees what is drawn.
  execFileSync(nativeBinary, ['--headless', '--frames', '301', '--screen', '540x960', '--store',
    join(dir, 'other.db'), '--shot', `300:${join(dir, 'opening.png')}`],
  { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'offscreen' } });
  const other = await comparePictures(page, webShot, readFileSync(join(dir, 'opening.png')));
  console.log(`# menu, page against the desktop's opening: ${JSON.stringify(other)}`);
  assert.ok(other.offNear > 0.2, `the opening is not the menu: ${other.offNear}`);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a bad value in the query gives the desktop\'s message, and the game plays with the defaults', { timeout: 60000 }, async () => {
  const errors = [];
  const page = await openGame(env.browser.browser, env.server.url, 'control=1&seed=12x', { errors });
  const note = await page.evaluate(() => document.getElementById('note').textContent);
  assert.equal(note, "bad value for --seed: '12x' (expected a non-negative integer); playing with the defaults");
  assert.match(await control(page, 'step 1'), /plays in real time/);
  assert.deepEqual(errors, []);
  await page.close();
});
