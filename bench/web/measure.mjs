// Measures the browser build as a player meets it, in Chromium at a phone
// viewport, served by `aptiquiz serve`:
//  - every file of the bundle, raw and gzipped (as served), the files a first
//    visit fetches and their total, and the bytes transferred then;
//  - at full speed and with the CPU throttled 4x: time until the main menu
//    is in the page and until it is drawn (median of 5 loads), and how long
//    the tap on Play takes to show the quiz screen;
//  - tasks over 50 ms during a stage at 1x and 4x (Long Tasks API plus the
//    longest gap between animation frames);
//  - JS heap and wasm memory after 1, 10 and 20 stages;
//  - recording the history at 1x and 4x, with the database at its capacity:
//    the frames around each record (intervals between animation frames from
//    just before the verdict to 300 ms after), the main thread's time in the
//    game's hand-over of a record and in the database's add, and how long a
//    full history takes to load before the first screen.
//  - the start with 0 and with 20,000 stored records: the menu's time, the
//    history's arrival and the longest task meanwhile.
//  - one history write with the database at its capacity (--append).
//  - the learner screens with 0 and 20,000 records at 1x and 4x: the longest
//    task opening Progress (the mastery map) and tapping Daily practice,
//    from a trace (--learner).
// Usage: node bench/web/measure.mjs [--stages 20] [--recording | --start | --append | --learner]   (each: that part alone;
// APTIQUIZ_BIN, CHROMIUM as for tests/e2e)

import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import {
  action, launch, phoneContext, startServer, waitForScreen, webRoot,
} from '../../tests/e2e/harness.mjs';

const stagesArg = process.argv.indexOf('--stages');
const STAGES = stagesArg > 0 ? Number(process.argv[stagesArg + 1]) : 20;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function bundleBytes(root) {
  let total = 0;
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const file = path.join(dir, name);
      if (statSync(file).isDirectory()) walk(file);
      else if (!name.endsWith('.gz')) {
        let gz = null;
        try { gz = statSync(file + '.gz').size; } catch { /* not compressed */ }
        total += gz ?? statSync(file).size;
      }
    }
  };
  walk(root);
  return total;
}

function bundleFiles(root) {
  const rows = [];
  const walk = (dir) => {
    for (const name of readdirSync(dir).sort()) {
      const file = path.join(dir, name);
      if (statSync(file).isDirectory()) walk(file);
      else if (!name.endsWith('.gz')) {
        let gz = null;
        try { gz = statSync(file + '.gz').size; } catch { /* not compressed */ }
        rows.push({ name: path.relative(root, file), raw: statSync(file).size, served: gz ?? statSync(file).size });
      }
    }
  };
  walk(root);
  return rows;
}

async function instrumentedPage(browser, query, throttle, prepare, contextOptions = {}) {
  const context = await phoneContext(browser, contextOptions);
  await context.addInitScript(() => {
    window.__measure = { longTasks: [], longTaskStarts: [], screens: [], maxFrameGap: 0 };
    window.__log = [];
    const log = console.log.bind(console);
    console.log = (...args) => { window.__log.push(args.join(' ')); log(...args); };
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        window.__measure.longTasks.push(entry.duration);
        window.__measure.longTaskStarts.push(entry.startTime);
      }
    }).observe({ type: 'longtask', buffered: true });
    document.addEventListener('aptiquiz:screen', (event) => {
      const screen = { name: event.detail, at: performance.now() };
      window.__measure.screens.push(screen);
      // After the next frame has been laid out and painted (an upper bound:
      // from inside a frame this is the frame after).
      requestAnimationFrame(() => setTimeout(() => { screen.drawn = performance.now(); }, 0));
    });
    let last = 0;
    const tick = (now) => {
      if (last && window.__measure.framing) window.__measure.maxFrameGap = Math.max(window.__measure.maxFrameGap, now - last);
      last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const page = await context.newPage();
  if (prepare) await prepare(page);
  page.logLines = [];
  page.on('console', (message) => page.logLines.push(message.text()));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  if (throttle) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.goto(server.url + query);
  await waitInPage(cdp, () => document.documentElement.dataset.ready === 'true');
  return { page, cdp, bytes: () => bytes };
}

