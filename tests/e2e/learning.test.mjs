// The learning screens as a player meets them: a stage played right and
// wrong shows on Progress (the table by category, the chart of stages with
// their values and its table, the filter pressed in, "No stages yet" for
// a filter without, the day streak) and on Review (each wrong question as
// it was asked, the answer given, the right one and the worked solution
// behind "Show solution"), both still there after a reload; a Review card
// fits a phone's screen, a long text scrolling inside it; "Practise these"
// draws from what went wrong; the empty screens say so; and no screen state
// has accessibility faults, light or dark, including the menu's new switch
// and the Mixed tile.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import {
  action, axeViolations, field, focused, leaveQuiz, openGame, phoneContext, playAnswers, problems, screen, startGame, stopGame, storedHistory, waitForScreen,
  repo, writeRecords,
} from './harness.mjs';

const PROGRESS_HEADINGS = ['Category', 'Answered', 'Accuracy', 'Median seconds (right)', 'Best stage'];
const STAGE_HEADINGS = ['Stage', 'Category', 'Score', 'Right'];
const REVIEW_HEADINGS = ['Question', 'Your answer', 'Right answer', 'Verdict', 'Due', 'Show solution'];
const CATEGORIES = 15;  // the nine first and the newer six
// Two wrong answers, the 2nd and the 10th: a stage of 80.
const PLAN = [true, false, true, true, true, true, true, true, true, false];

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// The screens come with the game's Progress and Review controllers; a build
// without them has nothing here to test.
async function screensMissing() {
  const page = await openGame(browser, server.url);
  const missing = await page.evaluate(() => ['Progress', 'Review']
    .filter((name) => JSON.parse(window.aptiquizGame().requiredFields(name)).length === 0));
  await page.context().close();
  return missing.length ? `this build has no ${missing.join(' or ')} screen` : false;
}

// Pictures of the new messages ("No stages yet", "Show solution"), light
// and dark, kept in build/screenshots/learning.
const shots = path.join(repo, 'build/screenshots/learning');
mkdirSync(shots, { recursive: true });
async function keepBothLooks(page, name) {
  for (const colorScheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme });
    await page.screenshot({ path: path.join(shots, `${name}-${colorScheme}.png`) });
  }
  await page.emulateMedia({ colorScheme: null });
}

async function context(colorScheme = 'light') {
  return phoneContext(browser, { colorScheme });
}

// A table field as text: its headings and its rows of cells.
async function tableOf(page, name) {
  return field(page, name).evaluate((table) => ({
    headings: [...table.querySelectorAll('thead th')].map((th) => th.textContent),
    scopes: [...table.querySelectorAll('thead th')].map((th) => th.scope),
    rows: [...table.querySelectorAll('tbody tr')].map((tr) => [...tr.cells].map((td) => td.textContent)),
  }));
}

// The review cards as heading -> text, the solution (behind its "Show
// solution") last.
async function cardsOf(page) {
  return field(page, 'reviewList').evaluate((list) => [...list.children].map((card) => {
    const pairs = [...card.querySelectorAll('dl > div')].map((pair) =>
      [pair.querySelector('dt').textContent, pair.querySelector('dd').textContent]);
    const solution = card.querySelector('details');
    if (solution) pairs.push([solution.querySelector('summary').textContent, solution.querySelector('p').textContent]);
    return Object.fromEntries(pairs);
  }));
}

// Which filter pills say they are pressed (aria-pressed), by argument.
const pressedPills = (page) => screen(page).evaluate((root) => [...root.querySelectorAll('[data-action="ChartCategory"]')]
  .filter((pill) => pill.getAttribute('aria-pressed') === 'true').map((pill) => pill.dataset.arg));
const unpressedPills = (page) => screen(page).evaluate((root) => [...root.querySelectorAll('[data-action="ChartCategory"]')]
  .filter((pill) => pill.getAttribute('aria-pressed') === 'false').length);

