// Progress in the browser: kept over a reload, a closed and reopened page and a killed browser,
// a damaged stored copy moved aside; the site offline from the service worker; installable.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, control, state, started } from './browser.mjs';
import { siteAndBrowser } from './fixture.mjs';

const env = siteAndBrowser();
const errors = [];

// The window minimised and back: the page is hidden, then shown, as when a phone's player
// switches apps.
async function hideAndShow(page) {
  const cdp = await page.createCDPSession();
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
  await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 10000 });
  await page.evaluate(() => window.bloompot.saved());
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
  await page.waitForFunction(() => document.visibilityState === 'visible', { timeout: 10000 });
  await cdp.detach();
}

// On the menu: the video button, watched to the end (+200). The menu keeps the score in
// memory until it is put away or left.
async function menuWithVideo(page) {
  let s = JSON.parse(await control(page, 'step 472'));
  assert.equal(s.stage, 1);
  await control(page, 'tap 3.35 -6.35');
  s = JSON.parse(await control(page, 'step 2'));
  return s.score;
}

async function scoreOnTheMenu(page) {
  const s = JSON.parse(await control(page, 'step 472'));
  assert.equal(s.stage, 1);
  return s.score;
}

test('progress survives a reload, a closed page and a killed browser', { timeout: 240000 }, async () => {
  // A fresh profile starts at 200. Hidden, the page saves what the menu holds.
  let page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
  assert.equal(await menuWithVideo(page), 400);
  await hideAndShow(page);
  await page.reload({ waitUntil: 'load' });
  await started(page);
  assert.equal(await scoreOnTheMenu(page), 400, 'after a reload');

  // Closing the tab puts the game away too.
  await control(page, 'tap 3.35 -6.35');
  assert.equal(JSON.parse(await control(page, 'step 2')).score, 600);
  await page.close({ runBeforeUnload: true });
  page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
  assert.equal(await scoreOnTheMenu(page), 600, 'after the page was closed and opened again');

  // Even when the tab goes before its copy to IndexedDB is done (here the copy never starts).
  assert.equal(await menuWithVideo(page), 800);
  await page.evaluate(() => { Module.FS.syncfs = () => {}; });
  await page.close({ runBeforeUnload: true });
  page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
  assert.equal(await scoreOnTheMenu(page), 800, 'after a page closed before its copy was done');

  // A browser killed outright keeps what reached IndexedDB.
  await control(page, 'tap 3.35 -6.35');
  assert.equal(JSON.parse(await control(page, 'step 2')).score, 1000);
  await hideAndShow(page);
  await env.browser.kill();
  await env.browser.launch();
  page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
  assert.equal(await scoreOnTheMenu(page), 1000, 'after the browser was killed');
  await page.close();
  assert.deepEqual(errors, []);
});

test('a damaged stored copy is moved aside and reported, and the game starts fresh', { timeout: 120000 }, async () => {
  const page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
  await page.evaluate(() => new Promise((resolve, reject) => {
    Module.FS.writeFile('/bloompot/progress.db', 'this is not a progress store, nor any SQLite file at all');
    Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }));
  await page.reload({ waitUntil: 'load' });
  await started(page);
  const report = await page.evaluate(() => window.bloompot.messages.join('\n'));
  assert.match(report, /progress store \/bloompot\/progress\.db was damaged; moved aside to \/bloompot\/progress\.db\.damaged-1; starting fresh/);
  const note = await page.evaluate(() => document.getElementById('note').textContent);
  assert.match(note, /was damaged; moved aside/);
  assert.equal(await scoreOnTheMenu(page), 200);
  // The copy moved aside is kept in IndexedDB too, untouched.
  await page.evaluate(() => window.bloompot.saved());
  await page.reload({ waitUntil: 'load' });
  await started(page);
  const aside = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/bloompot/progress.db.damaged-1')));
  assert.match(aside, /^this is not a progress store/);
  await page.close();
  assert.deepEqual(errors.filter((e) => !/damaged/.test(e)), []);
});

test('the site is installable and starts from the service worker with the server stopped', { timeout: 120000 }, async () => {
  const page = await openGame(env.browser.browser, env.server.url, 'seed=2', { errors });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  await cdp.detach();

  await env.server.stop();
  try {
    await page.reload({ waitUntil: 'load' });
    await started(page);
    // It plays: the opening runs in real time.
    const a = (await state(page)).frame;
    await new Promise((r) => setTimeout(r, 500));
    assert.ok((await state(page)).frame > a, 'the game ticks offline');
  } finally {
    await env.server.start();
  }
  await page.close();
  assert.deepEqual(errors, []);
});
