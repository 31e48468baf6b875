// Shared set-up for the browser tests: serves the built bundle with
// `aptiquiz serve` on a free port and opens it in the system's Chromium.

import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../..');
export const webRoot = process.env.APTIQUIZ_WEB_ROOT || path.join(repo, 'build/web');
const aptiquiz = process.env.APTIQUIZ_BIN || path.join(repo, 'build/asan/cli/aptiquiz');

export const PHONE = { width: 390, height: 844 };

function findChromium() {
  if (process.env.CHROMIUM && existsSync(process.env.CHROMIUM)) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('No Chromium found on PATH (set CHROMIUM to its path)');
}

async function freePort() {
  const server = net.createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  return port;
}

// With APTIQUIZ_BASE_URL set, the tests play the game where it is already
// served (nginx with deploy/nginx.conf, say) instead of starting `serve`.
export async function startServer() {
  if (process.env.APTIQUIZ_BASE_URL) {
    const url = new URL(process.env.APTIQUIZ_BASE_URL);
    return { url: url.href, port: Number(url.port), stop: () => {} };
  }
  const port = await freePort();
  const child = spawn(aptiquiz, ['serve', '--port', String(port), '--root', webRoot], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  await new Promise((resolve, reject) => {
    child.stdout.on('data', (data) => { if (String(data).includes('served at')) resolve(); });
    child.on('exit', (code) => reject(new Error(`aptiquiz serve exited with ${code}`)));
  });
  return { url: `http://127.0.0.1:${port}/`, port, stop: () => child.kill() };
}

export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // A page that is not in front runs at full speed too: the two-tab test
    // plays both at once.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
  });
}

// A test file's server and browser: started before its tests, stopped after.
export async function startGame() {
  return { server: await startServer(), browser: await launch() };
}

export async function stopGame({ server, browser }) {
  await browser?.close();
  server?.stop();
}

// The server's Content-Security-Policy forbids evaluating strings, which
// Playwright's waitForFunction polling does: browser tests bypass it, except
// the one that checks the game under it (tests/cli/csp_check.mjs).
export async function phoneContext(browser, options = {}) {
  return browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, bypassCSP: true, ...options });
}

// Every page plays a fixed seed unless its test asks for another: a test
// that is not about randomness must see the same questions on every run.
// Every page also logs its routine lines (?log): the tests read the answers
// there.
export const DEFAULT_SEED = 1;

function withSeed(query) {
  if (!/[?&]log(=|&|$)/.test(query)) query = (query ? query + '&' : '?') + 'log';
  if (/[?&]seed=/.test(query)) return query;
  return query + '&seed=' + DEFAULT_SEED;
}

// A fresh phone-sized page; console lines are collected in page.logLines.
// `store` sets stored settings once, before the game first reads them.
export async function openGame(browser, url, { query = '', context: given, store } = {}) {
  query = withSeed(query);
  const context = given || await phoneContext(browser);
  if (store) await seedStore(context, store);
  const page = await context.newPage();
  page.logLines = [];
  page.on('console', (message) => page.logLines.push(message.text()));
  page.on('pageerror', (error) => page.logLines.push('pageerror: ' + error.message));
  await page.goto(url + query);
  await page.waitForSelector('html[data-ready="true"]');
  await screen(page).waitFor();
  // The generators and the later screens, fetched after the first screen.
  await page.waitForSelector('html[data-rest="in"]', { state: 'attached' });
  return page;
}

// The live screen's root.
export function screen(page) {
  return page.locator('#app > [data-screen]');
}

// ---- playing the game through the page's contract attributes ----

// A field of the live screen (the first element of a list field).
export function field(page, name) {
  return screen(page).locator(`[data-field="${name}"]`).first();
}

export async function waitForScreen(page, name, timeout = 30000) {
  await page.locator(`#app > [data-screen="${name}"]`).waitFor({ timeout });
}

export async function action(page, name, arg) {
  const selector = arg === undefined ? `[data-action="${name}"]` : `[data-action="${name}"][data-arg="${arg}"]`;
  await screen(page).locator(selector).first().click();
}

export async function key(page, value) {
  await screen(page).locator(`[data-key="${value}"]`).first().click();
}

// Sets stored settings before the game first reads them (once per context:
// a reload keeps what the game stored since).
export async function seedStore(context, values) {
  await context.addInitScript((entries) => {
    if (localStorage.getItem('aptiquiz-test-seeded')) return;
    localStorage.setItem('aptiquiz-test-seeded', '1');
    for (const [name, value] of Object.entries(entries)) localStorage.setItem('aptiquiz:' + name, String(value));
  }, values);
}