async function chartOf(page) {
  return field(page, 'stageChart').evaluate((chart) => ({
    bars: chart.querySelectorAll('rect.chart__bar').length,
    heights: [...chart.querySelectorAll('rect.chart__bar')].map((bar) => Number(bar.getAttribute('height'))),
    labels: [...chart.querySelectorAll('.chart__labels span')].map((label) => label.textContent),
    values: [...chart.querySelectorAll('.chart__values span')].map((value) => value.textContent),
    hidden: chart.getAttribute('aria-hidden'),
  }));
}

async function openFromMenu(page, actionName, screenName) {
  await action(page, actionName);
  await waitForScreen(page, screenName);
  await page.locator(`#app > [data-screen="${screenName}"] h1:focus`).waitFor();
}

// What the player saw of a question at its verdict.
const seenAtVerdict = (page) => screen(page).evaluate((root) => {
  const text = (name) => root.querySelector(`[data-field="${name}"]`).textContent;
  return {
    question: [text('textIf'), text('textquestion'), text('textThen')].filter(Boolean).join('\n'),
    solution: [text('solveText'), text('solveText1')].filter(Boolean),
  };
});

for (const colorScheme of ['light', 'dark']) {
  test(`${colorScheme}: a stage played right and wrong shows on Progress and Review, and again after a reload`, async (t) => {
    const missing = await screensMissing();
    if (missing) return t.skip(missing);
    const page = await openGame(browser, server.url, {
      query: '?screen=Pattern&ads=off', store: { min: 1, max: 22 }, context: await context(colorScheme),
    });
    const played = await playAnswers(page, PLAN, 0, seenAtVerdict);
    await waitForScreen(page, 'GameOver');
    await page.keyboard.press('Escape');
    await waitForScreen(page, 'Main');

    await openFromMenu(page, 'OpenProgress', 'Progress');
    assert.equal(await field(page, 'progressEmpty').isVisible(), false);
    // One day, or two for a stage played across midnight.
    const daysPlayed = await page.evaluate((times) => new Set(times.map((time) => new Date(time).toDateString())).size,
      (await storedHistory(page, PLAN.length)).map((record) => record.time));
    assert.equal(await field(page, 'streakText').textContent(), `Day streak: ${daysPlayed}`);
    const progress = await tableOf(page, 'progressTable');
    assert.deepEqual(progress.headings, PROGRESS_HEADINGS);
    assert.ok(progress.scopes.every((scope) => scope === 'col'));
    assert.equal(progress.rows.length, CATEGORIES, 'one row per category');
    const pattern = progress.rows.filter((row) => row[1] !== '0');
    assert.equal(pattern.length, 1, JSON.stringify(progress.rows));
    assert.equal(pattern[0][1], '10');
    assert.match(pattern[0][2], /80/);
    assert.equal(pattern[0][4], '80');
    assert.equal(await field(page, 'chartTitle').textContent(), 'Last 30 stages: All');
    const chart = await chartOf(page);
    assert.deepEqual({ bars: chart.bars, labels: chart.labels, values: chart.values, hidden: chart.hidden },
      { bars: 1, labels: ['1'], values: ['80'], hidden: 'true' });
    assert.deepEqual(await pressedPills(page), ['All']);
    assert.equal(await unpressedPills(page), CATEGORIES);
    assert.equal(await field(page, 'chartEmpty').isVisible(), false);
    const stages = await tableOf(page, 'stageTable');
    assert.deepEqual(stages.headings, STAGE_HEADINGS);
    assert.equal(stages.rows.length, 1);
    assert.deepEqual(stages.rows[0].slice(0, 3), ['1', pattern[0][0], '80']);
    assert.match(stages.rows[0][3], /8/);
    assert.deepEqual(await axeViolations(page), [], 'Progress');

    // The chart of one category, its pill pressed in: none of its stages,
    // said in place of the chart and its table; and back to all.
    await action(page, 'ChartCategory', 'Age');
    await page.locator('[data-field="chartTitle"]', { hasText: /^Last 30 stages: Ages$/ }).waitFor();
    await page.locator('[data-field="stageChart"]:not(:has(rect.chart__bar))').waitFor({ state: 'attached' });
    assert.deepEqual((await tableOf(page, 'stageTable')).rows, []);
    assert.deepEqual(await pressedPills(page), ['Age']);
    assert.equal(await unpressedPills(page), CATEGORIES);
    assert.equal(await field(page, 'chartEmpty').textContent(), 'No stages yet');
    assert.equal(await field(page, 'chartEmpty').isVisible(), true);
    assert.equal(await field(page, 'stageChart').isVisible(), false);
    assert.equal(await field(page, 'stageTable').isVisible(), false);
    assert.deepEqual(await axeViolations(page), [], 'Progress, a filter with no stages');
    await field(page, 'chartEmpty').scrollIntoViewIfNeeded();
    await page.screenshot({ path: path.join(shots, `390-no-stages-yet-${colorScheme}.png`) });
    await action(page, 'ChartCategory', 'All');
    await page.locator('[data-field="stageChart"] rect.chart__bar').waitFor();
    assert.deepEqual(await pressedPills(page), ['All']);
    assert.equal(await field(page, 'chartEmpty').isVisible(), false);
    await page.keyboard.press('Escape');
    await waitForScreen(page, 'Main');

    await openFromMenu(page, 'OpenReview', 'Review');
    assert.equal(await field(page, 'reviewEmpty').isVisible(), false);
    assert.equal(await field(page, 'practiseButton').isEnabled(), true);
    const cards = await cardsOf(page);
    const wrong = played.filter((question, i) => !PLAN[i]).reverse();  // newest first
    assert.equal(cards.length, wrong.length);
    cards.forEach((card, i) => {
      assert.deepEqual(Object.keys(card), REVIEW_HEADINGS);
      assert.equal(card.Question, wrong[i].seen.question, 'the question as it was asked');
      assert.equal(card['Your answer'], String(wrong[i].answer + 1));
      assert.equal(card['Right answer'], String(wrong[i].answer));
      for (const part of wrong[i].seen.solution) assert.ok(card['Show solution'].includes(part), `solution of ${card.Question}`);
      assert.ok(card.Verdict.length > 0);
      // Missed just now: due tomorrow (today, past midnight).
      assert.match(card.Due, /^(in 1 day|due today)$/);
    });
    const questionCell = field(page, 'reviewList').locator('dd').first();
    assert.equal(await questionCell.evaluate((dd) => getComputedStyle(dd).whiteSpace), 'pre-line');
    // The solution stays behind its disclosure until asked for.
    const solution = field(page, 'reviewList').locator('details').first();
    assert.equal(await solution.locator('p').isVisible(), false);
    assert.deepEqual(await axeViolations(page), [], 'Review');
    await solution.locator('summary').click();
    await solution.locator('p').waitFor({ state: 'visible' });
    assert.deepEqual(await axeViolations(page), [], 'Review, a solution shown');
    await page.screenshot({ path: path.join(shots, `390-show-solution-${colorScheme}.png`) });

    // A reload reads it all back from the database.
    await page.goto(server.url + '?ads=off&seed=1');
    await page.waitForSelector('html[data-ready="true"]');
    await waitForScreen(page, 'Main');
    await openFromMenu(page, 'OpenReview', 'Review');
    assert.deepEqual(await cardsOf(page), cards);
    await action(page, 'BacktoMainMenu');
    await waitForScreen(page, 'Main');
    await openFromMenu(page, 'OpenProgress', 'Progress');
    await page.locator('[data-field="stageChart"] rect.chart__bar').waitFor();
    assert.deepEqual(await tableOf(page, 'progressTable'), progress);
    assert.deepEqual(await tableOf(page, 'stageTable'), stages);
    assert.deepEqual((await chartOf(page)).heights, chart.heights);
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });
}

