// The six newer categories in the browser: their tiles follow the nine,
// locked until opened; a stage of each plays through the generator module
// with its answers judged as any other; and a data interpretation question
// shows its chart (bars, or a pie with its key) beside the table a screen
// reader reads. Each state is checked with axe.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, axeViolations, field, nextAnswer, openGame, problems, screen, startGame, stopGame, typeAnswer, waitForScreen,
} from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// Button string, unlock key.
const NEWER = [
  ['Interest', 'unlock11'], ['Profit and Loss', 'unlock12'], ['Averages', 'unlock13'],
  ['Mixtures', 'unlock14'], ['Simplification', 'unlock15'], ['Data Interpretation', 'unlock16'],
];

test('the newer tiles follow the nine, locked until opened, and open with their own keys', async () => {
  const page = await openGame(browser, server.url, { query: '?screen=Inventory&ads=off', store: { unlock13: 1 } });
  const tiles = await screen(page).locator('[data-action="ChooseQuestionType"]').evaluateAll((buttons) =>
    buttons.map((button) => [button.dataset.arg, button.querySelector('[data-field="Unlocks"]')?.dataset.picture ?? 'open']));
  assert.deepEqual(tiles.slice(9, 15).map(([name]) => name), NEWER.map(([name]) => name));
  const averages = tiles.find(([name]) => name === 'Averages');
  const interest = tiles.find(([name]) => name === 'Interest');
  assert.notEqual(averages[1], interest[1], 'an opened tile looks unlike a locked one');
  assert.deepEqual(await axeViolations(page), []);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

for (const [category, unlock] of NEWER) {
  test(`a stage of ${category} plays its first questions right`, async () => {
    const page = await openGame(browser, server.url, { query: '?screen=Inventory&ads=off&seed=3', store: { [unlock]: 1 } });
    await action(page, 'ChooseQuestionType', category);
    await waitForScreen(page, 'Pattern');
    let from = 0;
    for (let i = 0; i < 2; i++) {
      const { answer, line } = await nextAnswer(page, from);
      from = line + 1;
      await typeAnswer(page, answer);
      await action(page, 'CheckSubmit');
      await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
      assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Correct', `${category} question ${i + 1}`);
      if (i === 0) assert.deepEqual(await axeViolations(page), [], `${category}: verdict`);
      await action(page, 'OnStartPlay');
    }
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });
}

// Seeds whose first data interpretation question is on bars and on a pie.
for (const [kind, seed] of [['bar', 3], ['pie', 1]]) {
  test(`a data interpretation question on a ${kind} chart shows it beside its table`, async () => {
    const page = await openGame(browser, server.url, { query: `?screen=Inventory&ads=off&seed=${seed}`, store: { unlock16: 1 } });
    await action(page, 'ChooseQuestionType', 'Data Interpretation');
    await waitForScreen(page, 'Pattern');
    await nextAnswer(page, 0);
    const table = field(page, 'questionTable');
    await table.waitFor({ state: 'visible' });
    assert.ok(await table.locator('tbody tr').count() >= 4, 'four rows or more');
    const chart = field(page, 'questionChart');
    await chart.waitFor({ state: 'visible' });
    const drawn = kind === 'pie' ? '.chart__slice' : 'rect.chart__bar';
    await chart.locator(drawn).first().waitFor({ state: 'attached' });
    assert.equal(await chart.locator(drawn).count(), await table.locator('tbody tr').count());
    if (kind === 'pie') assert.equal(await chart.locator('.chart__key li').count(), await table.locator('tbody tr').count());
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });
}