export async function stored(page, name) {
  return page.evaluate((key) => localStorage.getItem('aptiquiz:' + key), name);
}

// Waits for a stored value the page is about to save (a tap's writes are
// saved after the event, on a busy machine a moment later), then checks it.
export async function expectStored(page, name, value, message = name, timeout = 5000) {
  try {
    await page.waitForFunction(([key, want]) => localStorage.getItem('aptiquiz:' + key) === want,
      [name, value], { timeout });
  } catch {
    // Let the check below say what the page holds.
  }
  assert.equal(await stored(page, name), value, message);
}

// The answer the game logged for the next question presented after log line
// `from` ("answer is N").
export async function nextAnswer(page, from, timeout = 20000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    for (let i = from; i < page.logLines.length; i++) {
      const match = /^answer is (-?\d+)$/.exec(page.logLines[i]);
      if (match) return { answer: Number(match[1]), line: i };
    }
    await page.waitForTimeout(20);
  }
  throw new Error('no "answer is" line in the log');
}

// Types a whole number on the keypad, clearing what the input line held;
// a negative one is worked out on the calculator (0 - n =).
export async function typeAnswer(page, value) {
  await key(page, 'AC');
  if (value >= 0) {
    for (const digit of String(value)) await key(page, digit);
    return;
  }
  if (!(await screen(page).locator('[data-key="-"]').isVisible())) await action(page, 'CLT');
  await key(page, '0');
  await key(page, '-');
  for (const digit of String(-value)) await key(page, digit);
  await key(page, '=');
}

// Leaves the quiz for the main menu: Back (Escape) closes what is open, one
// press at a time, until it asks "Leave this stage?"; then Leave.
export async function leaveQuiz(page, press = () => page.keyboard.press('Escape')) {
  const panel = field(page, 'LeavePanel');
  for (let presses = 0; presses < 8 && !(await panel.isVisible()); presses++) {
    await press();
    await panel.waitFor({ state: 'visible', timeout: 500 }).catch(() => {});
  }
  await action(page, 'LeaveStage');
  await waitForScreen(page, 'Main');
}

// Answers every question of the stage correctly and moves on after each.
export async function playStage(page, { questions = 10 } = {}) {
  let from = 0;
  for (let i = 0; i < questions; i++) {
    const { answer, line } = await nextAnswer(page, from);
    from = line + 1;
    await typeAnswer(page, answer);
    await action(page, 'CheckSubmit');
    await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
    const verdict = await field(page, 'TrueOrFalse').textContent();
    if (verdict !== 'Correct') throw new Error(`question ${i + 1}: ${verdict} for ${answer}`);
    await action(page, 'OnStartPlay');
  }
}

// Answers questions in a row, right where `plan` says true and wrong (the
// answer plus one) where it says false, moving on after each verdict (with
// ads off: a wrong answer shows its verdict at once), the first question
// being the one logged after log line `from`. Returns, per question, the
// logged answer and the verdict shown, with what `inspect(page)` returned
// at the verdict (when given).
export async function playAnswers(page, plan, from = 0, inspect = null) {
  const played = [];
  for (const right of plan) {
    const { answer, line } = await nextAnswer(page, from);
    from = line + 1;
    await typeAnswer(page, right ? answer : answer + 1);
    await action(page, 'CheckSubmit');
    await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
    const verdict = await field(page, 'TrueOrFalse').textContent();
    played.push({ answer, verdict, seen: inspect && await inspect(page) });
    await action(page, 'OnStartPlay');
  }
  return played;
}

// The records in the page's history database (IndexedDB), oldest first;
// with `count`, once it holds at least that many (they are written after
// the verdict, in the background).
export async function storedHistory(page, count = 0, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const records = await page.evaluate(() => new Promise((resolve, reject) => {
      const opening = indexedDB.open('aptiquiz');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const db = opening.result;
        if (!db.objectStoreNames.contains('history')) {
          db.close();
          resolve([]);
          return;
        }
        const reading = db.transaction('history').objectStore('history').getAll();
        reading.onsuccess = () => { db.close(); resolve(reading.result); };
        reading.onerror = () => { db.close(); reject(reading.error); };
      };
    }));
    if (records.length >= count || Date.now() > deadline) return records;
    await page.waitForTimeout(50);
  }
}

