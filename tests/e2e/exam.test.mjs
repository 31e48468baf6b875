// Mock papers in the browser, on a 390 px phone: a whole Speed 20 paper
// played through the page, the report's share card with the paper's link,
// the palette by keyboard alone, a reload in the middle of a paper, and no
// accessibility faults on the exam screen, its palette and sheets, and the
// report.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, axeViolations, field, key, openGame, phoneContext, screen, seedStore, startGame, stopGame, stored,
  storedHistory, waitForScreen,
} from './harness.mjs';

// Names must contain what their controls show.
const NAME_RULES = { 'label-content-name-mismatch': { enabled: true } };
const PAPER = '?mock=speed-20&seed=123&ads=off';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

async function openPaper(query = PAPER, options = {}) {
  const page = await openGame(browser, server.url, { query, ...options });
  await waitForScreen(page, 'Exam');
  await field(page, 'examQuestion').filter({ hasText: /\S/ }).waitFor();
  return page;
}

const text = (page, name) => field(page, name).textContent();

// The attempts in the page's database (IndexedDB, beside the history),
// once it holds at least `count`.
async function storedAttempts(page, count = 0, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const attempts = await page.evaluate(() => new Promise((resolve, reject) => {
      const opening = indexedDB.open('aptiquiz');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const db = opening.result;
        if (!db.objectStoreNames.contains('attempts')) {
          db.close();
          resolve([]);
          return;
        }
        const reading = db.transaction('attempts').objectStore('attempts').getAll();
        reading.onsuccess = () => { db.close(); resolve(reading.result); };
        reading.onerror = () => { db.close(); reject(reading.error); };
      };
    }));
    if (attempts.length >= count || Date.now() > deadline) return attempts;
    await page.waitForTimeout(50);
  }
}

test('a whole Speed 20 paper played through the page ends on its report, with the attempt kept', async () => {
  const page = await openPaper();
  assert.equal(await text(page, 'examTitle'), 'Speed 20');
  assert.match(await text(page, 'examClock'), /^(10:00|9:5\d)$/);
  for (let n = 1; n <= 20; n++) {
    assert.equal(await text(page, 'examNumber'), `Question ${n} (${n} of 20 in this section)`);
    await key(page, '7');
    await action(page, n % 5 === 0 ? 'MarkAndNext' : 'SaveAndNext');
  }
  assert.equal(await text(page, 'examCounts'),
    'Answered 16 · Not answered 0 · Marked 0 · Answered and marked 4 · Not visited 0');
  await action(page, 'SubmitSection');
  await field(page, 'examSubmitPanel').waitFor();
  assert.match(await text(page, 'examSubmitCounts'), /^Answered 16 /);
  await action(page, 'ConfirmSubmit');
  await waitForScreen(page, 'MockReport');
  const totals = await text(page, 'reportTotals');
  const [, right, wrong, skipped] = /Right (\d+) · Wrong (\d+) · Skipped (\d+)/.exec(totals);
  assert.equal(Number(right) + Number(wrong), 20, totals);
  assert.equal(Number(skipped), 0);
  assert.equal(await screen(page).locator('[data-field="reportQuestions"] > li').count(), 20);
  // The attempt is kept in the database, and every answer names it and its section.
  const [attempt] = await storedAttempts(page, 1);
  assert.deepEqual([attempt.blueprint, attempt.seed, attempt.sectionMarks.length], ['speed-20', 123, 1]);
  const records = await storedHistory(page, 20);
  assert.equal(records.length, 20);
  assert.deepEqual([...new Set(records.map((record) => `${record.attempt} ${record.section}`))], [`${attempt.id} Speed`]);
  assert.equal(await stored(page, 'MockAttempts'), null);
  assert.deepEqual(await axeViolations(page, NAME_RULES), []);
  await page.context().close();
});

test('the share card of a score report carries the link to the same paper', async () => {
  const page = await openPaper();
  const first = await text(page, 'examQuestion');
  await page.evaluate(() => {
    window.__shared = null;
    navigator.share = async (data) => { window.__shared = data; };
    navigator.canShare = () => true;
  });
  await action(page, 'SubmitSection');
  await field(page, 'examSubmitPanel').waitFor();
  await action(page, 'ConfirmSubmit');
  await waitForScreen(page, 'MockReport');
  await action(page, 'ShareReport');
  await page.waitForFunction(() => window.__shared !== null);
  const shared = await page.evaluate(() => ({
    card: document.getElementById('share-card').textContent,
    text: window.__shared.text,
    file: [window.__shared.files?.[0]?.name, window.__shared.files?.[0]?.type],
  }));
  // The card drawn into the shared picture: the paper, its marks, its link.
  const lines = shared.card.split('\n');
  assert.deepEqual(lines.slice(0, 2), ['Speed 20', '0 of 20 marks']);
  const link = new URL(lines[2]);
  assert.equal(link.search, '?mock=speed-20&seed=123');
  assert.equal(shared.text, `Take the same paper: ${link.href}`);
  assert.deepEqual(shared.file, ['screenshot.png', 'image/png']);
  await page.context().close();
  // The link's paper, opened afresh, asks the same questions.
  const again = await openPaper(`${link.search}&ads=off`);
  assert.equal(await text(again, 'examTitle'), 'Speed 20');
  assert.equal(await text(again, 'examQuestion'), first);
  await again.context().close();
});

