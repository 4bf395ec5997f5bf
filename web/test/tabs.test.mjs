// Two pages of the game in one browser: one plays, the other says the game is open elsewhere;
// its button moves the game there, and what was earned in either stays; a page waiting in line
// plays once the other has gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, control, started, touch, watchErrors, PHONE } from './browser.mjs';
import { siteAndBrowser } from './fixture.mjs';

const env = siteAndBrowser();

// On the menu: the video button, watched to the end (+200). The menu keeps the score in
// memory until it is put away or left.
async function menuWithVideo(page) {
  const s = JSON.parse(await control(page, 'step 472'));
  assert.equal(s.stage, 1);
  await control(page, 'tap 3.35 -6.35');
  return JSON.parse(await control(page, 'step 2')).score;
}

async function elsewhere(page) {
  await page.waitForFunction(() => window.bloompot && window.bloompot.elsewhere, { timeout: 60000, polling: 50 });
}

// A real touch on the board's button ("Play here instead").
async function playHere(page) {
  await page.bringToFront();
  const { x, y } = await page.evaluate(() => {
    const r = document.getElementById('farewell').getBoundingClientRect();
    const u = r.width / 10.8;
    return { x: r.left + r.width / 2, y: r.top + (5.2 + 3.7 + 0.65) * u };
  });
  await touch(page, x, y);
}

test('one page plays at a time, and play here moves the game with nothing lost', { timeout: 240000 }, async () => {
  const errors = [];
  const browser = env.browser.browser;
  const a = await openGame(browser, env.server.url, 'control=1', { errors });
  assert.equal(await menuWithVideo(a), 400);

  // A second tab waits with the board, its game not started.
  const b = await browser.newPage();
  watchErrors(b, errors);
  await b.setViewport(PHONE);
  await b.goto(env.server.url + '?control=1', { waitUntil: 'load' });
  await elsewhere(b);
  assert.equal(await b.evaluate(() => window.bloompot.firstFrameAt), null);
  assert.match(await control(b, 'state'), /has not started/);
  assert.equal(JSON.parse(await control(a, 'state')).score, 400, 'the first tab plays on');

  // Play here: the first tab puts its game away and stops; the second opens what it saved.
  await playHere(b);
  await started(b);
  await elsewhere(a);
  assert.match(await control(a, 'state'), /plays in another page/);
  assert.equal(await menuWithVideo(b), 600, 'the 400 of the first tab, and a video more');

  // And back: the first tab reloads to play, the second hands over the 600.
  await Promise.all([a.waitForNavigation({ waitUntil: 'load' }), playHere(a)]);
  await started(a);
  await elsewhere(b);
  const s = JSON.parse(await control(a, 'step 472'));
  assert.equal(s.stage, 1);
  assert.equal(s.score, 600);

  // A game that has ended lets go: the other tab's button plays there at once.
  await control(a, 'back');
  await control(a, 'step 1');
  await a.waitForFunction(() => window.bloompot.ended && !window.bloompot.elsewhere, { timeout: 30000 });
  await Promise.all([b.waitForNavigation({ waitUntil: 'load' }), playHere(b)]);
  await started(b);
  assert.equal(JSON.parse(await control(b, 'step 472')).score, 600);
  await a.close();

  // A tab waiting in line plays by itself once the one that plays has closed.
  const c = await browser.newPage();
  watchErrors(c, errors);
  await c.setViewport(PHONE);
  await c.goto(env.server.url + '?control=1', { waitUntil: 'load' });
  await elsewhere(c);
  await b.close();
  await started(c);
  assert.equal(JSON.parse(await control(c, 'step 472')).score, 600);
  await c.close();
  assert.deepEqual(errors, []);
});

// A tab that cannot answer (frozen in the background, its game put away when it was hidden) has
// the lock taken from it after a few seconds, and stops without saving when it wakes.
test('a page that does not answer gives up the game', { timeout: 120000 }, async () => {
  const errors = [];
  const browser = env.browser.browser;
  const a = await openGame(browser, env.server.url, 'control=1', { errors });
  const before = await menuWithVideo(a);
  assert.equal(JSON.parse(await control(a, 'background')).score, before);
  await a.evaluate(() => window.bloompot.saved());
  const cdp = await a.createCDPSession();
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });

  const b = await browser.newPage();
  watchErrors(b, errors);
  await b.setViewport(PHONE);
  await b.goto(env.server.url + '?control=1', { waitUntil: 'load' });
  await elsewhere(b);
  await playHere(b);
  await started(b);
  assert.equal(JSON.parse(await control(b, 'step 472')).score, before);

  await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  await cdp.detach();
  await elsewhere(a);
  assert.match(await control(a, 'state'), /plays in another page/);
  await a.close();
  await b.close();
  assert.deepEqual(errors, []);
});
