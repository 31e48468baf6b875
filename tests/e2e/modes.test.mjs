// The ways of playing besides the timed stage of one category: practice
// mode (switched on the main menu: no countdown, 5 stars for a right answer,
// the worked solution free after any verdict) and the Mixed tile (open with
// two categories, each question from one of the open ones). The game's
// clock is driven by hand here, so two minutes pass in an instant.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, field, nextAnswer, openGame, playAnswers, problems, screen, startGame, stopGame, stored, storedHistory, typeAnswer, waitForScreen, expectStored,
} from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// Skips unless the game's screen `name` requires the layout field `needed`
// (a build without the feature).
async function skipWithout(t, name, needed) {
  const page = await openGame(browser, server.url);
  const fields = await page.evaluate((screenName) => JSON.parse(window.aptiquizGame().requiredFields(screenName))
    .map((required) => required.name), name);
  await page.context().close();
  if (fields.includes(needed)) return false;
  t.skip(`this build's ${name} screen has no ${needed}`);
  return true;
}

// Runs the game's frames for `seconds` of game time at once.
async function passTime(page, seconds) {
  await page.evaluate((total) => {
    const game = window.aptiquizGame();
    for (let done = 0; done < total; done += 0.25) game.frame(0.25);
  }, seconds);
}

// "m:ss" (or plain seconds) as seconds.
function secondsOf(text) {
  const match = /^(?:(\d+):)?(\d+)$/.exec(text.trim());
  assert.ok(match, `a time: ${text}`);
  return Number(match[1] ?? 0) * 60 + Number(match[2]);
}

async function openSolutionFree(page) {
  await action(page, 'SolvedAnswer');
  await field(page, 'SolvedPannel').waitFor({ state: 'visible' });
  assert.equal(await page.locator('#ad-overlay').isVisible(), false, 'no video first');
  assert.ok((await field(page, 'solveText').textContent()).length > 0);
  await action(page, 'SolvedAnswerBack');
}

test('practice mode: no countdown and no time-out, 5 stars for a right answer, the solution free after any verdict', async (t) => {
  if (await skipWithout(t, 'Main', 'practiceToggle')) return;
  // House ads on: the timed game would offer a video after a wrong answer.
  const page = await openGame(browser, server.url, { query: '?ads=house', store: { min: 1, max: 22, points: 0 } });
  const practice = page.getByRole('switch', { name: 'Practice mode' });
  assert.equal(await practice.isChecked(), false);
  await practice.check();
  await page.waitForTimeout(100);
  assert.equal(await stored(page, 'Practice'), '1');

  const from = page.logLines.length;
  await action(page, 'SceneChange');
  await waitForScreen(page, 'Pattern');
  const { answer, line } = await nextAnswer(page, from);
  const before = secondsOf(await field(page, 'TimerShowText').textContent());
  await passTime(page, 130);  // past the longest countdown
  assert.equal(await field(page, 'GameOverPannel').isVisible(), false, 'no time-out');
  const after = secondsOf(await field(page, 'TimerShowText').textContent());
  assert.ok(after >= before + 125, `the clock counts the time used: ${before} s, then ${after} s`);

  await typeAnswer(page, answer);
  await action(page, 'CheckSubmit');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Correct');
  await page.locator('[data-field="CoinText"]', { hasText: /^5$/ }).first().waitFor();
  await expectStored(page, 'points', '5');
  await openSolutionFree(page);
  await action(page, 'OnStartPlay');

  const next = await nextAnswer(page, line + 1);
  await typeAnswer(page, next.answer + 1);
  await action(page, 'CheckSubmit');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'adsShowView').isVisible(), false, 'no video offer');
  assert.notEqual(await field(page, 'TrueOrFalse').textContent(), 'Correct');
  await openSolutionFree(page);

  // Switched off again, the clock counts down.
  await page.keyboard.press('Escape');
  await waitForScreen(page, 'Main');
  await practice.uncheck();
  await page.waitForTimeout(100);
  assert.equal(await stored(page, 'Practice'), '0');
  const timed = page.logLines.length;
  await action(page, 'SceneChange');
  await waitForScreen(page, 'Pattern');
  await nextAnswer(page, timed);
  const start = secondsOf(await field(page, 'TimerShowText').textContent());
  await passTime(page, 5);
  assert.ok(secondsOf(await field(page, 'TimerShowText').textContent()) < start, 'a countdown');
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('the Mixed tile opens with two categories and draws every question from an open one', async (t) => {
  if (await skipWithout(t, 'Inventory', 'mixedLock')) return;
  const locked = await openGame(browser, server.url, { query: '?screen=Inventory&ads=off' });
  const tile = screen(locked).locator('[data-action="ChooseQuestionType"][data-arg="Mixed"]');
  await tile.locator('[data-field="mixedLock"]').waitFor({ state: 'visible' });
  await tile.click();
  await locked.locator('#toast:not([hidden])').waitFor();
  assert.equal(await screen(locked).getAttribute('data-screen'), 'Inventory', 'locked with one category open');
  await locked.context().close();

  const page = await openGame(browser, server.url, { query: '?screen=Inventory&ads=off', store: { unlock0: 1, unlock1: 1 } });
  const open = screen(page).locator('[data-action="ChooseQuestionType"][data-arg="Mixed"]');
  await open.locator('[data-field="mixedLock"]').waitFor({ state: 'hidden' });
  await open.click();
  await waitForScreen(page, 'Pattern');
  await playAnswers(page, [true, true, true, true]);
  const records = await storedHistory(page, 4);
  assert.equal(records.length, 4);
  for (const record of records) assert.ok(['Pattern', 'Age'].includes(record.category), record.category);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});
