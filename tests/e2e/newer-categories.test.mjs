// The six newer categories in the browser: their generators arrive as a
// module of their own after the first screen, their tiles show then, a data
// interpretation stage draws its chart and table (and the chart as text for
// screen readers) at 390 and 320 px with no axe violations, every question
// the browser asks replays exactly through the native command line from its
// recorded draws, and one question of each category is kept as a picture,
// light and dark (build/screenshots/newer-*.png).

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import {
  action, axeViolations, field, nextAnswer, openGame, phoneContext, playAnswers, problems, repo, screen, startGame, stopGame,
  storedHistory, waitForScreen,
} from './harness.mjs';

const aptiquiz = process.env.APTIQUIZ_BIN || path.join(repo, 'build/asan/cli/aptiquiz');
const shots = path.join(repo, 'build/screenshots');
const CATEGORIES = [
  { name: 'Interest', shown: 'Interest', key: 'unlock11' },
  { name: 'Profit and Loss', shown: 'Profit and loss', key: 'unlock12' },
  { name: 'Averages', shown: 'Averages', key: 'unlock13' },
  { name: 'Mixtures', shown: 'Mixtures', key: 'unlock14' },
  { name: 'Simplification', shown: 'Simplification', key: 'unlock15' },
  { name: 'Data Interpretation', shown: 'Data interpretation', key: 'unlock16' },
];
const allOpen = Object.fromEntries(CATEGORIES.map((category) => [category.key, 1]));

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

async function newerIn(page) {
  await page.waitForSelector('html[data-newer="in"]', { timeout: 20000 });
}

// Opens a category's stage from its tile, once the newer families are in.
async function enter(page, name) {
  await newerIn(page);
  await action(page, 'InventoryChange');
  await waitForScreen(page, 'Inventory');
  await action(page, 'ChooseQuestionType', name);
  await waitForScreen(page, 'Pattern');
}

// The chart the open question shows: its bars, its table's rows and its
// text for screen readers.
async function shownChart(page) {
  await field(page, 'questionTable').waitFor({ state: 'visible' });
  return screen(page).evaluate((root) => {
    const bars = root.querySelector('[data-field="questionChart"]');
    const table = root.querySelector('[data-field="questionTable"]');
    return {
      bars: bars.hidden ? null : bars.querySelectorAll('rect, [data-bar], .chart__bar').length,
      rows: table.hidden ? null : table.querySelectorAll('tbody tr').length,
      ariaHiddenBars: bars.getAttribute('aria-hidden'),
      table: table.hidden ? '' : table.textContent,
    };
  });
}

// The axe rules of every page test, and the visible label matching the
// accessible name.
function violations(page) {
  return axeViolations(page, { 'label-content-name-mismatch': { enabled: true } });
}

