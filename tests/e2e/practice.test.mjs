// Practice that knows the player, in the browser: from a stored history the
// main menu's Daily practice plans a stage whose questions say why they were
// picked, and Progress shows the mastery map, its table, and a generator's
// figures with "Practise this". Every state is checked with axe and kept as
// a picture (390 and 320 px wide, light and dark) in build/screenshots/practice.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import {
  action, axeViolations, field, openGame, phoneContext, problems, repo, screen, startGame, stopGame, waitForScreen,
  writeRecords,
} from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

const shots = path.join(repo, 'build/screenshots/practice');
mkdirSync(shots, { recursive: true });

const LOOKS = [
  { width: 390, height: 844, scheme: 'light' },
  { width: 390, height: 844, scheme: 'dark' },
  { width: 320, height: 568, scheme: 'light' },
  { width: 320, height: 568, scheme: 'dark' },
];
const DAY = 24 * 3600 * 1000;

// Two stages of Ages three days ago: generator 22 missed twice, 23 right;
// a stage of patterns the day before.
function pastRecords(now) {
  const records = [];
  const add = (daysAgo, generator, category, right, stage) => records.push({
    id: records.length + 1, time: now - daysAgo * DAY + records.length * 1000, category, generator,
    draws: [4, 1, 20, 9], question: `Question ${records.length + 1}`, answer: '30', given: right ? '30' : '31',
    verdict: right ? 'right' : 'wrong', seconds: 9, hintUsed: false, solutionUsed: false, stage, points: right ? 10 : 0,
  });
  for (let i = 0; i < 10; i++) add(3, i < 2 ? 22 : 23, 'Age', i >= 2, 1);
  for (let i = 0; i < 10; i++) add(1, 1 + (i % 3), 'Pattern', i !== 4, 2);
  return records;
}

// A page whose history holds pastRecords, with Ages open.
async function pageWithHistory(look) {
  const context = await phoneContext(browser, { viewport: { width: look.width, height: look.height }, colorScheme: look.scheme });
  const page = await openGame(browser, server.url, { query: '?ads=off', context, store: { unlock1: 1 } });
  await writeRecords(page, pastRecords(await page.evaluate(() => Date.now())));
  await page.reload();
  await page.waitForSelector('html[data-rest="in"]', { state: 'attached' });
  await page.waitForSelector('html[data-history="in"]', { state: 'attached' });
  return page;
}

async function checkAndKeep(page, name, label) {
  // Animations in time over (the scroll cues follow scrolling and never end).
  await page.evaluate(() => Promise.all(document.getAnimations()
    .filter((animation) => animation.timeline === document.timeline)
    .map((animation) => animation.finished.catch(() => {}))));
  assert.deepEqual(await axeViolations(page), [], `${label}: ${name}`);
  await page.screenshot({ path: path.join(shots, `${label}-${name}.png`) });
}

for (const look of LOOKS) {
  const label = `${look.width}-${look.scheme}`;

  test(`Daily practice plans from the history and says why each question was picked (${label})`, async () => {
    const page = await pageWithHistory(look);
    const tile = field(page, 'dailyPracticeTile');
    await tile.waitFor({ state: 'visible' });
    await checkAndKeep(page, 'menu', label);
    await tile.click();
    await waitForScreen(page, 'Pattern');
    const reason = field(page, 'practiceReason');
    await reason.waitFor({ state: 'visible' });
    // The missed Ages question comes back first, due after its day.
    assert.match(await reason.textContent(), /^Review: missed 3 days ago$/);
    await checkAndKeep(page, 'daily-question', label);
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });

  test(`Progress shows the mastery map and its table, and a cell opens its figures (${label})`, async () => {
    const page = await pageWithHistory(look);
    await action(page, 'OpenProgress');
    await waitForScreen(page, 'Progress');
    const section = field(page, 'masterySection');
    await section.waitFor({ state: 'visible' });
    assert.match(await field(page, 'masterySummary').textContent(), /^Mastered: [0-9]+ of 142$/);
    const cells = screen(page).locator('[data-field="masteryMap"] .map__cell');
    assert.equal(await cells.count(), 142);
    assert.equal(await screen(page).locator('[data-field="masteryMap"] .map__category').count(), 15);
    await section.scrollIntoViewIfNeeded();
    await checkAndKeep(page, 'mastery-map', label);

    await screen(page).locator('[data-field="masteryMap"] [data-arg="22"]').click();
    const detail = field(page, 'masteryDetail');
    await detail.waitFor({ state: 'visible' });
    const figures = await field(page, 'masteryDetailText').textContent();
    assert.match(figures, /^Attempts: 2\nAccuracy: 0%\n/, figures);
    await checkAndKeep(page, 'mastery-detail', label);

    await action(page, 'PractiseThis');
    await waitForScreen(page, 'Pattern');
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });
}
