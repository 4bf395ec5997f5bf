// The game in real time with a phone's touches: the menu's page-1 button, the back gesture in a
// battle, the video card, Escape on the list, the back key on the menu and the farewell screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, state, waitForState, objectNamed, worldToPage, touch,
  started, control, PHONE } from './browser.mjs';
import { siteAndBrowser } from './fixture.mjs';

const env = siteAndBrowser();

async function touchObject(page, path) {
  const o = await objectNamed(page, path);
  assert.ok(o, `${path} is on screen`);
  const p = await worldToPage(page, o.x, o.y);
  await touch(page, p.x, p.y);
}

test('touches play the game; the back gesture, the video card, Escape and the farewell', { timeout: 240000 }, async () => {
  const errors = [];
  const page = await openGame(env.browser.browser, env.server.url, 'seed=3', { viewport: PHONE, errors });
  // The drawing buffer is the box at the device pixel ratio, rounded up to cover it: sharp, not
  // scaled up.
  const sizes = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio };
  });
  assert.equal(sizes.w, Math.ceil(sizes.cssW * sizes.dpr - 0.1));
  assert.equal(sizes.h, Math.ceil(sizes.cssH * sizes.dpr - 0.1));
  assert.ok(Math.abs(sizes.cssW / sizes.cssH - 9 / 16) < 0.01, `9:16 box: ${JSON.stringify(sizes)}`);

  // Real time: the control protocol only looks.
  assert.match(await control(page, 'step 10'), /"error":"this page plays in real time/);
  // A phone's browser starts the sound suspended until a touch; headless Chromium lets it run
  // at once, so it is suspended here as a phone has it.
  const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await sound(), 'suspended');

  await waitForState(page, (s) => s.stage === 1, 60000);
  await touchObject(page, 'menu/f1');
  await waitForState(page, (s) => s.stage === 2, 5000);  // the versus intro
  assert.equal(await sound(), 'running', 'the first touch starts the sound');

  await waitForState(page, (s) => s.stage === 3, 20000);  // the battle
  await page.evaluate(() => history.back());
  await waitForState(page, (s) => s.stage === 1, 5000);

  // The video button: the card covers the game with its countdown; closed once it is over, it
  // pays as on the desktop.
  const before = (await state(page)).score;
  await touchObject(page, 'menu/b2');
  // The countdown is 5 s of ticks; a loaded machine may tick slower than real time.
  await new Promise((r) => setTimeout(r, 8000));
  assert.equal((await state(page)).score, before, 'the card holds the game');
  const close = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left + r.width * 0.91, y: r.top + r.height * 0.05 };
  });
  await touch(page, close.x, close.y);
  await waitForState(page, (s) => s.score === before + 200, 5000);

  // The list, left with Escape.
  await touchObject(page, 'menu/b0');
  await waitForState(page, (s) => s.stage === 10, 5000);
  await page.keyboard.press('Escape');
  await waitForState(page, (s) => s.stage === 1, 5000);

  // The back gesture on the menu saves and ends the game; the page shows its farewell.
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => window.bloompot.ended, { timeout: 10000 });
  assert.equal((await state(page)).quit, true);
  const shown = await page.evaluate(() => ({
    farewell: getComputedStyle(document.getElementById('farewell')).display,
    game: getComputedStyle(document.getElementById('canvas')).display,
  }));
  assert.deepEqual(shown, { farewell: 'block', game: 'none' });
  // The page's entries above its own are gone through: the next back leaves the page.
  await page.waitForFunction(() => history.state && history.state.bloompot === 'page', { timeout: 5000 });

  // A tap there plays again: the page starts anew.
  const box = await page.evaluate(() => {
    const r = document.getElementById('farewell').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height * 0.55 };
  });
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), touch(page, box.x, box.y)]);
  await started(page);
  assert.ok((await state(page)).frame < 120, 'a new game, at its opening');
  await page.close();
  assert.deepEqual(errors, []);
});

// The page may draw fewer pixels than the device has (its frames cannot keep up); a touch still
// lands where it was made, and the page goes back to the device pixel ratio.
test('a lower drawing scale sizes the buffer by it and keeps touches where they land', { timeout: 120000 }, async () => {
  const errors = [];
  const page = await openGame(env.browser.browser, env.server.url, 'seed=3', { viewport: PHONE, errors });
  await waitForState(page, (s) => s.stage === 1, 60000);
  const buffer = () => page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, ratio: window.bloompot.pixelRatio };
  });
  for (const ratio of [1, 1.5, null]) {
    await page.evaluate((r) => window.bloompot.setPixelRatio(r), ratio);
    const b = await buffer();
    // null: the page's own choice again, the device's ratio unless this machine is too busy
    // for it to keep up (then a step below, which the page may have taken meanwhile).
    const expected = ratio ?? (b.ratio < PHONE.deviceScaleFactor ? b.ratio : PHONE.deviceScaleFactor);
    assert.equal(b.ratio, expected);
    assert.deepEqual([b.w, b.h], [Math.ceil(b.cssW * expected - 0.1), Math.ceil(b.cssH * expected - 0.1)], `at ${ratio}`);
    // The list's button, off the middle and the corner: a touch mapped by another ratio misses it.
    await touchObject(page, 'menu/b0');
    await waitForState(page, (s) => s.stage === 10, 5000);
    await page.keyboard.press('Escape');
    await waitForState(page, (s) => s.stage === 1, 5000);
  }
  await page.close();
  assert.deepEqual(errors, []);
});