// Waits, from inside the page, until `check` holds. Through the DevTools
// protocol, not the test driver's locators: those inject the driver's own
// script (some 40 ms of the page's main thread at 4x), which would count
// as the page's start-up.
async function waitInPage(cdp, check) {
  await cdp.send('Runtime.evaluate', {
    expression: `new Promise((resolve) => { const poll = () => ((${check})() ? resolve() : setTimeout(poll, 20)); poll(); })`,
    awaitPromise: true,
  });
}

async function evaluateInPage(cdp, expression) {
  return (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
}

// A tap as a phone delivers it: the finger comes down in one task and lifts
// in another, a moment later (the test driver's click would press and release
// in one task, which no phone does). Timed from the release, when the tap
// takes effect, to the first frame drawn after the page shows the effect.
const TAP_HOLD_MS = 80;
async function tapLatency(page, selector, effectShown) {
  const box = await page.locator(`#app ${selector}`).first().boundingBox();
  await page.evaluate((shown) => {
    window.__tap = { up: 0, shown: 0 };
    document.addEventListener('pointerup', (event) => { window.__tap.up = event.timeStamp; }, { once: true, capture: true });
    const check = new Function(`return (${shown})();`);
    const watch = () => {
      if (window.__tap.up && check()) {
        requestAnimationFrame(() => { window.__tap.shown = performance.now(); });
        return;
      }
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  }, effectShown.toString());
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(TAP_HOLD_MS);
  await page.mouse.up();
  await page.waitForFunction(() => window.__tap.shown > 0);
  return page.evaluate(() => window.__tap.shown - window.__tap.up);
}

async function stageOnQuizScreen(browser, throttle, stubScreenshots) {
  const run = await instrumentedPage(browser, '?ads=off&screen=Pattern&log&seed=1', throttle, async (page) => {
    await page.addInitScript(() => { localStorage.setItem('aptiquiz:min', '1'); localStorage.setItem('aptiquiz:max', '22'); });
    if (stubScreenshots) {
      await page.route('**/vendor/html-to-image*.js', (route) => route.fulfill({
        contentType: 'text/javascript', body: 'window.htmlToImage = { toBlob: async () => null };',
      }));
    }
  }, stubScreenshots ? { serviceWorkers: 'block' } : {});  // a service worker would bypass the stub
  await waitForScreen(run.page, 'Pattern');
  await run.page.evaluate(() => { window.__measure.longTasks = []; window.__measure.maxFrameGap = 0; window.__measure.framing = true; });
  await playOneStage(run.page, 0);
  const result = await run.page.evaluate(() => ({ ...window.__measure, framing: undefined }));
  await run.page.context().close();
  return result;
}

function describeTasks(tasks) {
  const longest = Math.max(0, ...tasks.longTasks);
  return `${tasks.longTasks.length}${longest ? ` (longest ${longest.toFixed(0)} ms)` : ''}; longest gap between frames ${tasks.maxFrameGap.toFixed(0)} ms`;
}

async function memory(page, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() => window.aptiquizGame().HEAP8.buffer.byteLength);
  const nodes = await page.evaluate(() => document.getElementsByTagName('*').length);
  return { heap: heap.usedSize, wasm, nodes };
}

// One stage on the quiz screen, played from inside the page (so that the
// test driver's own work does not count as the page's tasks): each question
// answered correctly as soon as its answer is logged, with a player's pauses
// between taps, then on to the result screen.
async function playOneStage(page, from) {
  await page.evaluate(async (start) => {
    const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const control = (selector) => document.querySelector(`#app ${selector}`);
    const tap = async (selector) => { control(selector).click(); await sleep(120); };
    // A stage that stops answering fails the run with what it waited for,
    // rather than leaving the measurement waiting for ever.
    const until = async (check) => {
      const deadline = performance.now() + 30000;
      while (!check()) {
        if (performance.now() > deadline) throw new Error(`stage stuck waiting for ${check}`);
        await sleep(30);
      }
    };
    let line = start;
    for (let question = 0; question < 10; question++) {
      let answer = null;
      await until(() => {
        for (; line < window.__log.length; line++) {
          const match = /^answer is (-?\d+)$/.exec(window.__log[line]);
          if (match) { answer = Number(match[1]); line++; return true; }
        }
        return false;
      });
      await tap('[data-key="AC"]');
      if (answer < 0) {
        if (control('[data-field="calculatorPannel"]').hidden) await tap('[data-action="CLT"]');
        await tap('[data-key="0"]');
        await tap('[data-key="-"]');
      }
      for (const digit of String(Math.abs(answer))) await tap(`[data-key="${digit}"]`);
      if (answer < 0) await tap('[data-key="="]');
      await tap('[data-action="CheckSubmit"]');
      await until(() => !control('[data-field="GameOverPannel"]').hidden);
      await sleep(400);
      await tap('[data-action="OnStartPlay"]');
    }
  }, from);
  await waitForScreen(page, 'GameOver');
}

// Time from navigation until the main menu is shown and answers a tap,
// with `records` answers in the stored history; then, once the history is
// in (or after 4 s where the page does not say), the longest task since
// navigation.
async function tapReady(browser, throttle, records = 0) {
  const prepare = records ? (page) => fillHistory(page, records) : null;
  const run = await instrumentedPage(browser, '?ads=off&seed=1', throttle, prepare, { serviceWorkers: 'block' });
  await waitInPage(run.cdp, () => window.__measure.screens.some((s) => s.name === 'Main' && s.drawn));
  const shown = await evaluateInPage(run.cdp, 'window.__measure.screens.find((s) => s.name === "Main")');
  await run.cdp.send('Runtime.evaluate', {
    expression: `new Promise((resolve) => {
      const started = performance.now();
      // A build that reads the history before its start gives no sign: 4 s.
      const limit = window.aptiquizGame()?.historyLoaded ? 15000 : 4000;
      const poll = () => (document.documentElement.dataset.history === 'in' || performance.now() - started > limit
        ? resolve() : setTimeout(poll, 50));
      poll();
    })`,
    awaitPromise: true,
  });
  shown.longest = await evaluateInPage(run.cdp, 'Math.max(0, ...window.__measure.longTasks)');
  // Once the menu is in: the history's loading, and the menu's idle work.
  shown.longestAfter = await evaluateInPage(run.cdp, `Math.max(0, ...window.__measure.longTasks.filter((_, i) =>
    window.__measure.longTaskStarts[i] > window.__measure.screens.find((s) => s.name === 'Main').drawn))`);
  shown.historyIn = await evaluateInPage(run.cdp, `performance.getEntriesByName('aptiquiz-history-in')[0]?.startTime ?? 0`);
  await run.page.context().close();
  return shown;
}

// The median of a few page loads (one load is noisy on a busy machine).
async function medianTapReady(browser, throttle, runs = 5, records = 0) {
  const samples = [];
  for (let run = 0; run < runs; run++) samples.push(await tapReady(browser, throttle, records));
  const middle = (key) => samples.map((sample) => sample[key]).sort((a, b) => a - b)[Math.floor(runs / 2)];
  return {
    at: middle('at'), drawn: middle('drawn'), historyIn: middle('historyIn'),
    longest: Math.max(...samples.map((s) => s.longest)), longestAfter: Math.max(...samples.map((s) => s.longestAfter)),
  };
}

// The start with an empty and with a full history, loads interleaved so
// that the machine's load falls on both alike.
async function startWithHistory(browser, throttle, runs = 5) {
  const empty = [];
  const full = [];
  for (let run = 0; run < runs; run++) {
    empty.push(await medianTapReady(browser, throttle, 1, 0));
    full.push(await medianTapReady(browser, throttle, 1, 20000));
  }
  const median = (samples, key) => samples.map((sample) => sample[key]).sort((a, b) => a - b)[Math.floor(runs / 2)];
  const summary = (samples) => ({
    at: median(samples, 'at'), drawn: median(samples, 'drawn'), historyIn: median(samples, 'historyIn'),
    longest: Math.max(...samples.map((sample) => sample.longest)),
    longestAfter: Math.max(...samples.map((sample) => sample.longestAfter)),
  });
  return { empty: summary(empty), full: summary(full) };
}

function describeStart(label, start) {
  const line = (name, run) => `    ${name}: menu answers taps after ${run.at.toFixed(0)} ms (drawn by ${run.drawn.toFixed(0)} ms)`
    + `${run.historyIn ? `, history in by ${run.historyIn.toFixed(0)} ms` : ''}; longest task ${run.longest.toFixed(0)} ms`
    + ` (${run.longestAfter.toFixed(0)} ms once the menu was drawn)`;
  const ratio = start.full.at / start.empty.at;
  return [`  ${label}:`, line('empty history  ', start.empty), line('20,000 records ', start.full),
    `    with 20,000 records: ${(ratio * 100).toFixed(0)} % of the empty-history time   [target <= 120 %, no task over 50 ms]`].join('\n');
}

// Fills the game's history database to `count` records, from a page of the
// game's origin that is not the game.
// `count` records of earlier stages, all one Ages question answered wrong;
// `spread`: over every generator of the nine, some right, over 60 days.
async function fillHistory(page, count, { spread = false } = {}) {
  await page.goto(server.url + 'manifest.webmanifest');
  await page.evaluate(([total, spreadOut]) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('aptiquiz', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('history', { keyPath: 'id', autoIncrement: true });
    opening.onsuccess = () => {
      const db = opening.result;
      const transaction = db.transaction('history', 'readwrite');
      const store = transaction.objectStore('history');
      const start = Date.now() - 60 * 24 * 3600 * 1000;
      for (let id = 1; id <= total; id++) {
        const right = spreadOut && (id * 7) % 10 < 7;
        store.put({
          id, time: spreadOut ? start + id * 250000 : 1700000000000 + id * 1000, category: 'Age',
          generator: spreadOut ? 1 + ((id * 37) % 94) : 22, draws: [4, 1, 20, 9, 30, 3, 25, 3, 2, 1],
          question: 'A father is 4 times as old as his son. 20 years hence he will be twice as old as his son then.\nHow old is the son now?',
          answer: '10', given: right ? '10' : '11', verdict: right ? 'right' : 'wrong', seconds: spreadOut ? 5 + (id % 20) : 12.5,
          hintUsed: false, solutionUsed: false, stage: Math.ceil(id / 10), points: right ? 10 : 0,
        });
      }
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
    opening.onerror = () => reject(opening.error);
  }), [count, spread]);
}

// One stage played with the database nearly full (every record past 20,000
// makes the write delete the oldest), watching the frames around each record.
// With `recording` false the records are dropped before they reach the
// shell: the same stage without the history's cost, for comparison.
async function recordingFrames(browser, throttle, recording = true) {
  const context = await phoneContext(browser, { serviceWorkers: 'block' });
  await context.addInitScript(() => {
    localStorage.setItem('aptiquiz:min', '1');
    localStorage.setItem('aptiquiz:max', '22');
    window.__log = [];
    const log = console.log.bind(console);
    console.log = (...args) => { window.__log.push(args.join(' ')); log(...args); };
    window.__rec = { frames: [], appends: [], adds: [], navigationToReady: 0 };
    const add = IDBObjectStore.prototype.add;
    IDBObjectStore.prototype.add = function (...args) {
      const started = performance.now();
      try { return add.apply(this, args); } finally { window.__rec.adds.push(performance.now() - started); }
    };
    const tick = (now) => { window.__rec.frames.push(now); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    document.addEventListener('aptiquiz:screen', () => { window.__rec.navigationToReady ||= performance.now(); });
  });
  const page = await context.newPage();
  await fillHistory(page, 19995);
  const cdp = await context.newCDPSession(page);
  if (throttle) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.goto(server.url + '?ads=off&screen=Pattern&seed=1&log');
  await page.waitForSelector('html[data-ready="true"]');
  await waitForScreen(page, 'Pattern');
  await page.evaluate((kept) => {
    const shell = window.aptiquizShell;
    const handOver = shell.historyAppend;
    shell.historyAppend = (record) => {
      const started = performance.now();
      if (kept) handOver(record);
      window.__rec.appends.push({ at: started, ms: performance.now() - started });
    };
  }, recording);
  await playOneStage(page, 0);
  await page.waitForTimeout(1000);
  const result = await page.evaluate(() => {
    const { frames, appends, adds, navigationToReady } = window.__rec;
    const around = [];
    for (const { at } of appends) {
      for (let i = 1; i < frames.length; i++) {
        if (frames[i] >= at - 20 && frames[i - 1] <= at + 300) around.push(frames[i] - frames[i - 1]);
      }
    }
    return {
      records: appends.length, frames: around.length, longest: Math.max(0, ...around),
      over17: around.filter((gap) => gap > 17.5).length, over34: around.filter((gap) => gap > 34).length,
      handOver: Math.max(0, ...appends.map((append) => append.ms)), add: Math.max(0, ...adds), navigationToReady,
    };
  });
  await context.close();
  return result;
}

function describeRecording(run) {
  return `${run.records} records, ${run.frames} frame intervals around them: longest ${run.longest.toFixed(1)} ms, `
    + `${run.over17} over 17.5 ms, ${run.over34} over 34 ms (a frame missed); main thread per record: hand-over `
    + `${run.handOver.toFixed(2)} ms, database add ${run.add.toFixed(2)} ms; 20,000 records loaded and the game `
    + `ready ${run.navigationToReady.toFixed(0)} ms after navigation`;
}

// The main thread's and the database's time for one history write (from
// the transaction's start to its end) with the database at its capacity,
// each record pushing out the oldest: median and slowest of `count`.
async function appendAtCapacity(browser, count = 100) {
  const context = await phoneContext(browser, { serviceWorkers: 'block' });
  await context.addInitScript(() => {
    window.__writes = [];
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
      const made = transaction.call(this, names, mode, ...rest);
      if (mode === 'readwrite' && String(names) === 'history') {
        const started = performance.now();
        made.addEventListener('complete', () => window.__writes.push(performance.now() - started));
      }
      return made;
    };
  });
  const page = await context.newPage();
  await fillHistory(page, 20000);
  await page.goto(server.url + '?ads=off&seed=1');
  await page.waitForSelector('html[data-ready="true"]');
  await page.waitForTimeout(4000);  // the history is in, and the writer module too
  const times = await page.evaluate(async (total) => {
    const fields = (id) => [id, Date.now(), 'Age', 22, '4,1,20,9,30,3,25,3,2,1',
      'A father is 4 times as old as his son.\nHow old is the son now?', '10', '11', 'wrong', 12500, 0, 0, 2001, 0];
    for (let i = 0; i < total; i++) {
      const done = window.__writes.length + 1;
      window.aptiquizShell.historyAppend(fields(20001 + i).join('\x1f'));
      while (window.__writes.length < done) await new Promise((resolve) => setTimeout(resolve, 1));
    }
    return window.__writes.slice(-total);
  }, count);
  await context.close();
  const sorted = [...times].sort((a, b) => a - b);
  return { median: sorted[Math.floor(sorted.length / 2)], slowest: sorted[sorted.length - 1], count: sorted.length };
}

// The longest task on the page's main thread while `act` runs and for 1.5 s
// after, from a trace: the Long Tasks API reports only tasks of 50 ms or
// more, and a figure under the budget tells how much room is left.
async function longestTraced(run, act) {
  const events = [];
  const collect = ({ value }) => events.push(...value);
  run.cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((resolve) => run.cdp.once('Tracing.tracingComplete', resolve));
  await run.cdp.send('Tracing.start', {
    categories: 'devtools.timeline,disabled-by-default-devtools.timeline', transferMode: 'ReportEvents',
  });
  await act();
  await run.page.waitForTimeout(1500);
  await run.cdp.send('Tracing.end');
  await complete;
  run.cdp.off('Tracing.dataCollected', collect);
  const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  const tasks = events.filter((e) => e.name === 'RunTask' && e.tid === main?.tid && e.dur);
  return Math.max(0, ...tasks.map((e) => e.dur / 1000));
}

// The learner screens with a long history: records spread over every
// generator, some days apart, so the model, the notebook and the daily pick
// all have work. Progress (the mastery map) opened and Daily practice
// tapped, at the given CPU slowdown, once the menu's idle work is done; the
// longest task of each.
async function learnerTasks(browser, throttle, records) {
  const prepare = (page) => fillHistory(page, records, { spread: true });
  const run = await instrumentedPage(browser, '?ads=off&seed=1', throttle, records ? prepare : null, { serviceWorkers: 'block' });
  const settle = async () => {
    await waitInPage(run.cdp, () => document.documentElement.dataset.history === 'in' && document.documentElement.dataset.rest === 'in');
    await run.page.waitForTimeout(2500);
  };
  const tap = (selector, screenName) => longestTraced(run, async () => {
    await run.page.locator(`#app ${selector}`).first().click();
    await waitForScreen(run.page, screenName);
  });
  await settle();
  const progress = await tap('[data-action="OpenProgress"]', 'Progress');
  await run.page.goto(server.url + '?ads=off&seed=1');
  await settle();
  const daily = await tap('[data-action="StartDailyPractice"]', 'Pattern');
  await run.page.context().close();
  return { progress, daily };
}


const server = await startServer();
const browser = await launch();
if (process.argv.includes('--append')) {
  try {
    const append = await appendAtCapacity(browser);
    console.log(`history append at 20,000 records (transaction start to complete, ${append.count} writes): `
      + `median ${append.median.toFixed(2)} ms, slowest ${append.slowest.toFixed(2)} ms`);
  } finally {
    await browser.close();
    server.stop();
  }
  process.exit(0);
}
if (process.argv.includes('--learner')) {
  try {
    console.log('learner screens: longest task (traced) opening Progress (mastery map) and tapping Daily practice [target < 50 ms]');
    for (const throttle of [0, 4]) {
      for (const records of [0, 20000]) {
        const { progress, daily } = await learnerTasks(browser, throttle, records);
        console.log(`  CPU ${throttle || 1}x, ${String(records).padStart(5)} records: Progress ${progress.toFixed(0)} ms, Daily practice ${daily.toFixed(0)} ms`);
      }
    }
  } finally {
    await browser.close();
    server.stop();
  }
  process.exit(0);
}
if (process.argv.includes('--start')) {
  try {
    console.log('start-up with a long history (median of 5, loads interleaved):');
    for (const throttle of [0, 4]) console.log(describeStart(`CPU ${throttle || 1}x`, await startWithHistory(browser, throttle)));
  } finally {
    await browser.close();
    server.stop();
  }
  process.exit(0);
}
if (process.argv.includes('--recording')) {
  try {
    console.log('recording the history, database at its capacity [target: no frame over 16 ms]');
    for (const throttle of [0, 4]) {
      console.log(`  CPU ${throttle || 1}x: ${describeRecording(await recordingFrames(browser, throttle))}`);
      console.log(`  CPU ${throttle || 1}x, records dropped before the shell: ${describeRecording(await recordingFrames(browser, throttle, false))}`);
    }
  } finally {
    await browser.close();
    server.stop();
  }
  process.exit(0);
}
try {
  const recordingAt1x = await recordingFrames(browser, 0);
  const recordingAt4x = await recordingFrames(browser, 4);
  const readyAt1x = await medianTapReady(browser, 0);
  const readyAt4x = await medianTapReady(browser, 4);
  const startAt4x = await startWithHistory(browser, 4);
  // First visit, 4x slower CPU: the menu, then a tap on Play.
  const first = await instrumentedPage(browser, '?ads=off&log', 4);
  await waitInPage(first.cdp, () => window.__measure.screens.some((s) => s.name === 'Main'));
  const menuShown = await evaluateInPage(first.cdp, 'window.__measure.screens.find((s) => s.name === "Main").at');
  // What the page asked for until its menu showed (what comes right after,
  // the later screens and the generators, is no part of the first visit).
  const firstFiles = new Set(['index.html', ...await first.page.evaluate((shownAt) => performance.getEntriesByType('resource')
    .filter((entry) => entry.startTime <= shownAt && new URL(entry.name).origin === location.origin)
    .map((entry) => decodeURIComponent(new URL(entry.name).pathname.slice(1))), menuShown)]);
  const stageStart = await first.page.evaluate(() => window.__log.length);
  await first.page.waitForTimeout(3500);  // the menu's idle work (sound) is done before the tap
  await first.page.evaluate(() => { window.__measure.longTasks = []; });
  const playTap = await tapLatency(first.page, '[data-action="SceneChange"]', () => {
    const root = document.querySelector('#app > [data-screen]');
    return root?.dataset.screen === 'Pattern';
  });
  await waitForScreen(first.page, 'Pattern');
  await first.page.waitForTimeout(1000);
  const playTasks = await first.page.evaluate(() => [...window.__measure.longTasks]);
  const keyTap = await tapLatency(first.page, '[data-key="7"]', () =>
    document.querySelector('[data-field="_input"]')?.textContent.endsWith('7'));
  await first.page.waitForTimeout(1500);  // let the service worker fill the offline cache
  const firstVisitBytes = first.bytes();

  // A stage, 4x slower CPU, watching the main thread.
  await first.page.evaluate(() => { window.__measure.longTasks = []; window.__measure.maxFrameGap = 0; window.__measure.framing = true; });
  await playOneStage(first.page, stageStart);
  const stageTasks = await first.page.evaluate(() => ({ ...window.__measure, framing: undefined }));
  await first.page.context().close();

  // The same at full speed.
  const fullSpeed = await stageOnQuizScreen(browser, 0, false);

  // Memory over many stages (full speed).
  const long = await instrumentedPage(browser, '?ads=off&screen=Pattern&log&seed=1', 0, (page) => page.addInitScript(() => {
    localStorage.setItem('aptiquiz:min', '1');
    localStorage.setItem('aptiquiz:max', '22');
  }));
  const samples = {};
  let from = 0;
  for (let stage = 1; stage <= STAGES; stage++) {
    await waitForScreen(long.page, 'Pattern');
    await playOneStage(long.page, from);
    if (stage === 1 || stage === 10 || stage === STAGES) samples[stage] = await memory(long.page, long.cdp);
    from = await long.page.evaluate(() => window.__log.length);
    await action(long.page, 'SceneChange');
  }
  await long.page.context().close();

  console.log('aptiquiz web measurements (Chromium, 390x844)');
  console.log('bundle files (bytes raw, as served gzipped; * = fetched by a first visit before the menu):');
  let firstTotal = 0;
  for (const row of bundleFiles(webRoot)) {
    const first = firstFiles.has(row.name);
    if (first) firstTotal += row.served;
    console.log(`  ${first ? '*' : ' '} ${row.name.padEnd(40)} ${String(row.raw).padStart(8)} ${String(row.served).padStart(8)}`);
  }
  console.log(`first visit, files as served (gzipped):   ${kb(firstTotal)} (${firstTotal} bytes)   [target <= 100 KB]`);
  console.log(`first visit, bytes transferred:           ${kb(firstVisitBytes)} (with headers and the offline cache's fetches the page sees)`);
  console.log(`whole bundle as served (gzipped):         ${kb(bundleBytes(webRoot))}`);
  console.log(`CPU 1x: main menu answers taps after:     ${readyAt1x.at.toFixed(0)} ms from navigation (drawn by ${readyAt1x.drawn.toFixed(0)} ms)`);
  console.log(`CPU 4x: main menu answers taps after:     ${readyAt4x.at.toFixed(0)} ms from navigation (drawn by ${readyAt4x.drawn.toFixed(0)} ms; ${menuShown.toFixed(0)} ms on a first visit with the service worker)   [target <= 300 ms]`);
  console.log(describeStart('CPU 4x, start with 0 and 20,000 stored records', startAt4x));
  console.log(`CPU 4x: tap on Play to quiz screen drawn: ${playTap.toFixed(0)} ms; tasks over 50 ms: ${playTasks.length ? playTasks.map((t) => t.toFixed(0) + ' ms').join(', ') : 'none'}`);
  console.log(`CPU 4x: tap on a key to its digit drawn:  ${keyTap.toFixed(0)} ms`);
  console.log(`tasks over 50 ms during a stage [target none]:`);
  console.log(`  CPU 4x:                      ${describeTasks(stageTasks)}`);
  console.log(`  CPU 1x:                      ${describeTasks(fullSpeed)}`);
  console.log('recording the history, database at its capacity [target: no frame over 16 ms]:');
  console.log(`  CPU 4x:                      ${describeRecording(recordingAt4x)}`);
  console.log(`  CPU 1x:                      ${describeRecording(recordingAt1x)}`);
  for (const [stage, sample] of Object.entries(samples)) {
    console.log(`after ${String(stage).padStart(2)} stages: JS heap ${kb(sample.heap)}, wasm memory ${kb(sample.wasm)}, DOM elements ${sample.nodes}`);
  }
} finally {
  await browser.close();
  server.stop();
}