test('the aptitude mock\'s data interpretation section shows each question with its chart, with no accessibility faults', async () => {
  const open = [1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16].map((n) => [`unlock${n}`, 1]);
  const context = await phoneContext(browser);
  await seedStore(context, Object.fromEntries(open));
  const page = await openPaper('?mock=aptitude-mock&seed=123&ads=off', { context });
  for (const next of ['Motion · section 2 of 4', 'Reasoning · section 3 of 4', 'Data interpretation · section 4 of 4']) {
    await action(page, 'SubmitSection');
    await field(page, 'examSubmitPanel').waitFor();
    await action(page, 'ConfirmSubmit');
    await field(page, 'examSection').filter({ hasText: next }).waitFor();
  }
  assert.equal(await text(page, 'examNumber'), 'Question 33 (1 of 10 in this section)');
  // The table's rows are drawn by a script of their own, a moment later.
  const rows = screen(page).locator('[data-field="questionTable"] tbody tr');
  await rows.first().waitFor();
  assert.equal(await rows.count(), 5);
  assert.deepEqual(await axeViolations(page, NAME_RULES), []);
  await context.close();
});

test('the palette works by keyboard alone, and tells each state by its name', async () => {
  const page = await openPaper();
  const palette = screen(page).locator('.palette summary');
  await palette.focus();
  await page.keyboard.press('Enter');
  const third = screen(page).locator('[data-field="examPalette"] button[data-arg="3"]');
  await third.waitFor();
  await third.focus();
  await page.keyboard.press('Enter');
  await field(page, 'examNumber').filter({ hasText: 'Question 3 (' }).waitFor();
  // The palette is drawn again with the open question marked, keeping the focus.
  const open = screen(page).locator('[data-field="examPalette"] button[data-arg="3"][aria-current="step"]');
  await open.waitFor();
  assert.equal(await open.getAttribute('aria-label'), 'Question 3: not answered, open');
  assert.equal(await page.evaluate(() => document.activeElement?.dataset.arg), '3');
  assert.equal(await screen(page).locator('[data-field="examPalette"] button[data-arg="2"]').getAttribute('aria-label'),
    'Question 2: not visited');
  const cells = screen(page).locator('[data-field="examPalette"] button');
  assert.equal(await cells.count(), 20);
  assert.deepEqual(await axeViolations(page, NAME_RULES), []);
  // The sheets: submitting asks first, and so does leaving.
  await action(page, 'SubmitSection');
  await field(page, 'examSubmitPanel').waitFor();
  assert.deepEqual(await axeViolations(page, NAME_RULES), []);
  await action(page, 'CancelSubmit');
  await page.keyboard.press('Escape');
  await field(page, 'examLeavePanel').waitFor();
  assert.equal(await screen(page).locator('[data-field="examLeavePanel"] .sheet__title').textContent(),
    'Leave this mock? Your answers so far are lost');
  assert.deepEqual(await axeViolations(page, NAME_RULES), []);
  await page.context().close();
});

test('a reload in the middle of a paper resumes it with its answers and marks', async () => {
  const page = await openPaper();
  await key(page, '4');
  await key(page, '2');
  await action(page, 'SaveAndNext');
  await action(page, 'MarkAndNext');
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await waitForScreen(page, 'Exam');
  await field(page, 'examNumber').filter({ hasText: 'Question 3 (' }).waitFor();
  assert.equal(await text(page, 'examCounts'),
    'Answered 1 · Not answered 1 · Marked 1 · Answered and marked 0 · Not visited 17');
  await screen(page).locator('.palette summary').click();
  await action(page, 'GoToQuestion', '1');
  assert.equal(await text(page, 'examSaved'), 'Saved answer: 42');
  await page.context().close();
});