test('the newer tiles show once their generators are in, after the first screen', async () => {
  const page = await openGame(browser, server.url, { query: '?ads=off', store: allOpen });
  await newerIn(page);
  await action(page, 'InventoryChange');
  await waitForScreen(page, 'Inventory');
  for (const category of CATEGORIES) {
    const tile = screen(page).locator(`[data-action="ChooseQuestionType"][data-arg="${category.name}"]`);
    assert.equal(await tile.isVisible(), true, category.name);
    assert.equal((await tile.textContent()).includes(category.shown), true, category.name);
  }
  const pictures = await screen(page).locator('[data-field="Unlocks"]').evaluateAll(
    (locks) => locks.map((lock) => lock.dataset.picture));
  assert.equal(pictures.length, 16);
  assert.deepEqual(pictures.slice(10), Array(6).fill('Image/Unlock'), 'unlock11 to unlock16 open entries 10 to 15');
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

for (const width of [390, 320]) {
  test(`a data interpretation stage at ${width} px shows its chart and table, read as text, with no axe violations`, async () => {
    const context = await phoneContext(browser, { viewport: { width, height: 780 } });
    const page = await openGame(browser, server.url, { query: '?ads=off&seed=4', context, store: { unlock16: 1 } });
    await enter(page, 'Data Interpretation');
    const charts = [];
    const played = await playAnswers(page, [true, false, true, true, false, true], 0, async () => shownChart(page));
    for (const { seen } of played) charts.push(seen);
    for (const chart of charts) {
      // Every chart has its title and its table of values; bars are drawn
      // for a bar or pie chart, hidden from screen readers.
      assert.ok(chart.rows >= 4 && chart.rows <= 6, JSON.stringify(chart));
      assert.match(chart.table, /\d/);
      if (chart.bars !== null) {
        assert.ok(chart.bars === chart.rows, JSON.stringify(chart));
        assert.equal(chart.ariaHiddenBars, 'true');
      }
    }
    // The chart is read as text: the table, headings and values.
    const read = await screen(page).locator('[data-field="questionTable"]').ariaSnapshot();
    assert.match(read, /table/);
    assert.match(read, /cell "\d+"/);
    // Five questions on one chart, then a new one.
    const same = (a, b) => a.table === b.table;
    for (let i = 1; i < 5; i++) assert.ok(same(charts[i], charts[0]), `question ${i + 1} keeps the chart`);
    assert.ok(!same(charts[5], charts[0]), 'the sixth question has a new chart');
    await nextAnswer(page, 0);
    const box = await field(page, 'questionTable').boundingBox();
    assert.ok(box.width <= width, `the chart fits ${width} px`);
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(scrollWidth <= width, `no sideways scroll at ${width} px`);
    assert.deepEqual(await violations(page), []);
    assert.deepEqual(problems(page), []);
    await context.close();
  });
}

test('every question a newer stage asks replays exactly through the command line', async () => {
  const page = await openGame(browser, server.url, { query: '?ads=off&seed=9', store: allOpen });
  let recorded = 0;
  for (const category of CATEGORIES) {
    const from = page.logLines.length;
    await enter(page, category.name);
    await playAnswers(page, [false, true, false, true, false, true, false], from);
    recorded += 7;
    await storedHistory(page, recorded);
    await page.keyboard.press('Escape');
    await waitForScreen(page, 'Main');
  }
  const records = await storedHistory(page, recorded);
  assert.ok(records.length >= recorded);
  const generators = new Set();
  for (const record of records) {
    generators.add(record.generator);
    const replay = JSON.parse(execFileSync(aptiquiz, ['questions', '--generator', String(record.generator),
      '--draws', record.draws.join(','), '--format', 'json'], { encoding: 'utf8' }));
    assert.equal(replay.question, record.question, `generator ${record.generator} draws ${record.draws}`);
    assert.equal(String(replay.answer), String(record.answer), `generator ${record.generator}`);
  }
  assert.ok([...generators].every((generator) => generator >= 95 && generator <= 142), [...generators].join());
  assert.ok(generators.size >= 24, `${generators.size} generators replayed`);
  await page.context().close();
});

for (const colorScheme of ['light', 'dark']) {
  test(`${colorScheme}: one question of each newer category is kept as a picture`, async () => {
    mkdirSync(shots, { recursive: true });
    const context = await phoneContext(browser, { colorScheme, deviceScaleFactor: 1 });
    const page = await openGame(browser, server.url, { query: '?ads=off&seed=3', context, store: allOpen });
    for (const category of CATEGORIES) {
      await enter(page, category.name);
      await nextAnswer(page, 0);
      await page.waitForTimeout(1300);  // the entrance settles, the last toast goes
      const file = `newer-${colorScheme}-${category.shown.toLowerCase().replace(/ /g, '-')}.png`;
      await page.screenshot({ path: path.join(shots, file) });
      await page.keyboard.press('Escape');
      await waitForScreen(page, 'Main');
    }
    assert.deepEqual(problems(page), []);
    await context.close();
  });
}