// The rough-work pad's strokes, as drawn in the page.
export function strokes(page) {
  return field(page, 'ReadWrite').locator('.stroke');
}

// Log lines that mean the page or a screen is broken.
export function problems(page) {
  return page.logLines.filter((line) => /^pageerror|is not available|lacks |Unknown (action|screen)/.test(line));
}

// ---- accessibility checks ----

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// Waits for the entrance animations and transitions that change colours or
// opacity (so contrast is measured on what stays on screen), then runs axe
// over the whole page with the WCAG 2.2 AA rules and the target-size rule.
// (Animations that follow scrolling, not time, never finish: the scroll
// cues.) Returns one line per failing node: "rule: selector: summary".
export async function axeViolations(page, extraRules = {}) {
  await page.evaluate(() => Promise.race([
    Promise.all(document.getAnimations()
      .filter((animation) => animation.timeline === document.timeline &&
        animation.effect?.getTiming().iterations !== Infinity)
      .map((animation) => animation.finished.catch(() => {}))),
    new Promise((resolve) => setTimeout(resolve, 2000)),
  ]));
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async ([tags, extra]) => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: tags },
      // label-content-name-mismatch: a control's accessible name holds its visible text.
      rules: { 'target-size': { enabled: true }, 'label-content-name-mismatch': { enabled: true }, ...extra },
    });
    const lines = result.violations.flatMap((violation) => violation.nodes.map((node) =>
      `${violation.id}: ${node.target.join(' ')}: ${node.failureSummary.replace(/\s+/g, ' ')}`));
    // axe leaves text of one or two characters (the stage icons' numbers)
    // unjudged; measure those here with its own colour routines.
    const short = result.incomplete.filter((rule) => rule.id === 'color-contrast')
      .flatMap((rule) => rule.nodes.filter((node) => node.any.some((check) => check.data?.messageKey === 'shortTextContent')));
    const { color } = window.axe.commons;
    window.axe.setup(document);
    try {
      for (const node of short) {
        const element = document.querySelector(node.target[0]);
        const background = color.getBackgroundColor(element, []);
        const foreground = color.getForegroundColor(element, false, background);
        const ratio = background && foreground ? color.getContrast(background, foreground) : 0;
        const style = getComputedStyle(element);
        const large = parseFloat(style.fontSize) >= 24 || (parseFloat(style.fontSize) >= 18.66 && Number(style.fontWeight) >= 700);
        if (ratio < (large ? 3 : 4.5)) lines.push(`color-contrast: ${node.target.join(' ')}: short text at ${ratio.toFixed(2)}:1`);
      }
    } finally {
      window.axe.teardown();
    }
    return lines;
  }, [AXE_TAGS, extraRules]);
}

// Stops and restarts the game's clock (its frames), so a passing state such
// as a pattern being revealed can be looked at for as long as a check needs.
export async function holdClock(page, held = true) {
  await page.evaluate((hold) => {
    const game = window.aptiquizGame();
    if (!game.runFrame) {
      game.runFrame = game.frame;
      game.frame = (seconds) => { if (!game.clockHeld) game.runFrame(seconds); };
    }
    game.clockHeld = hold;
  }, held);
}

// The element that has the keyboard focus, described for an assertion:
// its contract attribute or tag and text ("body" when focus was dropped).
export async function focused(page) {
  return page.evaluate(() => {
    const node = document.activeElement;
    if (!node || node === document.body) return 'body';
    const tag = ['action', 'key', 'field'].map((name) => node.dataset[name] && `${name}=${node.dataset[name]}`).find(Boolean);
    return tag || `${node.tagName.toLowerCase()}:${node.textContent.trim().slice(0, 30)}`;
  });
}

// Writes records into the game's database from its page (the store first
// emptied when asked); a record without an id takes the store's next one.
export async function writeRecords(page, records, { clear = false } = {}) {
  await page.evaluate(({ records: given, clear: empty }) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('aptiquiz');
    opening.onsuccess = () => {
      const db = opening.result;
      const transaction = db.transaction('history', 'readwrite');
      const store = transaction.objectStore('history');
      if (empty) store.clear();
      for (const record of given) store.put(record);
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
    opening.onerror = () => reject(opening.error);
  }), { records, clear });
}

// Watches the rewarded video on show to its end (the house ad's promo) and
// closes it: the video counts as finished.
export async function watchVideoToTheEnd(page) {
  await page.locator('#ad-overlay[data-state="finished"]').waitFor({ timeout: 20000 });
  await page.locator('#ad-overlay .ad__close').click();
}
