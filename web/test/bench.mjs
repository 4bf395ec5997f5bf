// The web build measured in headless Chromium on 127.0.0.1 (bash scripts/web.sh bench):
// - load: from the navigation to the first drawn frame, on a first visit (nothing cached, the
//   service worker not yet installed) and on later ones (the site from the service worker);
// - a battle of 24 figures (page 12) played in real time on a phone-sized page: the intervals
//   between animation frames over 30 s, as the player sees them.
// Prints one Markdown table. A benchmark, not a test: it fails only when it cannot measure.
import os from 'node:os';
import { Server, Browser, PHONE, control, state, started, waitForState, objectNamed, worldToPage,
  touch, chapterTwoStore } from './browser.mjs';

const LOADS = Number(process.env.BENCH_LOADS ?? 5);
const BATTLE_SECONDS = Number(process.env.BENCH_SECONDS || 30);
// The page's thread this many times slower for each battle (BENCH_RATES=1,4,6).
const RATES = (process.env.BENCH_RATES || '1,4,6').split(',').map(Number);
// The battle's phone: a 20:9 one at 2.625 (BENCH_BATTLE=WxH@RATIO for another).
const battleShape = /^(\d+)x(\d+)@([\d.]+)$/.exec(process.env.BENCH_BATTLE || '412x915@2.625');
const BATTLE_PHONE = { ...PHONE, width: +battleShape[1], height: +battleShape[2], deviceScaleFactor: +battleShape[3] };
// BENCH_RATIO=R: the battle drawn at R throughout (the page's own choice of scale set aside).
const FORCED_RATIO = process.env.BENCH_RATIO ? Number(process.env.BENCH_RATIO) : null;
// BENCH_TRACE=FILE: a Chromium trace of the last battle, for what the page's thread does.
const TRACE = process.env.BENCH_TRACE;
const TRACE_CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.frame',
  'toplevel', 'blink', 'cc', 'gpu', 'v8', 'disabled-by-default-v8.gc', 'viz', 'benchmark'];

// The load's steps as the page marks them (ms since the navigation began).
async function loadTimes(page) {
  return page.evaluate(() => {
    const mark = (n) => performance.getEntriesByName(n)[0]?.startTime ?? null;
    return {
      firstFrame: window.bloompot.firstFrameAt,
      runtime: mark('bloompot-runtime'),
      runner: mark('bloompot-runner'),
      started: mark('bloompot-started'),
      fromWorker: performance.getEntriesByType('navigation')[0]?.workerStart > 0,
    };
  });
}

