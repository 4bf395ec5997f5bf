// The game in WebKitGTK and Firefox ESR beside Chromium, a smoke set in each: it loads to the
// menu, a touch on the menu's page-1 button starts a battle, the back key (history back) leaves
// it, a reload keeps the progress, and nothing reports an error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Server } from './browser.mjs';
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
        await engine.run(() => history.back());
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