// Attempts kept in localStorage by an earlier build (one line each, the start
// in 100 ns ticks since 1601) move to the database once: a move cut short
// after its transaction adds none twice, and a line that does not read stays.
test('attempts kept in the settings move to the database once, nothing lost and nothing twice', async () => {
  const lines = ['aptitude-mock 55 134116992000000000 75 3200 3 -25,100,0',
    'speed-20 7 134117000000000000 1200 2000 4 1200', 'not an attempt'];
  const context = await phoneContext(browser);
  await seedStore(context, { MockAttempts: lines.join('\n') + '\n' });
  const page = await openGame(browser, server.url, { query: '?ads=off', context });
  await page.waitForSelector('html[data-history="in"]');
  const moved = (await storedAttempts(page, 2)).map(({ id, ...attempt }) => [id, attempt]);
  assert.deepEqual(moved, [
    [1, { blueprint: 'aptitude-mock', seed: 55, startedAt: 1767225600000, sectionMarks: [-25, 100, 0], total: 75,
      maxMarks: 3200, stage: 3 }],
    [2, { blueprint: 'speed-20', seed: 7, startedAt: 1767226400000, sectionMarks: [1200], total: 1200,
      maxMarks: 2000, stage: 4 }],
  ]);
  assert.equal(await stored(page, 'MockAttempts'), 'not an attempt');
  // The tab closed after the move's transaction, before the lines went.
  await page.evaluate((text) => localStorage.setItem('aptiquiz:MockAttempts', text), lines.join('\n') + '\n');
  await page.reload();
  await page.waitForSelector('html[data-history="in"]');
  await page.waitForFunction(() => localStorage.getItem('aptiquiz:MockAttempts') === 'not an attempt');
  assert.equal((await storedAttempts(page)).length, 2);
  // A new paper's attempt id lies above the moved ones.
  await page.goto(server.url + PAPER);
  await waitForScreen(page, 'Exam');
  await field(page, 'examQuestion').filter({ hasText: /\S/ }).waitFor();
  await action(page, 'SubmitSection');
  await field(page, 'examSubmitPanel').waitFor();
  await action(page, 'ConfirmSubmit');
  await waitForScreen(page, 'MockReport');
  const attempts = await storedAttempts(page, 3);
  assert.deepEqual(attempts.map((attempt) => [attempt.id, attempt.blueprint]),
    [[1, 'aptitude-mock'], [2, 'speed-20'], [3, 'speed-20']]);
  assert.deepEqual([...new Set((await storedHistory(page, 20)).map((record) => record.attempt))], [3]);
  // The report compares it with the moved attempt of the same paper.
  await screen(page).locator('[data-field="reportPast"] tbody tr').nth(1).waitFor({ state: 'attached' });
  const past = await page.evaluate(() => [...document.querySelectorAll('#app [data-field="reportPast"] tbody tr')]
    .map((row) => [...row.cells].map((cell) => cell.textContent)));
  assert.deepEqual(past, [['1', '7', '12 of 20', '12', '-12'], ['2 (this one)', '123', '0 of 20', '0', '']]);
  await context.close();
});

test('without a database an attempt is kept in the settings, for a later visit to move', async () => {
  const context = await phoneContext(browser);
  await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }));
  const page = await openPaper(PAPER, { context });
  await action(page, 'SubmitSection');
  await field(page, 'examSubmitPanel').waitFor();
  await action(page, 'ConfirmSubmit');
  await waitForScreen(page, 'MockReport');
  await page.waitForFunction(() => localStorage.getItem('aptiquiz:MockAttempts'));
  assert.match(await stored(page, 'MockAttempts'), /^speed-20 123 \d{18} 0 2000 \d+ 0\n$/);
  await context.close();
});

test('the mock tests screen opens from the main menu, with a tile for each blueprint', async () => {
  const page = await openGame(browser, server.url, { query: '?ads=off' });
  await screen(page).locator('[data-action="OpenMockTests"]').click();
  await waitForScreen(page, 'Mock');
  const tiles = screen(page).locator('[data-field="mockTiles"] button');
  await tiles.first().waitFor();
  assert.equal(await tiles.count(), 3);
  assert.match(await tiles.nth(1).textContent(), /^Aptitude mock1 section · 5 questions · 8 minutesLocked categories left out: 5 of 42 questions$/);
  assert.deepEqual(await axeViolations(page, NAME_RULES), []);
  await tiles.first().click();
  await waitForScreen(page, 'Exam');
  await field(page, 'examQuestion').filter({ hasText: /\S/ }).waitFor();
  assert.equal(await text(page, 'examTitle'), 'Quant sprint');
  // Coming back to the game without the paper's address resumes it too.
  await page.goto(server.url + '?ads=off&seed=1');
  await waitForScreen(page, 'Exam');
  await field(page, 'examTitle').filter({ hasText: 'Quant sprint' }).waitFor();
  await page.context().close();
});
