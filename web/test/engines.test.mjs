// The game in WebKitGTK and Firefox ESR beside Chromium, a smoke set in each: it loads to the
// menu, a touch on the menu's page-1 button starts a battle, the browser's back leaves it, a
// reload keeps the progress, and nothing reports an error. And in WebKit, the engine of every
// iPhone browser, the back from every screen before any touch, as an app on an iPhone's home
// screen has it (no back button there: the swipe from the left edge goes back in history).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Server, chapterTwoStore } from './browser.mjs';
import { ENGINES, recordingSite, pageErrors, waitFor } from './engines.mjs';

let copy, server;
before(async () => {
  copy = recordingSite();
  server = await new Server(copy.dir).start();
});
after(async () => {
  await server?.stop();
  copy?.remove();
});

const isStage = (want) => window.bloompot && window.bloompot.firstFrameAt !== null &&
  JSON.parse(window.bloompot.control('state')).stage === want;
const firstFrame = () => window.bloompot && window.bloompot.firstFrameAt !== null;

// Where an object of the scene is on the page, in CSS pixels (the world is 19.2 units high,
// centred, y up).
function placeOf(path) {
  const o = JSON.parse(window.bloompot.control(`objects ${path}`)).objects.find((x) => x.path === path);
  if (!o) return null;
  const r = document.getElementById('canvas').getBoundingClientRect();
  const ppu = r.height / 19.2;
  return { x: r.left + r.width / 2 + o.x * ppu, y: r.top + r.height / 2 - o.y * ppu };
}

for (const [key, make] of Object.entries(ENGINES)) {
  const engine = make();
  test(`${engine.name}: menu, a touch starts a battle, back leaves it, a reload keeps the progress, no error`,
    { timeout: 240000 }, async () => {
      await engine.launch();
      try {
        await engine.open(server.url + '?seed=3');
        await waitFor(engine, firstFrame, 'the first frame');
        await waitFor(engine, isStage, 'the menu', 60000, 1);
        const button = await engine.run(placeOf, 'menu/f1');
        assert.ok(button, 'the page-1 button is on the menu');
        await engine.touch(button.x, button.y);
        await waitFor(engine, isStage, 'the battle', 30000, 3);
        // The browser's own back (its button; on a phone the back gesture), which passes over
        // history entries a page pushed without a touch.
        await engine.browserBack();
        await waitFor(engine, isStage, 'the menu after the back key', 10000, 1);
        assert.deepEqual(await pageErrors(engine), [], `${key}: playing`);

        // Progress: the video watched on the menu (+200), then a reload. The page is replaced,
        // not left for a new one: WebKit keeps a page that was left in its back-forward cache
        // with its last copy to IndexedDB still open, and the next page's copy waits for it.
        await engine.run((u) => location.replace(u), server.url + '?control=1');
        await waitFor(engine, () => location.search === '?control=1' && window.bloompot &&
          window.bloompot.firstFrameAt !== null, 'the first frame');
        const menu = (n) => JSON.parse(window.bloompot.control(`step ${n}`));
        assert.equal((await engine.run(menu, 472)).stage, 1);
        await engine.run(() => window.bloompot.control('tap 3.35 -6.35'));
        assert.equal((await engine.run(menu, 2)).score, 400);
        assert.deepEqual(await pageErrors(engine), [], `${key}: before the reload`);
        await engine.reload();
        await waitFor(engine, firstFrame, 'the first frame after the reload');
        const s = await engine.run(menu, 472);
        assert.deepEqual([s.stage, s.score], [1, 400], 'the score after a reload');
        assert.deepEqual(await pageErrors(engine), [], `${key}: after the reload`);
      } finally {
        await engine.close();
      }
    });
}

// Each screen the menu leads to, the tap (in world units) that opens it, and its stage.
const SCREENS = [
  { name: 'the list', tap: '-3.35 -6.35', stage: 10 },
  { name: 'the book', tap: '0 -6.35', stage: 11 },
  { name: 'the garden', tap: '-3.55 -0.35', stage: 22 },
  { name: 'a battle', tap: 'menu/f1', stage: 3 },
];
const BACKS = [
  { name: "the browser's back", back: (engine) => engine.browserBack() },
  { name: 'history.back()', back: (engine) => engine.run(() => history.back()) },
];

test('WebKitGTK: before any touch, back from each screen of a first page is the back key', { timeout: 240000 }, async (t) => {
  const engine = ENGINES.webkit();
  await engine.launch();
  try {
    // The game as the window's first page, as a home-screen app opens it (the window's blank
    // page replaced; navigator.standalone as iOS sets it there), driven by the control protocol
    // alone: no touch reaches the page.
    await engine.run((u) => location.replace(u), server.url + '?control=1');
    await waitFor(engine, firstFrame, 'the first frame');
    await engine.run(() => localStorage.setItem('bloompot.test.homeScreen', '1'));
    await engine.run((b64) => new Promise((resolve, reject) => {
      Module.FS.writeFile('/bloompot/progress.db', Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
      Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
    }), chapterTwoStore(900000).toString('base64'));
    await engine.reload();
    await waitFor(engine, () => window.bloompot && window.bloompot.firstFrameAt !== null &&
      history.state && history.state.bloompot === 'guard', 'the first frame with the store');
    const top = await engine.run(() => ({ state: history.state, standalone: navigator.standalone }));
    assert.deepEqual(top, { state: { bloompot: 'guard', touched: false }, standalone: true }, 'the guard is there before a touch');
    const cmd = (line) => JSON.parse(window.bloompot.control(line));
    assert.equal((await engine.run(cmd, 'step 472')).stage, 1);
    for (const screen of SCREENS) {
      for (const how of BACKS) {
        await t.test(`${screen.name}, ${how.name}`, async () => {
          let tap = screen.tap;
          if (!/^-?\d/.test(tap)) {
            const o = await engine.run((p) => JSON.parse(window.bloompot.control(`objects ${p}`)).objects.find((x) => x.path === p), tap);
            tap = `${o.x} ${o.y}`;
          }
          await engine.run(cmd, `tap ${tap}`);
          const opened = await engine.run((want) => {
            for (let i = 0; i < 60; ++i) {
              const s = JSON.parse(window.bloompot.control('step 10'));
              if (s.stage === want) return s.stage;
            }
            return JSON.parse(window.bloompot.control('state')).stage;
          }, screen.stage);
          assert.equal(opened, screen.stage, `${screen.name} opened`);
          await how.back(engine);
          // The back key reaches the game at once (the control protocol's back); a frame shows it.
          await waitFor(engine, () => JSON.parse(window.bloompot.control('step 1')).stage === 1 ||
            JSON.parse(window.bloompot.control('state')).stage === 1, 'the menu', 10000);
          const after = await engine.run(() => ({ href: location.href, state: history.state, ended: window.bloompot.ended }));
          assert.match(after.href, /\?control=1$/, 'still the game');
          assert.equal(after.state.bloompot, 'guard', 'a guard back on top');
          assert.equal(after.ended, false);
          await engine.run(cmd, 'step 60');
        });
      }
    }
    assert.deepEqual(await pageErrors(engine), []);
  } finally {
    await engine.close();
  }
});