test('"Practise these" starts a stage drawn from the generators answered wrong', async (t) => {
  const missing = await screensMissing();
  if (missing) return t.skip(missing);
  const page = await openGame(browser, server.url, { query: '?screen=Pattern&ads=off', store: { min: 1, max: 22 } });
  await playAnswers(page, [false, false, true]);
  const wrongGenerators = new Set((await storedHistory(page, 3)).filter((record) => record.verdict === 'wrong')
    .map((record) => record.generator));
  await leaveQuiz(page);
  await openFromMenu(page, 'OpenReview', 'Review');
  const from = page.logLines.length;
  await action(page, 'PractiseThese');
  await waitForScreen(page, 'Pattern');
  await playAnswers(page, [true, true], from);
  const practised = (await storedHistory(page, 5)).slice(3);
  assert.equal(practised.length, 2);
  for (const record of practised) assert.ok(wrongGenerators.has(record.generator), `generator ${record.generator}`);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

for (const colorScheme of ['light', 'dark']) {
  test(`${colorScheme}: before anything is answered Progress and Review say so, with no accessibility faults`, async (t) => {
    const missing = await screensMissing();
    if (missing) return t.skip(missing);
    const page = await openGame(browser, server.url, { query: '?ads=off', context: await context(colorScheme) });
    await openFromMenu(page, 'OpenProgress', 'Progress');
    assert.equal(await focused(page), 'h1:Progress');
    await field(page, 'progressEmpty').waitFor({ state: 'visible' });
    assert.deepEqual(await axeViolations(page), [], 'Progress, empty');
    await action(page, 'BacktoMainMenu');
    await waitForScreen(page, 'Main');

    await openFromMenu(page, 'OpenReview', 'Review');
    assert.equal(await focused(page), 'h1:Review');
    await field(page, 'reviewEmpty').waitFor({ state: 'visible' });
    assert.equal(await field(page, 'practiseButton').isEnabled(), false);
    assert.deepEqual(await cardsOf(page), []);
    assert.deepEqual(await axeViolations(page), [], 'Review, empty');
    await page.goBack();  // the browser's back gesture is the back key
    await waitForScreen(page, 'Main');
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });
}

const mistake = (id, fields) => ({
  id, time: Date.now() - 60000 + id, answer: '6', given: '7', verdict: 'wrong', seconds: 9.5,
  hintUsed: false, solutionUsed: false, stage: 1, points: 0, ...fields,
});
// The longest word problem there is (generator 73), and a record of a
// generator this build does not have, shown as it was stored: far longer
// than a screen.
const LONGEST_ASKED = mistake(1, { category: 'Pipes and Cistern', generator: 73, draws: [5, 4, 19, 11, 28, 10, 21, 4], question: '' });
const LONGER_THAN_A_SCREEN = mistake(2, {
  category: 'Pattern', generator: 9999, draws: [1],
  question: Array.from({ length: 40 }, (_, i) => `Line ${i + 1} of a question kept from another version.`).join('\n'),
});

test('a Review card before its solution fits a phone\'s screen; a longer text scrolls inside it, with a cue and the keyboard', async (t) => {
  const missing = await screensMissing();
  if (missing) return t.skip(missing);
  const page = await openGame(browser, server.url, { query: '?ads=off' });
  await writeRecords(page, [LONGEST_ASKED, LONGER_THAN_A_SCREEN]);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await openFromMenu(page, 'OpenReview', 'Review');
  await field(page, 'reviewList').locator('li').nth(1).waitFor();
  const cards = await field(page, 'reviewList').evaluate((list) => {
    const room = list.closest('.scroller').clientHeight;
    return [...list.children].map((card) => {
      const question = card.querySelector('dd');
      return {
        question: question.textContent.slice(0, 20),
        fits: card.getBoundingClientRect().height <= room,
        scrolls: question.scrollHeight > question.clientHeight,
        focusable: question.tabIndex === 0,
        cue: getComputedStyle(question, '::after').opacity,
        solution: card.querySelector('details') ? card.querySelector('details').open : 'none',
      };
    });
  });
  // The newest first: the one kept as stored, with no solution to show.
  assert.deepEqual(cards, [
    { question: 'Line 1 of a question', fits: true, scrolls: true, focusable: true, cue: '1', solution: 'none' },
    { question: 'A water tank on the ', fits: true, scrolls: false, focusable: false, cue: '0', solution: false },
  ]);
  // Scrolled to its end, the cue is gone.
  const long = field(page, 'reviewList').locator('dd').first();
  await long.focus();
  await page.keyboard.press('End');
  await page.waitForFunction(() => {
    const cell = document.querySelector('#app [data-field="reviewList"] dd');
    return cell.scrollTop + cell.clientHeight >= cell.scrollHeight - 1 && getComputedStyle(cell, '::after').opacity === '0';
  });
  assert.deepEqual(await axeViolations(page), [], 'Review, a long card');
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('on the narrowest phone Progress and Review fit its width, with fingertip-sized controls', async (t) => {
  const missing = await screensMissing();
  if (missing) return t.skip(missing);
  const narrow = await phoneContext(browser, { viewport: { width: 320, height: 568 } });
  const page = await openGame(browser, server.url, { query: '?screen=Pattern&ads=off', store: { min: 1, max: 22 }, context: narrow });
  // A whole stage: one left before its end would be no stage of the chart.
  await playAnswers(page, [true, false, true, true, true, true, true, true, true, true]);
  await waitForScreen(page, 'GameOver');
  await page.keyboard.press('Escape');
  await waitForScreen(page, 'Main');
  // Controls may lie below the fold of a scrolling list, never beside the screen.
  const faults = () => page.evaluate(() => {
    const found = [];
    if (document.documentElement.scrollWidth > innerWidth) found.push('the page scrolls sideways');
    for (const control of document.querySelectorAll('#app button')) {
      const box = control.getBoundingClientRect();
      if (box.width === 0) continue;
      const name = control.dataset.arg || control.dataset.action || control.textContent.trim();
      if (box.left < 0 || box.right > innerWidth) found.push(`${name} beside the screen`);
      if (box.width < 43.5 || box.height < 43.5) found.push(`${name} is ${Math.round(box.width)}x${Math.round(box.height)}`);
    }
    return found;
  });
  await openFromMenu(page, 'OpenProgress', 'Progress');
  await page.locator('[data-field="stageChart"] rect.chart__bar').waitFor();
  assert.deepEqual(await faults(), [], 'Progress');
    await action(page, 'ChartCategory', 'Ratio');
  await field(page, 'chartEmpty').waitFor();
  await field(page, 'chartEmpty').scrollIntoViewIfNeeded();
  await keepBothLooks(page, '320-no-stages-yet');
  await action(page, 'BacktoMainMenu');
  await waitForScreen(page, 'Main');
  await openFromMenu(page, 'OpenReview', 'Review');
  await field(page, 'reviewList').locator('li').first().waitFor();
  assert.deepEqual(await faults(), [], 'Review');
  await keepBothLooks(page, '320-show-solution');
  await page.context().close();
});

for (const colorScheme of ['light', 'dark']) {
  test(`${colorScheme}: the main menu with the practice switch and the categories with the Mixed tile have no accessibility faults`, async () => {
    const page = await openGame(browser, server.url, { query: '?ads=off', context: await context(colorScheme) });
    const practice = page.getByRole('switch', { name: 'Practice mode' });
    assert.equal(await practice.getAttribute('data-field'), 'practiceToggle');
    assert.deepEqual(await axeViolations(page), [], 'main menu');
    for (const name of ['Progress', 'Review']) assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1);

    await action(page, 'InventoryChange');
    await waitForScreen(page, 'Inventory');
    const mixed = screen(page).locator('[data-action="ChooseQuestionType"][data-arg="Mixed"]');
    assert.match(await mixed.textContent(), /Mixed/);
    assert.equal(await mixed.locator('[data-field="mixedLock"]').count(), 1);
    // A fresh player has one category open: the tile says what opens it.
    await mixed.locator('[data-field="mixedLock"]').waitFor({ state: 'visible' });
    await mixed.scrollIntoViewIfNeeded();
    assert.deepEqual(await axeViolations(page), [], 'categories');
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });
}
