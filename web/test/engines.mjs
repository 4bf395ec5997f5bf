// The two browser engines beside Chromium, each behind the same few calls, for the smoke tests:
// WebKitGTK (Debian's webkit2gtk-driver: WebKitWebDriver starting MiniBrowser --automation,
// driven by selenium-webdriver) and Firefox ESR (puppeteer-core over WebDriver BiDi). Both show
// real windows, on the display in DISPLAY (scripts/web.sh starts Xvfb), so WebGL works.
//
// Neither reports the page's console through these drivers the same way, so the pages come from
// a copy of the site whose index.html first loads errors.js: it keeps every console.error, page
// error, failed resource and unhandled rejection in window.bloompotErrors. The copy's
// home_screen.js makes the page one opened from an iPhone's home screen (navigator.standalone,
// as iOS sets it) once a test has set localStorage's bloompot.test.homeScreen.
import { spawn, execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder } from 'selenium-webdriver';
import input from 'selenium-webdriver/lib/input.js';
import { site } from './browser.mjs';

const RECORDER = `'use strict';
window.bloompotErrors = [];
(function () {
  const keep = (what) => window.bloompotErrors.push(what);
  const error = console.error;
  console.error = function (...args) { keep('console: ' + args.join(' ')); return error.apply(this, args); };
  window.addEventListener('error', (e) => {
    const where = e.target && e.target !== window ? ' (' + (e.target.src || e.target.href || e.target.tagName) + ')' : '';
    keep('page error: ' + (e.message || 'a resource failed') + where);
  }, true);
  window.addEventListener('unhandledrejection', (e) => keep('unhandled rejection: ' + e.reason));
})();
`;

const HOME_SCREEN = `'use strict';
if (localStorage.getItem('bloompot.test.homeScreen') === '1')
  Object.defineProperty(Navigator.prototype, 'standalone', { get: () => true, configurable: true });
`;

// A copy of the site that records its errors; remove() when done.
export function recordingSite() {
  const dir = mkdtempSync(join(tmpdir(), 'bloompot-site-'));
  cpSync(site, dir, { recursive: true });
  const index = join(dir, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<script src="page.js">',
    '<script src="errors.js"></script>\n<script src="home_screen.js"></script>\n<script src="page.js">'));
  // The server would send the precompressed twins of the page as it was.
  rmSync(index + '.gz', { force: true });
  rmSync(index + '.br', { force: true });
  writeFileSync(join(dir, 'errors.js'), RECORDER);
  writeFileSync(join(dir, 'home_screen.js'), HOME_SCREEN);
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// The MiniBrowser that Debian's WebKitGTK ships (a path of the library package the driver
// depends on); WEBKIT_MINIBROWSER names another.
export function miniBrowserPath() {
  if (process.env.WEBKIT_MINIBROWSER) return process.env.WEBKIT_MINIBROWSER;
  const depends = execFileSync('dpkg-query', ['-W', '-f=${Depends}', 'webkit2gtk-driver'], { encoding: 'utf8' });
  const lib = /libwebkit2gtk-[\d.]+-\d+/.exec(depends);
  if (!lib) throw new Error(`webkit2gtk-driver depends on no WebKitGTK library: ${depends}`);
  const path = execFileSync('dpkg', ['-L', lib[0]], { encoding: 'utf8' }).split('\n').find((p) => p.endsWith('/MiniBrowser'));
  if (!path) throw new Error(`${lib[0]} ships no MiniBrowser`);
  return path;
}

class WebKit {
  get name() { return 'WebKitGTK'; }
  async launch() {
    const port = await freePort();
    this.driverProcess = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'] });
    const caps = {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowserPath(), args: ['--automation'] },
    };
    // The driver listens a moment after it starts.
    for (let i = 0; ; ++i) {
      try {
        this.driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(caps).build();
        break;
      } catch (e) {
        if (i >= 50 || this.driverProcess.exitCode !== null) throw e;
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    await this.driver.manage().window().setRect({ width: 412, height: 846 });
    return this;
  }
  async open(url) { await this.driver.get(url); }
  // fn runs in the page with args; what it returns (JSON-able) comes back.
  run(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  }
  async touch(x, y) {
    const finger = new input.Pointer('finger', input.Pointer.Type.TOUCH);
    await this.driver.actions({ async: true }).insert(finger,
      finger.move({ x: Math.round(x), y: Math.round(y), duration: 0 }), finger.press(),
      { type: 'pause', duration: 60 }, finger.release()).perform();
  }
  // The browser's own back, as its button or the swipe: not the page's history.back().
  async browserBack() { await this.driver.navigate().back(); }
  async reload() { await this.driver.navigate().refresh(); }
  async close() {
    try {
      await this.driver?.quit();
    } finally {
      this.driverProcess?.kill();
    }
  }
}

class Firefox {
  get name() { return 'Firefox'; }
  async launch() {
    this.profile = mkdtempSync(join(tmpdir(), 'bloompot-firefox-'));
    // A real window (not headless): headless Firefox draws without WebGL.
    this.browser = await puppeteer.launch({ browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: false, userDataDir: this.profile, protocolTimeout: 120000 });
    this.page = await this.browser.newPage();
    this.errors = [];
    this.page.on('console', (m) => { if (m.type() === 'error') this.errors.push(`console: ${m.text()}`); });
    this.page.on('pageerror', (e) => this.errors.push(`page error: ${e.message}`));
    await this.page.setViewport({ width: 412, height: 846, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    return this;
  }
  async open(url) { await this.page.goto(url, { waitUntil: 'load' }); }
  run(fn, ...args) { return this.page.evaluate(fn, ...args); }
  async touch(x, y) { await this.page.touchscreen.tap(x, y); }
  async browserBack() { await this.page.goBack(); }
  async reload() { await this.page.reload({ waitUntil: 'load' }); }
  async close() {
    try {
      await this.browser?.close();
    } finally {
      if (this.profile) rmSync(this.profile, { recursive: true, force: true });
    }
  }
}

export const ENGINES = { webkit: () => new WebKit(), firefox: () => new Firefox() };

// What went wrong in the page so far: the recorder's list, and the driver's where it has one.
export async function pageErrors(engine) {
  const inPage = (await engine.run(() => window.bloompotErrors || ['errors.js did not run'])) || [];
  return [...inPage, ...(engine.errors || [])];
}

export async function waitFor(engine, fn, what, timeout = 60000, ...args) {
  const end = Date.now() + timeout;
  for (;;) {
    const v = await engine.run(fn, ...args);
    if (v) return v;
    if (Date.now() > end) throw new Error(`${engine.name}: timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}
