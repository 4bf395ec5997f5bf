// What the browser tests and the benchmark share: the site's server, headless Chromium with a
// profile of its own, a phone-shaped page of the game, and the control protocol through it.
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { mkdtempSync, rmSync, existsSync, statSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname, delimiter } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '..', '..');
export const site = resolve(process.env.BLOOMPOT_SITE || join(root, 'build-web', 'site'));
export const nativeBinary = resolve(process.env.BLOOMPOT_NATIVE || join(root, 'build', 'bloompot'));

// A phone: 9:16-ish portrait, touch, a device pixel ratio above 1.
export const PHONE = { width: 412, height: 846, deviceScaleFactor: Number(process.env.BLOOMPOT_DPR || 2), isMobile: true, hasTouch: true };

// CHROMIUM names the browser; else the first of the usual names on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const p = join(dir, name);
      try {
        if (statSync(p).isFile()) return p;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to the browser to test with)');
}

// Serves the site on 127.0.0.1 on a free port. stop() ends the server; start() brings it back
// on the same port (the page's origin, and so its saves and service worker, stay the same).
export class Server {
  constructor(dir = site) { this.dir = dir; this.port = 0; }
  async start() {
    this.proc = spawn('python3', [join(root, 'web', 'serve.py'), String(this.port), '--dir', this.dir, '--quiet'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    const lines = createInterface({ input: this.proc.stdout });
    this.port = await new Promise((resolvePort, reject) => {
      this.proc.on('exit', (code) => reject(new Error(`serve.py exited with ${code}`)));
      lines.on('line', (line) => {
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(line);
        if (m) resolvePort(Number(m[1]));
      });
    });
    this.url = `http://127.0.0.1:${this.port}/`;
    return this;
  }
  async stop() {
    if (!this.proc || this.proc.exitCode !== null) return;
    const gone = new Promise((r) => this.proc.on('exit', r));
    this.proc.kill('SIGTERM');
    await gone;
  }
}

// Headless Chromium on a profile of its own (kept across restart() until close()).
export class Browser {
  constructor() { this.profile = mkdtempSync(join(tmpdir(), 'bloompot-chromium-')); }
  async launch(extra = []) {
    // The screen of the phone the pages emulate: a page gone full screen takes the screen's
    // size, and headless Chromium's own 800×600 would leave the phone's lower part without
    // touch handling.
    const args = [...extra, `--screen-info={${PHONE.width}x${PHONE.height}}`, '--headless', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', `--user-data-dir=${this.profile}`];
    // The sandbox cannot start as root; anywhere else it stays on.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    this.browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
      ignoreDefaultArgs: ['--enable-automation'], protocolTimeout: 120000 });
    return this;
  }
  // Ends the browser process at once, as a crash or the system would: nothing is let finish.
  async kill() {
    const proc = this.browser.process();
    const gone = new Promise((r) => proc.once('exit', r));
    proc.kill('SIGKILL');
    await gone;
    this.browser = null;
  }
  async close() {
    if (this.browser) await this.browser.close();
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// Every console error and page error a page shows (BLOOMPOT_STACKS=1: with the page error's
// stack, which names wasm functions in a --profiling-funcs build).
export function watchErrors(page, errors) {
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}${process.env.BLOOMPOT_STACKS ? '\n' + e.stack : ''}`));
  page.on('requestfailed', (r) => {
    // A page closing cancels what it was still loading; that is not an error of the game.
    if (r.failure()?.errorText !== 'net::ERR_ABORTED') errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`);
  });
  return errors;
}

// Opens the game in a new tab with the query (e.g. 'control=1&seed=3') and waits until it has
// started (the store open, the window made).
export async function openGame(browser, url, query, { viewport = PHONE, errors = [] } = {}) {
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.setViewport(viewport);
  await page.goto(url + (query ? '?' + query : ''), { waitUntil: 'load' });
  await started(page);
  return page;
}

export async function started(page) {
  await page.waitForFunction(() => window.bloompot && window.bloompot.firstFrameAt !== null,
    { timeout: 60000, polling: 50 });
}

// One command of the control protocol through the page.
export function control(page, line) {
  return page.evaluate((l) => window.bloompot.control(l), line);
}

export async function state(page) {
  return JSON.parse(await control(page, 'state'));
}

// Waits (in real time) until the game's state passes the check.
export async function waitForState(page, check, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (check(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting; last state: stage ${s.stage}, frame ${s.frame}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Where a world point is on the page, in CSS pixels (what touch events take).
export async function worldToPage(page, x, y) {
  return page.evaluate((wx, wy) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    // The world is 19.2 units high whatever the screen; it is centred, y up.
    const ppu = r.height / 19.2;
    return { x: r.left + r.width / 2 + wx * ppu, y: r.top + r.height / 2 - wy * ppu };
  }, x, y);
}

// A real touch through the DevTools protocol: down, then up a moment later.
export async function touch(page, x, y, holdMs = 60) {
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await new Promise((r) => setTimeout(r, holdMs));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

export async function objectNamed(page, path) {
  const list = JSON.parse(await control(page, `objects ${path}`)).objects;
  return list.find((o) => o.path === path);
}

// Chapter 2: every page open, every figure owned (the store the game's own benchmarks use).
export function chapterTwoStore(score) {
  const keys = [['firsttime', 1], ['chapter', 2], ['lockn', 12], ['lockm', 12], ['lockt', 12],
    ['rnc', 48], ['score', score], ['tres', 7]];
  for (let i = 0; i < 48; ++i) keys.push([`rn${i}`, i]);
  for (let i = 0; i < 7; ++i) keys.push([`tres${i}`, i]);
  for (let i = 0; i < 13; ++i) keys.push([`amts${i}`, 8]);
  for (let i = 0; i < 8; ++i) keys.push([`kd${i}`, i < 4 ? 80 : 40]);
  const dir = tempDir('bloompot-store-'), file = join(dir, 'progress.db');
  execFileSync('python3', ['-c', `
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL)")
db.executemany("INSERT INTO progress VALUES (?, ?)", json.loads(sys.argv[2]))
db.commit()
`, file, JSON.stringify(keys)]);
  const bytes = readFileSync(file);
  rmSync(dir, { recursive: true, force: true });
  return bytes;
}

export function tempDir(prefix) {
  return mkdtempSync(join(tmpdir(), prefix));
}

export function haveSite() {
  return existsSync(join(site, 'index.html')) && existsSync(join(site, 'bloompot.wasm'));
}

export { execFileSync };
