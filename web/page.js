// The page around the game: sizes the 9:16 box, keeps the saves in IndexedDB, turns the phone's
// back gesture into the back key, wakes the sound on the first touch, asks for full screen, and
// paints the farewell screen when the game has ended. Tests reach the game through
// window.bloompot (see control()).
//
// Every call between the page and the game (web/main.cpp unless named):
//   page → game
//     Module.arguments = [location.search]   the options, read by web/query.cpp
//     Module.preRun: mountSaves               IDBFS mounted and the saves read before main()
//     Module.locateFile                        the wasm with or without SIMD
//     Module.pixelRatio()                      read by SDL through web/pixel_ratio.js: buffer
//                                              pixels per CSS pixel (the drawing scale)
//     Module._bloompot_back(app)               the back gesture or button is the back key
//     Module._bloompot_visible(app, 0 | 1)     hidden (put away, no ticks, silent) or shown;
//                                              also the hand-over to another page
//     Module.ccall('bloompot_control', …)      one line of the control protocol (control())
//   game → page
//     Module.bloompotStarted(app, software)    main() made the game: its handle, and whether
//                                              SDL draws without WebGL
//     Module.bloompotFirstFrame()              the first frame is drawn
//     Module.bloompotEdges(rows, width)        the frame's top and bottom rows, after a change
//                                              of screen (the tall screen's bars)
//     Module.bloompotEnded()                   saved and ended (the back key on the menu)
//     Module.onStoreCommit()                   a commit of engine/store.cpp or a write of
//                                              app/preferences.cpp: copy the saves folder
//     Module.printErr(text)                    the game's stderr; the saves' messages show
//     Module.onAbort(what)                     the runtime stopped
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const controlled = params.get('control') === '1';
  const canvas = document.getElementById('canvas');
  const farewell = document.getElementById('farewell');
  const note = document.getElementById('note');
  const loading = document.getElementById('loading');
  const SAVES = '/bloompot';  // the folder the web main keeps progress.db in

  // The box keeps the shape of the screen the game fits itself to (9:16 unless ?screen= says).
  let aspect = 9 / 16;
  const shape = /^(\d{1,5})x(\d{1,5})$/.exec(params.get('screen') || '');
  if (shape && +shape[1] > 0 && +shape[2] > 0) aspect = shape[1] / shape[2];

  let app = 0;          // the game's handle, once main has made it
  let ended = false;    // the game saved and ended (the back key on the menu)
  let firstFrameAt = null;
  const messages = [];  // what the game reported (its stderr), newest last
  let started;
  const startedPromise = new Promise((resolve) => { started = resolve; });

  // ---- Layout --------------------------------------------------------------------------
  // Runs before SDL's own resize handler (registered later, when the window is made), which
  // then reads the box's CSS size and sizes the drawing buffer at the device pixel ratio.
  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    let w = vw, h = Math.round(vw / aspect);
    if (h > vh) { h = vh; w = Math.round(vh * aspect); }
    for (const el of [canvas, farewell]) {
      el.style.width = w + 'px';
      el.style.height = h + 'px';
      el.style.left = Math.floor((vw - w) / 2) + 'px';
      el.style.top = Math.floor((vh - h) / 2) + 'px';
    }
    const top = Math.floor((vh - h) / 2);
    placeMargins(Math.floor((vw - w) / 2), w, top, top + h, h < vh);
    if (farewell.style.display === 'block') {
      paintFarewell();
      marginsOf(farewell);
    }
  }

  // ---- The margins -----------------------------------------------------------------------
  // On a screen taller than the game's, the bars above and below the box carry on the frame's
  // own top and bottom rows (the game reads them back when its screen changes), so that box and
  // bars read as one picture. Each bar starts from its edge row at the box and fades to that
  // row's mean colour at the screen's edge, so that what touches the edge (a sun's rays, a
  // book's spine) does not run on as stripes. They are painted on a canvas of a few rows behind
  // the box, stretched over the viewport's height; the blend between the two rows stays behind
  // the box. Beside a box narrower than the screen the bars stay plain.
  const margin = document.getElementById('margin');
  const MARGIN_ROWS = 96;
  let marginShown = false, marginRows = null, marginWidth = 0, boxTop = 0, boxBottom = 1;
  function placeMargins(left, width, top, bottom, tall) {
    margin.style.left = left + 'px';
    margin.style.width = width + 'px';
    marginShown = tall;
    boxTop = top;
    boxBottom = bottom;
    drawMargins();
  }
  function paintMargins(rows, width) {
    if (!(width > 0) || rows.length < width * 8) return;
    marginRows = rows.slice(0, width * 8);
    marginWidth = width;
    drawMargins();
  }
  function drawMargins() {
    margin.style.display = marginShown && marginRows ? 'block' : 'none';
    if (!marginShown || !marginRows) return;
    const w = marginWidth, n = MARGIN_ROWS, vh = window.innerHeight || 1;
    const above = Math.max(1, Math.round(n * boxTop / vh));
    const below = Math.max(1, Math.round(n * (vh - boxBottom) / vh));
    margin.width = w;
    margin.height = n;
    const c = margin.getContext('2d');
    const image = c.createImageData(w, n), out = image.data;
    const edge = [marginRows.subarray(0, 4 * w), marginRows.subarray(4 * w, 8 * w)];
    const mean = edge.map((row) => [0, 1, 2].map((k) => {
      let sum = 0;
      for (let x = 0; x < w; ++x) sum += row[4 * x + k];
      return sum / w;
    }));
    for (let y = 0; y < n; ++y) {
      const lower = y >= n / 2 ? 1 : 0;
      // The share of the edge row: 1 at the box (and behind it), 0 at the screen's edge.
      const share = lower ? Math.min(1, (n - y - 0.5) / below) : Math.min(1, (y + 0.5) / above);
      const row = edge[lower], m = mean[lower];
      for (let x = 0; x < w; ++x) {
        const i = 4 * (y * w + x);
        for (let k = 0; k < 3; ++k) out[i + k] = m[k] + share * (row[4 * x + k] - m[k]);
        out[i + 3] = 255;
      }
    }
    c.putImageData(image, 0, 0);
  }
  // The farewell screen's own rows, once it is painted.
  function marginsOf(board) {
    const c = board.getContext('2d'), w = board.width, h = board.height;
    if (!(w > 0 && h > 0)) return;
    const rows = new Uint8Array(w * 8);
    rows.set(c.getImageData(0, 0, w, 1).data, 0);
    rows.set(c.getImageData(0, h - 1, w, 1).data, w * 4);
    paintMargins(rows, w);
  }
  layout();

  window.addEventListener('resize', layout);

  // SDL takes a full-screen change it did not ask for as its own full-screen mode and stops
  // following the box's size; the box handles full screen like any other resize.
  for (const type of ['fullscreenchange', 'webkitfullscreenchange'])
    window.addEventListener(type, (e) => { e.stopImmediatePropagation(); layout(); }, true);

  function showNote(text) {
    note.textContent = text;
    note.style.display = 'block';
    clearTimeout(showNote.timer);
    showNote.timer = setTimeout(() => { note.style.display = 'none'; }, 8000);
  }
  // A note that stays: the game cannot go on, and the loading line goes with it.
  function showLastNote(text) {
    showNote(text);
    clearTimeout(showNote.timer);
    loading.style.display = 'none';
  }

  // ---- Saves ---------------------------------------------------------------------------
  // The store writes its SQLite file into Emscripten's in-memory file system; IDBFS copies the
  // folder to IndexedDB. One copy runs at a time: a commit during a copy asks for one more
  // afterwards, so the last write always reaches IndexedDB and two copies never interleave.
  //
  // A copy takes a few round trips to IndexedDB, and a tab that closes right after the game was
  // put away goes before they are done. So each commit also leaves the file in localStorage,
  // whose writes are synchronous; both carry a generation number, and at start the newer of
  // the two is the one the game opens. (localStorage reaches the disk a moment later, so a
  // browser killed at once has IndexedDB's copy, which the tests wait for.)
  const STORE = SAVES + '/progress.db', GENERATION = SAVES + '/progress.generation';
  const BACKUP = 'bloompot.progress';
  let generation = 0;
  let syncing = false, syncAgain = false, syncWaiters = [];

  function toBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(b64) {
    return Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
  }
  // The copy in localStorage, checked: it is only ever used when it is a whole SQLite file with
  // a sane generation number, since it replaces the file in IndexedDB, and junk there would be
  // moved aside by the store as damaged, taking the real progress with it. A copy that fails a
  // check is kept aside (damaged), and IndexedDB's copy is used.
  const MAX_GENERATION = 2 ** 31 - 1;  // a commit a second for 68 years
  function saneGeneration(n) {
    return Number.isSafeInteger(n) && n >= 1 && n <= MAX_GENERATION;
  }
  // Why these bytes are not a whole SQLite database file, or '' when they are (its header as
  // SQLite documents it, a size that fits it, a table b-tree on the first page). What only
  // opening the file can tell, the store checks when it opens it.
  function notSqlite(bytes) {
    const magic = 'SQLite format 3\0';
    if (bytes.length < 512) return bytes.length ? 'too short for a database' : 'empty';
    for (let i = 0; i < magic.length; ++i)
      if (bytes[i] !== magic.charCodeAt(i)) return 'not an SQLite file';
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const pageSize = view.getUint16(16) === 1 ? 65536 : view.getUint16(16);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) !== 0) return 'a bad page size';
    if (![1, 2].includes(bytes[18]) || ![1, 2].includes(bytes[19]) ||
        bytes[21] !== 64 || bytes[22] !== 32 || bytes[23] !== 32) return 'a bad header';
    if (bytes.length % pageSize !== 0) return 'cut short';
    const pages = view.getUint32(28);
    if (pages !== 0 && view.getUint32(24) === view.getUint32(92) && pages !== bytes.length / pageSize)
      return 'cut short';
    if (bytes[100] !== 0x0d && bytes[100] !== 0x05) return 'no table on its first page';
    return '';
  }
  // { gen, db } when the copy is usable; { damaged, text } when it is there but fails a check;
  // null when there is none (or no localStorage here).
  function readBackup() {
    let text;
    try {
      text = localStorage.getItem(BACKUP);
    } catch {
      return null;
    }
    if (text === null) return null;
    let b = null;
    try {
      b = JSON.parse(text);
    } catch {
      return { damaged: 'not readable', text };
    }
    if (!b || typeof b !== 'object' || !saneGeneration(b.gen))
      return { damaged: 'no sane generation number', text };
    let db;
    try {
      db = typeof b.db === 'string' ? fromBase64(b.db) : null;
    } catch {
      db = null;
    }
    if (!db) return { damaged: 'not base64', text };
    const why = notSqlite(db);
    return why ? { damaged: why, text } : { gen: b.gen, db };
  }
  // The damaged copy goes beside the store as a file of its own (kept in IndexedDB with the
  // folder at the next copy) and out of localStorage, and the page says so.
  function keepBackupAside(backup) {
    const aside = firstFree(STORE + '.backup-damaged-');
    Module.FS.writeFile(aside, backup.text);
    try {
      localStorage.removeItem(BACKUP);
    } catch {
      // the next commit's copy replaces it
    }
    report(`the copy of the progress kept in localStorage was damaged (${backup.damaged}); ` +
      `kept aside as ${aside}; the progress in IndexedDB is used`);
  }
  // The generation IndexedDB's copy carries; 0 when there is none or it is not a sane number.
  function storedGeneration() {
    try {
      const text = new TextDecoder().decode(Module.FS.readFile(GENERATION)).trim();
      const n = /^\d{1,10}$/.test(text) ? Number(text) : 0;
      return saneGeneration(n) ? n : 0;
    } catch {
      return 0;  // a first visit, or saves from before generations were kept
    }
  }
  function backUp() {
    const FS = Module.FS;
    generation += 1;
    FS.writeFile(GENERATION, String(generation));
    try {
      if (FS.analyzePath(STORE).exists)
        localStorage.setItem(BACKUP, JSON.stringify({ gen: generation, db: toBase64(FS.readFile(STORE)) }));
    } catch {
      // No localStorage (or full): IndexedDB alone keeps the progress.
    }
  }
  function persist() {
    if (handedOver) return;  // the game plays in another page, which keeps the saves now
    backUp();
    copyToIndexedDB();
  }
  function copyToIndexedDB() {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('bloompot: progress could not be copied to IndexedDB:', err);
      if (syncAgain) {
        syncAgain = false;
        copyToIndexedDB();
        return;
      }
      const waiters = syncWaiters;
      syncWaiters = [];
      waiters.forEach((w) => w());
    });
  }
  function saved() {
    if (!syncing && !syncAgain) return Promise.resolve();
    return new Promise((resolve) => syncWaiters.push(resolve));
  }

  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir(SAVES);
    FS.mount(FS.filesystems.IDBFS, {}, SAVES);
    // IDBFS passes on a failed read of IndexedDB (a transaction aborted, as when the browser
    // freezes the page) as neither an error nor a result, and then reads the missing result:
    // make it the error it is.
    const IDBFS = FS.filesystems.IDBFS, reconcile = IDBFS.reconcile;
    IDBFS.reconcile = (src, dst, callback) =>
      (src && dst ? reconcile(src, dst, callback) : callback(new Error('IndexedDB could not be read')));
    Module.addRunDependency('saves');
    // Read only once this page is the one that plays (the other one has saved by then).
    playing.then(() => FS.syncfs(true, (err) => {
      if (err) showNote('This browser keeps no saves here: progress lasts until the page closes.');
      try {
        pickNewerCopy();
      } catch (e) {
        console.warn('bloompot: the saves could not be compared:', e);
      } finally {
        Module.removeRunDependency('saves');
      }
    }));
  }
  function firstFree(prefix) {
    let n = 1;
    while (Module.FS.analyzePath(prefix + n).exists) ++n;
    return prefix + n;
  }
  function report(text) {
    console.warn('bloompot: ' + text);
    messages.push('bloompot: ' + text);
    showNote(text);
  }
  // Of IndexedDB's file and localStorage's copy, the newer one is the one the game opens; the
  // older one too when IndexedDB's is no SQLite file at all (the store would only move it aside
  // and start fresh).
  function pickNewerCopy() {
    const FS = Module.FS;
    const stored = storedGeneration();
    let backup = readBackup();
    if (backup && backup.damaged) {
      keepBackupAside(backup);
      backup = null;
    }
    const current = FS.analyzePath(STORE).exists ? FS.readFile(STORE) : null;
    const broken = current ? notSqlite(current) : '';
    if (backup && (backup.gen > stored || broken)) {
      if (broken) {
        const aside = firstFree(STORE + '.damaged-');
        FS.rename(STORE, aside);
        report(`progress store ${STORE} was damaged (${broken}); moved aside to ${aside}; ` +
          'the copy kept in localStorage is used');
      }
      FS.writeFile(STORE, backup.db);
      FS.writeFile(GENERATION, String(backup.gen));
    }
    generation = Math.max(stored, backup ? backup.gen : 0);
  }

  // ---- The back key ----------------------------------------------------------------------
  // A history entry of our own sits on top; the back gesture (or button) pops it, we hand the
  // game its back key and put an entry back. In an app added to an iPhone's home screen
  // (navigator.standalone) it is there from the start, before any touch: such an app has no back
  // button, only the swipe from the left edge, which goes back through this history.
  //
  // A browser's own back (button or swipe) passes over entries a page pushed without a touch,
  // so that no page can trap its visitors: WebKit counts a touch in the seconds before, Chromium
  // any touch before. Such an entry still works where nothing lies before the page, as in a
  // home-screen app (WebKit then goes to the page's own entry), so there it is pushed as soon as
  // the page has loaded; elsewhere the first touch pushes it. A touch after an entry pushed
  // without one puts a fresh one on top, which the back honours. Once the game has ended, back
  // leaves the page: our entries above the page's own are gone through at once.
  const TOUCHED_MS = 1000;  // a push this soon after a touch counts as the touch's, everywhere
  let lastTouchAt = -Infinity;
  let guarded = false;      // this page has pushed an entry
  const isGuard = (state) => !!state && state.bloompot === 'guard';
  function pushGuard() {
    guarded = true;
    history.pushState({ bloompot: 'guard', touched: performance.now() - lastTouchAt < TOUCHED_MS }, '');
  }
  function guardOnTouch() {
    lastTouchAt = performance.now();
    if (!ended && !(isGuard(history.state) && history.state.touched)) pushGuard();
  }
  function onBackGesture() {
    if (ended) {
      if (isGuard(history.state)) history.back();
      return;
    }
    if (app) Module._bloompot_back(app);
    pushGuard();
  }
  function leaveGuards() {
    if (isGuard(history.state)) history.back();
  }
  // The page's own entry, marked as ours: after a reload it may carry a guard's state, and the
  // entries below it belong to the page before the reload.
  function placeGuard() {
    if (guarded) return;  // a touch came first
    history.replaceState({ bloompot: 'page' }, '');
    if (!ended && navigator.standalone === true) pushGuard();
  }
  // Once the page has loaded (Chromium takes an entry pushed while a page loads as the end of
  // that load).
  if (document.readyState === 'complete') setTimeout(placeGuard, 0);
  else window.addEventListener('load', () => setTimeout(placeGuard, 0), { once: true });
  window.addEventListener('popstate', onBackGesture);

  // ---- The first touch: sound, full screen, portrait ---------------------------------------
  let askedFullscreen = false;
  function onGesture() {
    guardOnTouch();
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume().catch(() => {});
    if (controlled || askedFullscreen || ended) return;
    askedFullscreen = true;
    const el = document.documentElement;
    if (!el.requestFullscreen || document.fullscreenElement) return;
    el.requestFullscreen({ navigationUI: 'hide' })
      .then(() => (screen.orientation && screen.orientation.lock
        ? screen.orientation.lock('portrait') : undefined))
      .catch(() => {});  // refused here (a desktop, an iPhone): the box already fits
  }
  // pointerdown counts as a gesture for a mouse only; a touch's gesture is its end.
  for (const type of ['pointerup', 'touchend', 'mousedown', 'keydown'])
    window.addEventListener(type, onGesture, true);

  // ---- Pause when hidden -------------------------------------------------------------------
  function visibility() {
    if (app && !ended) Module._bloompot_visible(app, document.visibilityState === 'visible' ? 1 : 0);
  }
  document.addEventListener('visibilitychange', visibility);
  window.addEventListener('pagehide', () => {
    if (app && !ended) Module._bloompot_visible(app, 0);
  });
  window.addEventListener('pageshow', (e) => { if (e.persisted) visibility(); });

  // ---- The drawing scale ---------------------------------------------------------------------
  // The game draws at the device pixel ratio while its frames keep up. A browser that draws
  // without a GPU (or with a weak one), or a slow phone with a busy processor, cannot fill four
  // or seven times the pixels in a frame: when more than a few frames in a hundred come late
  // (a missed tick each, most frames still on time, so the mean interval hardly moves), the page
  // draws fewer pixels per CSS pixel, a step at a time and never fewer than one. It steps as soon
  // as a window has had more late frames than its share, not at the window's end. After a while
  // at a lower step with at most a late frame in a window it tries the one above again, and
  // judges the try over a second once the pictures have repainted; each time that proves too
  // slow, it waits twice as long before the next try. A step down after which as many frames
  // come late is undone: they wait on something else. SDL reads the ratio (web/pixel_ratio.js)
  // on a resize, sizes the drawing buffer by it and maps touches through it; the game paints its
  // pictures afresh at the new density, drawing the old ones scaled meanwhile.
  const SCALE_STEP = 0.75;      // each step draws this fraction of the pixels of the one above, per side
  const LATE_MS = 25;           // an interval this long is a frame late (the game ticks at 60 Hz)
  const LATE_SHARE = 0.02;      // a window with more late frames than this share of its ticks is slow
  const TICK_MS = 1000 / 60;
  const WINDOW_MS = 2000;       // judged over this long
  const TRY_MS = 1000;          // a step up, over this long: a failed try costs little
  const GRACE_MS = 3000;        // after the first frame: the start paints its pictures
  const SETTLE_MS = 500;        // after a change of scale: the pictures are painted again
  const TRY_SETTLE_MS = 1500;   // the same before a try is judged: a slow phone repaints for a while
  const FIRST_TRY_MS = 15000;   // at a lower step, before the first try of the one above
  const LONGEST_TRY_MS = 240000;
  let level = 0;                // steps below the device pixel ratio
  let forcedRatio = null;       // set by a test
  let software = false;         // SDL draws without WebGL (see bloompotStarted)
  // The window being judged: opens at its first frame, not before `notBefore`.
  // `checking`: the share of late frames that made the last step down, until a window at the
  // new step shows whether it helped; `holdUntil`: no step down before then (one did not help).
  const scaling = { notBefore: 0, opened: null, span: WINDOW_MS, frames: 0, late: 0, last: 0,
    tryAt: Infinity, wait: FIRST_TRY_MS, trying: false, checking: null, holdUntil: 0,
    hold: FIRST_TRY_MS };
  const scaleChanges = [];      // [time, ratio], for the benchmark

  function ratioAt(k) {
    const device = window.devicePixelRatio || 1;
    const r = device * SCALE_STEP ** k;
    // A step just under one and a half pixels per CSS pixel keeps one and a half (2.625 goes to
    // 1.97, then 1.5); one that would keep little more than one pixel goes to one.
    if (device <= 1) return device;
    return r < 1.15 ? 1 : k > 0 && r >= 1.35 && r < 1.5 ? 1.5 : r;
  }
  function drawingRatio() {
    // SDL's software renderer draws into a framebuffer of the box's CSS size, whatever the
    // buffer's: a larger buffer would show the picture in its top-left corner. (Drawing several
    // times the pixels in software would not keep up in any case.)
    if (software) return 1;
    return forcedRatio !== null ? forcedRatio : ratioAt(level);
  }
  // What SDL is told: it sizes the buffer as the box's CSS size times this, rounded down. The
  // buffer is rounded up instead, to cover the box (412 CSS pixels at 2.625 are 1081.5 device
  // pixels: 1082, not 1081); a box within a tenth of a pixel of whole pixels keeps them.
  function bufferRatio() {
    const r = drawingRatio();
    const box = canvas.getBoundingClientRect();
    if (software || !(box.width > 0 && box.height > 0)) return r;
    const w = Math.ceil(box.width * r - 0.1), h = Math.ceil(box.height * r - 0.1);
    // (SDL keeps the ratio in single precision: the margin outweighs its rounding.)
    return Math.max(w / box.width, h / box.height) * (1 + 1e-6);
  }
  // SDL's resize handler reads the ratio and resizes the drawing buffer (layout() runs first
  // and finds the box as it was).
  function applyRatio(now) {
    scaleChanges.push([now, drawingRatio()]);
    window.dispatchEvent(new Event('resize'));
  }
  function setLevel(k, now, undo = false) {
    scaling.trying = k < level && !undo;
    scaling.span = scaling.trying ? TRY_MS : WINDOW_MS;
    level = k;
    scaling.notBefore = now + (scaling.trying ? TRY_SETTLE_MS : SETTLE_MS);
    scaling.opened = null;
    applyRatio(now);
  }
  function watchFrames(now) {
    requestAnimationFrame(watchFrames);
    const s = scaling;
    const gap = now - s.last;
    s.last = now;
    if (!app || ended || controlled || software || forcedRatio !== null || firstFrameAt === null ||
        document.visibilityState !== 'visible' || gap > 250) {
      s.opened = null;  // not playing in real time, or back from a pause: judge afresh
      return;
    }
    if (now < Math.max(s.notBefore, firstFrameAt + GRACE_MS)) return;
    if (s.opened === null) {
      s.opened = now;
      s.frames = s.late = 0;
      return;
    }
    s.frames += 1;
    if (gap > LATE_MS) s.late += 1;
    const allowed = LATE_SHARE * s.span / TICK_MS;  // late frames the whole window may have
    const slow = s.late > allowed;
    const share = s.late / s.frames;
    const helped = s.checking === null || share <= s.checking / 2;
    // After a step down, the whole window tells whether it helped, unless it plainly did.
    if (!(slow && helped) && now - s.opened < s.span) return;
    const keepingUp = s.late <= Math.max(1, allowed / 2);
    const tried = s.trying, checked = s.checking !== null;
    s.opened = null;
    s.span = WINDOW_MS;
    s.trying = false;
    s.checking = null;
    if (checked && !helped && !tried) {
      // Fewer pixels came as late: the frames wait on something else (a busy processor). The
      // step above comes back, and no step down for a while, twice as long each time.
      s.holdUntil = now + s.hold;
      s.hold = Math.min(2 * s.hold, LONGEST_TRY_MS);
      setLevel(level - 1, now, true);
    } else if (slow && now >= s.holdUntil && ratioAt(level + 1) < ratioAt(level)) {
      // The step above was just tried and is too slow: wait longer before the next try.
      if (tried) s.wait = Math.min(2 * s.wait, LONGEST_TRY_MS);
      s.tryAt = now + s.wait;
      setLevel(level + 1, now);
      if (!tried) s.checking = share;
    } else if (keepingUp && level > 0 && now >= s.tryAt) {
      s.tryAt = now + s.wait;
      setLevel(level - 1, now);
    }
  }
  requestAnimationFrame(watchFrames);

  // ---- The farewell screen -------------------------------------------------------------------
  // Painted in the game's colours: the menu's sky and meadow, the title letter by letter, a
  // cream board with a dark outline.
  const INK = '#382433', CREAM = '#fff3d4';
  const LETTERS = ['#f27361', '#ff9e45', '#ffd140', '#66bd57', '#73bffa', '#b399eb', '#ff99b8', '#cc4d85'];
  function paintFarewell() {
    const dpr = window.devicePixelRatio || 1;
    const cw = farewell.clientWidth, ch = farewell.clientHeight;
    farewell.width = Math.round(cw * dpr);
    farewell.height = Math.round(ch * dpr);
    const c = farewell.getContext('2d');
    const w = farewell.width, h = farewell.height, u = w / 10.8;  // u: one world unit
    const sky = c.createLinearGradient(0, 0, 0, h);
    sky.addColorStop(0, '#85c7fa');
    sky.addColorStop(0.42, '#dbf0fa');
    sky.addColorStop(0.62, '#f5f2d1');
    sky.addColorStop(1, '#a8db85');
    c.fillStyle = sky;
    c.fillRect(0, 0, w, h);
    c.fillStyle = 'rgba(255, 235, 160, 0.55)';
    for (let i = 0; i < 10; ++i) {
      const a = i * Math.PI / 5;
      c.beginPath();
      c.moveTo(w - 0.4 * u, 0.4 * u);
      c.lineTo(w - 0.4 * u + 2.6 * u * Math.cos(a - 0.1), 0.4 * u + 2.6 * u * Math.sin(a - 0.1));
      c.lineTo(w - 0.4 * u + 2.6 * u * Math.cos(a + 0.1), 0.4 * u + 2.6 * u * Math.sin(a + 0.1));
      c.fill();
    }
    const hill = (y0, y1, y2, y3, color) => {
      c.fillStyle = color;
      c.beginPath();
      c.moveTo(0, h * y0);
      c.bezierCurveTo(w * 0.3, h * y1, w * 0.6, h * y2, w, h * y3);
      c.lineTo(w, h);
      c.lineTo(0, h);
      c.fill();
    };
    hill(0.56, 0.52, 0.6, 0.55, '#99d473');
    hill(0.74, 0.70, 0.78, 0.72, '#80c261');
    const font = (px) => `bold ${Math.round(px)}px "DejaVu Sans", Verdana, sans-serif`;
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    c.lineJoin = 'round';
    // The title, each letter in its own colour, bobbing.
    c.font = font(1.25 * u);
    const word = 'Bloompot', gap = 0.08 * u;
    const widths = [...word].map((ch) => c.measureText(ch).width);
    let x = w / 2 - (widths.reduce((a, b) => a + b, 0) + gap * (word.length - 1)) / 2;
    [...word].forEach((ch, i) => {
      const cx = x + widths[i] / 2, cy = 3.2 * u + (i % 2 ? -0.08 : 0.08) * u;
      c.lineWidth = 0.22 * u;
      c.strokeStyle = INK;
      c.strokeText(ch, cx, cy);
      c.fillStyle = LETTERS[i];
      c.fillText(ch, cx, cy);
      x += widths[i] + gap;
    });
    // The board.
    const bx = 1.1 * u, by = 5.2 * u, bw = w - 2.2 * u, bh = 5.6 * u, r = 0.5 * u;
    c.beginPath();
    c.roundRect ? c.roundRect(bx, by, bw, bh, r) : c.rect(bx, by, bw, bh);
    c.fillStyle = CREAM;
    c.fill();
    c.lineWidth = 0.14 * u;
    c.strokeStyle = INK;
    c.stroke();
    c.fillStyle = INK;
    c.font = font(0.9 * u);
    const titleWidth = c.measureText(board.title).width, room = bw - 1.6 * u;
    if (titleWidth > room) c.font = font(0.9 * u * room / titleWidth);
    c.fillText(board.title, w / 2, by + 1.6 * u);
    c.font = font(0.48 * u);
    c.fillStyle = '#6b4a60';
    board.lines.forEach((line, i) => c.fillText(line, w / 2, by + (2.8 - 0.33 * (board.lines.length - 1) + 0.66 * i) * u));
    // The play-again button, the menu's page-1 coral.
    const pw = 6.8 * u, ph = 1.3 * u, px = (w - pw) / 2, py = by + 3.7 * u;
    c.beginPath();
    c.roundRect ? c.roundRect(px, py, pw, ph, ph / 2) : c.rect(px, py, pw, ph);
    c.fillStyle = '#f27361';
    c.fill();
    c.lineWidth = 0.12 * u;
    c.stroke();
    c.fillStyle = '#ffffff';
    c.font = font(0.55 * u);
    c.fillText(board.button, w / 2, py + ph / 2);
    // A row of flowers on the meadow.
    for (let i = 0; i < 7; ++i) {
      const fx = (0.8 + i * 1.53) * u, fy = h - (1.4 + (i % 2) * 0.5) * u, fr = 0.32 * u;
      c.fillStyle = LETTERS[(i * 3) % LETTERS.length];
      c.strokeStyle = INK;
      c.lineWidth = 0.05 * u;
      for (let p = 0; p < 5; ++p) {
        const a = p * 2 * Math.PI / 5;
        c.beginPath();
        c.ellipse(fx + Math.cos(a) * fr * 0.75, fy + Math.sin(a) * fr * 0.75, fr * 0.55, fr * 0.4, a, 0, 2 * Math.PI);
        c.fill();
        c.stroke();
      }
      c.beginPath();
      c.arc(fx, fy, fr * 0.38, 0, 2 * Math.PI);
      c.fillStyle = '#ffd140';
      c.fill();
      c.stroke();
    }
  }
  // What the board says: the farewell, or that the game plays in another page.
  const FAREWELL = { title: 'See you soon!', lines: ['Your garden is saved.'], button: 'Tap to play again' };
  const ELSEWHERE = { title: 'Open elsewhere', lines: ['Bloompot is playing in', 'another tab or window.'],
    button: 'Play here instead' };
  let board = FAREWELL;
  function showBoard(texts, onTap) {
    board = texts;
    canvas.style.display = 'none';
    loading.style.display = 'none';
    farewell.style.display = 'block';
    paintFarewell();
    marginsOf(farewell);
    farewell.onclick = onTap;
  }
  function showFarewell() {
    ended = true;
    leaveGuards();
    showBoard(FAREWELL, () => location.reload());
  }

  // ---- One page plays at a time ----------------------------------------------------------------
  // Two pages of the game in one browser (two tabs, a tab and the installed app) share one
  // store, and each would save over what the other earned. The page that plays holds a Web
  // Lock from before it reads the store until its game has ended or it has handed over; another
  // page says the game is open elsewhere, with a button to play there instead. That button asks
  // the holder (over a BroadcastChannel) to put its game away, finish its copies and let go,
  // and the lock comes to the asking page only then. A holder that does not answer (a frozen
  // background tab, which put its game away when it was hidden) has the lock taken from it a
  // few seconds later, and stops without saving when it wakes. Without Web Locks (an old
  // browser, or plain http from another machine) the page plays as it always did.
  const LOCK = 'bloompot-play';
  const PLAY_HERE = 'bloompot.play-here';  // sessionStorage: a page reloaded to play takes over
  const TAKE_AFTER_MS = 5000;
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('bloompot') : null;
  let releaseLock = null;  // set while this page holds the lock
  let handedOver = false;  // the game went to another page: this one plays no more

  // Resolves true once the lock is held (false: not available, or the request was dropped).
  function holdLock(options) {
    return new Promise((resolve) => {
      let held = false;
      navigator.locks.request(LOCK, options, (lock) => {
        if (!lock) return resolve(false);
        held = true;
        resolve(true);
        return new Promise((r) => { releaseLock = r; });
      }).catch(() => {
        if (held) stopTaken();
        resolve(false);
      });
    });
  }
  function letGo() {
    if (releaseLock) releaseLock();
    releaseLock = null;
  }
  // The game stops here and shows where it went; the button reloads this page to play here.
  function stopHere() {
    handedOver = true;
    ended = true;
    leaveGuards();
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx) ctx.suspend().catch(() => {});
    showBoard(ELSEWHERE, () => {
      try {
        sessionStorage.setItem(PLAY_HERE, '1');
      } catch {
        // this page will ask again after the reload
      }
      location.reload();
    });
  }
  // Another page asked to play: the game is put away (which saves what the screen holds),
  // stops, and the lock goes once every copy is done.
  function handOver() {
    if (!releaseLock || handedOver) return;
    startedPromise.then(() => {
      if (handedOver) return;
      if (!ended) Module._bloompot_visible(app, 0);
      stopHere();
      return saved().then(letGo);
    });
  }
  // The lock was taken from this page while it did not answer: its game put itself away when
  // the page was hidden; nothing more is saved from here.
  function stopTaken() {
    releaseLock = null;
    if (!handedOver) stopHere();
  }
  // Resolves once this page holds the lock. While another holds it the page waits in line (the
  // lock comes by itself when that page closes or its game ends) and, after a moment (a reload
  // finds the lock of the page it replaces still held), shows the board; its button asks the
  // holder to hand over, and takes the lock a few seconds later if the holder does not answer.
  function claimPlay() {
    if (!navigator.locks) return Promise.resolve();
    let asked = false;
    try {
      asked = sessionStorage.getItem(PLAY_HERE) === '1';
      sessionStorage.removeItem(PLAY_HERE);
    } catch {
      // no sessionStorage: ask with the button
    }
    return holdLock({ ifAvailable: true }).then((got) => got || new Promise((resolve) => {
      const queued = new AbortController();
      let boardTimer = null, takeTimer = null;
      const done = () => {
        clearTimeout(boardTimer);
        clearTimeout(takeTimer);
        if (farewell.style.display === 'block') {
          farewell.onclick = null;
          farewell.style.display = 'none';
          canvas.style.display = 'block';
          loading.style.display = 'flex';
        }
        resolve();
      };
      const ask = () => {
        if (takeTimer !== null) return;
        if (channel) channel.postMessage({ bloompot: 'play-here' });
        takeTimer = setTimeout(() => {
          queued.abort();
          holdLock({ steal: true }).then((taken) => { if (taken) done(); });
        }, TAKE_AFTER_MS);
      };
      holdLock({ signal: queued.signal }).then((mine) => { if (mine) done(); });
      if (asked) {
        ask();
      } else {
        boardTimer = setTimeout(() => showBoard(ELSEWHERE, () => {
          farewell.onclick = null;
          ask();
        }), 400);
      }
    }));
  }
  if (channel) {
    channel.onmessage = (e) => {
      if (e.data && e.data.bloompot === 'play-here') handOver();
    };
  }
  const playing = claimPlay();

  // ---- The module ----------------------------------------------------------------------------
  const Module = (window.Module = {
    canvas,
    // The web main reads its options from the query (seed, ads, screen, control).
    arguments: [location.search],
    preRun: [mountSaves],
    print: (text) => console.log(text),
    printErr: (text) => {
      console.warn(text);
      messages.push(text);
      // What the desktop reports on stderr about the saves, the player sees here.
      if (/^bloompot: (progress store|bad value)/.test(text)) showNote(text.replace(/^bloompot: /, ''));
    },
    onAbort: (what) => showLastNote('The game stopped (' + what + '). Reload the page to play again.'),
    // The build without SIMD has a wasm of its own; the script and the data are named alike.
    locateFile: (path) => (path === 'bloompot.wasm' && build === 'scalar' ? 'bloompot-scalar.wasm' : path),
    onRuntimeInitialized: () => performance.mark('bloompot-runtime'),
    // Read by SDL (web/pixel_ratio.js): drawing-buffer pixels per CSS pixel.
    pixelRatio: bufferRatio,
    // Called by the web main.
    bloompotStarted: (handle, drawsInSoftware) => {
      performance.mark('bloompot-started');
      app = handle;
      if (drawsInSoftware) {
        software = true;
        applyRatio(performance.now());
      }
      started();
    },
    // The top and bottom rows of the drawn frame (RGBA, `width` pixels each), after a change of
    // screen.
    bloompotEdges: (rows, width) => paintMargins(rows, width),
    bloompotFirstFrame: () => {
      firstFrameAt = performance.mark('bloompot-first-frame').startTime;
      loading.style.display = 'none';
    },
    bloompotEnded: () => persistThen(() => {
      showFarewell();
      letGo();
    }),
    // Called by the store after every commit.
    onStoreCommit: persist,
  });
  function persistThen(fn) { saved().then(fn); }

  // ---- For tests and tools -------------------------------------------------------------------
  window.bloompot = {
    controlled,
    // Resolves once the game has started (the store is open, the first frame is next).
    started: startedPromise,
    // One command of the control protocol, one JSON line back. Without ?control=1 only the
    // commands that only look (state, objects) are answered.
    control(line) {
      if (handedOver) return '{"error":"the game plays in another page now"}';
      if (!app) return '{"error":"the game has not started yet"}';
      return Module.ccall('bloompot_control', 'string', ['number', 'string'], [app, String(line)]);
    },
    // Resolves when every write so far has reached IndexedDB.
    saved,
    get firstFrameAt() { return firstFrameAt; },
    get ended() { return ended; },
    // The page shows that the game plays in another page (it waits, or it handed over).
    get elsewhere() { return farewell.style.display === 'block' && board === ELSEWHERE; },
    // The drawing buffer's pixels per CSS pixel now, and each change of it ([time, ratio]).
    get pixelRatio() { return drawingRatio(); },
    // SDL draws without WebGL, into a buffer of the box's CSS size.
    get software() { return software; },
    // The build the page loaded: 'simd', or 'scalar' for a browser without WebAssembly SIMD.
    get build() { return build; },
    scaleChanges,
    // Tests: draw at this ratio from now on (null: the page's own choice again).
    setPixelRatio(ratio) {
      forcedRatio = ratio;
      applyRatio(performance.now());
    },
    messages,
  };

  // ---- Which build --------------------------------------------------------------------------
  // The game is built twice: with WebAssembly SIMD (Chromium 91, Firefox 89, Safari 16.4 and
  // later), and without it for the browsers before those (an iPhone before iOS 16.4). A module
  // of one SIMD instruction tells them apart, so that each downloads only its own build. Both
  // use the bulk memory operations (Safari 15 and later): a browser before those is told so.
  const SIMD_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
    10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);
  const BULK_MEMORY_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1,
    0, 5, 3, 1, 0, 1, 10, 14, 1, 12, 0, 65, 0, 65, 0, 65, 0, 252, 10, 0, 0, 11]);
  function validates(bytes) {
    try {
      return WebAssembly.validate(bytes);
    } catch {
      return false;
    }
  }
  let build = null;
  function loadGame() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') {
      // Switched off (as an iPhone's Lockdown Mode does) or too old a browser: nothing to load.
      showLastNote('This browser runs no WebAssembly, which the game needs (on an iPhone, ' +
        'Lockdown Mode turns it off). Another browser, or this one with WebAssembly on, plays it.');
      return;
    }
    if (!validates(BULK_MEMORY_PROBE)) {
      showLastNote('This browser is too old for the game: its WebAssembly lacks the bulk memory ' +
        'operations. On an iPhone or iPad, iOS 15 or later plays it.');
      return;
    }
    build = validates(SIMD_PROBE) ? 'simd' : 'scalar';
    const script = document.createElement('script');
    script.src = build === 'simd' ? 'bloompot.js' : 'bloompot-scalar.js';
    script.onerror = () => showLastNote('The game could not be loaded. Reload the page to try again.');
    document.body.appendChild(script);
  }
  loadGame();

  // ---- The offline copy ------------------------------------------------------------------------
  // The service worker is registered once the game has started, when the page has loaded every
  // file: its install asks the server whether each is still the one the browser has (sw.js),
  // and the answers are a few hundred bytes instead of a second download of the game. It keeps
  // the build this browser plays.
  function offlineCopy() {
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register(build === 'scalar' ? 'sw.js?build=scalar' : 'sw.js').catch((e) => console.warn('bloompot: no offline copy:', e.message));
  }
  startedPromise.then(offlineCopy);
})();
