// Progress in the browser: kept over a reload, a closed and reopened page and a killed browser,
// a damaged stored copy moved aside, a damaged copy in localStorage kept aside while the good
// one wins; the site offline from the service worker; installable.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { openGame, control, state, started, tempDir } from './browser.mjs';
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

// The saves as the page finds them at its next start, set from another page of the site (the
// game closed): IndexedDB's folder (the store's file and its generation) and the copy in
// localStorage (its text as stored, or null for none).
async function setSaves(browser, url, { db, generation, backup }) {
  const page = await browser.newPage();
  await page.goto(url + 'manifest.webmanifest');
  await page.evaluate(async (db64, gen, text) => {
    const idb = await new Promise((resolve, reject) => {
      const r = indexedDB.open('/bloompot', 21);
      r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    await new Promise((resolve, reject) => {
      const tx = idb.transaction(['FILE_DATA'], 'readwrite');
      const files = tx.objectStore('FILE_DATA');
      files.clear();
      const put = (path, contents) => files.put({ timestamp: new Date(), mode: 0o100644, contents }, path);
      if (db64 !== null) put('/bloompot/progress.db', Uint8Array.from(atob(db64), (c) => c.charCodeAt(0)));
      if (gen !== null) put('/bloompot/progress.generation', new TextEncoder().encode(String(gen)));
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
    idb.close();
    if (text === null) localStorage.removeItem('bloompot.progress');
    else localStorage.setItem('bloompot.progress', text);
  }, db === null ? null : Buffer.from(db).toString('base64'), generation, backup);
  await page.close();
}

const JUNK = Buffer.from('this is not a progress store, nor any SQLite file at all');

test('a damaged stored copy is moved aside and reported, and the game starts fresh', { timeout: 120000 }, async () => {
  await setSaves(env.browser.browser, env.server.url, { db: JUNK, generation: 3, backup: null });
  const page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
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

// A store the game wrote, with its score set to another value (SQLite's own tool, so the file
// stays whole).
function withScore(db, score) {
  const file = join(tempDir('bloompot-saves-'), 'progress.db');
  writeFileSync(file, db);
  execFileSync('python3', ['-c', `
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE progress SET value = ? WHERE key = 'score'", (int(sys.argv[2]),))
db.commit()
`, file, String(score)]);
  return readFileSync(file);
}

test('a damaged copy in localStorage is kept aside and reported, and the good one wins', { timeout: 300000 }, async (t) => {
  // A real store, as the game leaves it, with a score no fresh start has, and a newer one.
  let page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
  await scoreOnTheMenu(page);
  await page.evaluate(() => window.bloompot.saved());
  const real = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile('/bloompot/progress.db'))));
  await page.close();
  const score = 4321;
  const good = withScore(real, score);
  const newer = withScore(real, score + 1000);
  const pageSize = newer.readUInt16BE(16);
  assert.ok(newer.length >= 2 * pageSize, 'the store has more than one page');
  const copy = (gen, bytes) => JSON.stringify({ gen, db: Buffer.from(bytes).toString('base64') });
  const zeroedFrom100 = Buffer.concat([newer.subarray(0, 100), Buffer.alloc(newer.length - 100)]);
  // name, IndexedDB's file, the copy in localStorage, the score the game opens with, the report
  // (null: none); IndexedDB's generation is 5.
  const cases = [
    ['db not base64', good, JSON.stringify({ gen: 9, db: '%%% not base64 %%%' }), score, /damaged \(not base64\)/],
    ['db base64 of junk', good, copy(9, Buffer.alloc(4096, 'x')), score, /damaged \(not an SQLite file\)/],
    ['db empty', good, JSON.stringify({ gen: 9, db: '' }), score, /damaged \(empty\)/],
    ['db a few bytes', good, copy(9, JUNK), score, /damaged \(too short for a database\)/],
    ['db cut inside a page', good, copy(9, newer.subarray(0, newer.length - 100)), score, /damaged \(cut short\)/],
    ['db without its last page', good, copy(9, newer.subarray(0, newer.length - pageSize)), score, /damaged \(cut short\)/],
    ['db a header and zeros', good, copy(9, zeroedFrom100), score, /damaged \(no table on its first page\)/],
    ['not JSON', good, '{"gen": 9, "db": "U1FM', score, /damaged \(not readable\)/],
    ['generation not an integer', good, copy(9.5, newer), score, /damaged \(no sane generation number\)/],
    ['generation too large', good, copy(1e300, newer), score, /damaged \(no sane generation number\)/],
    ['generation as text', good, JSON.stringify({ gen: '9', db: newer.toString('base64') }), score, /damaged \(no sane generation number\)/],
    ['a whole newer copy wins', good, copy(9, newer), score + 1000, null],
    ['an older copy loses', good, copy(3, newer), score, null],
    ['no copy', good, null, score, null],
    ['IndexedDB junk, an older copy wins', JUNK, copy(3, newer), score + 1000,
      /progress store \/bloompot\/progress\.db was damaged \(too short for a database\); moved aside to \/bloompot\/progress\.db\.damaged-1; the copy kept in localStorage is used/],
  ];
  for (const [name, db, backup, expected, reported] of cases) {
    await t.test(name, async () => {
      await setSaves(env.browser.browser, env.server.url, { db, generation: 5, backup });
      page = await openGame(env.browser.browser, env.server.url, 'control=1', { errors });
      const messages = await page.evaluate(() => window.bloompot.messages.join('\n'));
      assert.equal(await scoreOnTheMenu(page), expected);
      if (reported) {
        assert.match(messages, reported);
        assert.match(await page.evaluate(() => document.getElementById('note').textContent), reported);
      } else {
        assert.equal(messages, '');
      }
      if (reported && /localStorage was damaged/.test(reported.source)) {
        // Kept as it was, beside the store; IndexedDB keeps it with the folder.
        assert.match(messages, /kept aside as \/bloompot\/progress\.db\.backup-damaged-1/);
        await page.evaluate(() => window.bloompot.saved());
        await page.reload({ waitUntil: 'load' });
        await started(page);
        const aside = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/bloompot/progress.db.backup-damaged-1')));
        assert.equal(aside, backup);
      }
      await page.close();
    });
  }
  assert.deepEqual(errors, []);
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