function median(v) {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

async function putStore(page, bytes) {
  await page.evaluate((b64) => new Promise((resolve, reject) => {
    const data = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    Module.FS.writeFile('/bloompot/progress.db', data);
    Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }), bytes.toString('base64'));
}

// The page-12 battle played in real time for BATTLE_SECONDS on the battle's phone, with the page's
// thread `rate` times slower (Chromium's CPU throttling, as a low-end phone): the intervals
// between animation frames, the late ones, the drawing scale the page chose and its changes.
async function battle(rate) {
  const browser = await new Browser().launch();
  const rows = [];
  try {
    const page = await browser.browser.newPage();
    await page.setViewport(BATTLE_PHONE);
    await page.goto(server.url + '?control=1', { waitUntil: 'load' });
    await started(page);
    // A score no 30 s of hits can spend: the battle goes on to the end of the measure.
    await putStore(page, chapterTwoStore(900000));
    // Slow from the start, as a slow phone is: the page judges its frames from the first one.
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await page.goto(server.url + '?seed=1', { waitUntil: 'load' });
    await started(page);
    await waitForState(page, (s) => s.stage === 1, 90000);
    if (FORCED_RATIO !== null) await page.evaluate((r) => window.bloompot.setPixelRatio(r), FORCED_RATIO);
    const f12 = await objectNamed(page, 'menu/f12');
    const p = await worldToPage(page, f12.x, f12.y);
    await touch(page, p.x, p.y);
    await waitForState(page, (s) => s.stage === 3, 60000);
    const figures = (await state(page)).s;
    // A second in, so the battle's first frames (its pictures painted) are behind.
    await new Promise((r) => setTimeout(r, 1000));
    // How busy the page's own thread is meanwhile (the game's frames and the page's tasks).
    await cdp.send('Performance.enable');
    const busy = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
      .map((m) => [m.name, m.value]));
    const m0 = await busy();
    if (TRACE && rate === RATES[RATES.length - 1]) await page.tracing.start({ path: TRACE, categories: TRACE_CATEGORIES });
    const { intervals, times, ratio0, ratio1, changes } = await page.evaluate((seconds) => new Promise((resolve) => {
      const out = [], at = [];
      let last = null;
      const start = performance.now(), end = start + seconds * 1000;
      const ratio0 = window.bloompot.pixelRatio;
      const step = (t) => {
        if (last !== null) { out.push(t - last); at.push(t); }
        last = t;
        if (t < end) requestAnimationFrame(step);
        else resolve({ intervals: out, times: at, ratio0, ratio1: window.bloompot.pixelRatio,
          changes: window.bloompot.scaleChanges.filter(([c]) => c >= start).map(([c, r]) => [(c - start) / 1000, r]) });
      };
      requestAnimationFrame(step);
    }), BATTLE_SECONDS);
    if (TRACE && rate === RATES[RATES.length - 1]) await page.tracing.stop();
    const m1 = await busy();
    const mainThread = (m1.TaskDuration - m0.TaskDuration) / (m1.Timestamp - m0.Timestamp);
    const after = await state(page);
    const sorted = [...intervals].sort((a, b) => a - b);
    const p99 = sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.99))];
    const worst = sorted[sorted.length - 1];
    const over = (ms) => intervals.filter((v) => v > ms).length;
    const share = (n) => `${(100 * n / intervals.length).toFixed(1)} %`;
    const at = `${rate}× slower`;
    const where = `${at}: page 12, ${figures} figures, ${BATTLE_SECONDS} s, ${intervals.length} frames, still in play: ${after.stage === 3 && after.ops === 0}`;
    rows.push([`battle frame interval p99 (${where})`, `${p99.toFixed(1)} ms`, '< 17.5 ms', `${(p99 / 17.5).toFixed(2)}×`]);
    rows.push([`${at}: frames over 33 ms (over 25 ms: ${over(25)}, ${share(over(25))}; median ${median(intervals).toFixed(1)} ms, worst ${worst.toFixed(1)} ms; the page's thread busy ${(100 * mainThread).toFixed(0)} % of the time)`,
      `${over(33)}, ${share(over(33))}`, '≤ 1 %', `${(100 * over(33) / intervals.length).toFixed(2)}×`]);
    const ratios = changes.length ? `${ratio0} at the start, then ${changes.map(([t, r]) => `${+r.toFixed(3)} at ${t.toFixed(1)} s`).join(', ')}` : `${ratio0} throughout`;
    rows.push([`${at}: drawing scale at the end (drawing-buffer pixels per CSS pixel; the device's ${BATTLE_PHONE.deviceScaleFactor})`, `${+ratio1.toFixed(3)}`, '≥ 1.5', ratios]);
    if (changes.length) {
      // After the last change of scale (and its repainting): the frames at the scale it settled on.
      const from = changes[changes.length - 1][0] * 1000 + 1000;
      const t0 = times[0] - intervals[0];
      const tail = intervals.filter((_, i) => times[i] - t0 >= from).sort((a, b) => a - b);
      if (tail.length > 0) {
        const tp99 = tail[Math.min(tail.length - 1, Math.floor(tail.length * 0.99))];
        rows.push([`${at}: from 1 s after the last change of scale (${tail.length} frames; ${tail.filter((v) => v > 33).length} over 33 ms; worst ${tail[tail.length - 1].toFixed(1)} ms)`,
          `p99 ${tp99.toFixed(1)} ms`, '< 17.5 ms', `${(tp99 / 17.5).toFixed(2)}×`]);
      }
    }
  } finally {
    await browser.close();
  }
  return rows;
}

const server = await new Server().start();
const rows = [];
try {
  // ---- Load -------------------------------------------------------------------------------
  const cold = [], warm = [];
  for (let i = 0; i < LOADS; ++i) {
    const browser = await new Browser().launch();
    const page = await browser.browser.newPage();
    await page.setViewport(PHONE);
    await page.goto(server.url, { waitUntil: 'load' });
    await started(page);
    cold.push(await loadTimes(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.goto(server.url, { waitUntil: 'load' });
    await started(page);
    warm.push(await loadTimes(page));
    await browser.close();
  }
  for (const [name, runs] of cold.length ? [['first visit', cold], ['from the service worker', warm]] : []) {
    const f = (k) => median(runs.map((r) => r[k])).toFixed(0);
    rows.push([`load to the first drawn frame, ${name} (median of ${runs.length}; wasm ready ${f('runtime')} ms, game started ${f('runner')} ms, window ${f('started')} ms)`,
      `${f('firstFrame')} ms`, '< 2000 ms', `${(median(runs.map((r) => r.firstFrame)) / 2000).toFixed(2)}×`]);
  }

  // ---- A battle of 24 figures, at each CPU slowdown -------------------------------------------
  for (const rate of RATES) rows.push(...await battle(rate));
} finally {
  await server.stop();
}

console.log(`\n| Measure (headless Chromium, 127.0.0.1; loads on a ${PHONE.width}×${PHONE.height} phone page at ${PHONE.deviceScaleFactor}×, battles at ${BATTLE_PHONE.width}×${BATTLE_PHONE.height} and ${BATTLE_PHONE.deviceScaleFactor}×; load average ${os.loadavg().map((l) => l.toFixed(1)).join(', ')} at the end) | figure | goal | ratio |`);
console.log('|---|---|---|---|');
for (const r of rows) console.log(`| ${r.join(' | ')} |`);
