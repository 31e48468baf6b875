// A question played with the keyboard alone: Tab to each key of the answer,
// press it, Tab to Submit, hear the verdict, go on with Enter, and land on
// the next question, never with the focus on the page body or on something
// that cannot be seen.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { field, focused, nextAnswer, openGame, startGame, stopGame } from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// Presses Tab (or Shift+Tab, whichever way the target lies in the page)
// until the focus is on `selector`; every stop on the way must be on screen.
async function tabTo(page, selector, limit = 40) {
  for (let presses = 0; presses < limit; presses++) {
    const where = await page.evaluate((wanted) => {
      const target = document.querySelector(`#app ${wanted}`);
      const active = document.activeElement;
      if (active === target) return 'there';
      if (!active || active === document.body) return 'body';
      const box = active.getBoundingClientRect();
      if (active.closest('[hidden]') || box.width === 0 || getComputedStyle(active).visibility === 'hidden') {
        return `unseen ${active.outerHTML.slice(0, 80)}`;
      }
      return active.compareDocumentPosition(target) & Node.DOCUMENT_POSITION_FOLLOWING ? 'ahead' : 'behind';
    }, selector);
    if (where === 'there') return;
    assert.ok(where === 'ahead' || where === 'behind', `Tab stopped on ${where} on the way to ${selector}`);
    await page.keyboard.press(where === 'ahead' ? 'Tab' : 'Shift+Tab');
  }
  assert.fail(`${selector} not reached in ${limit} presses of Tab`);
}

test('a question is played from Tab to the verdict and on to the next one with the keyboard only', async () => {
  const page = await openGame(browser, server.url, { query: '?screen=Pattern&ads=off', store: { min: 1, max: 22 } });
  const { answer, line } = await nextAnswer(page, 0);
  assert.ok(answer >= 0, 'seed 1 asks for a whole number first');
  assert.equal(await focused(page), 'field=questionCard');

  // Space presses a focused key; Enter would submit.
  for (const digit of String(answer)) {
    await tabTo(page, `[data-key="${digit}"]`);
    await page.keyboard.press('Space');
  }
  assert.equal(await field(page, '_input').textContent(), String(answer));
  await tabTo(page, '[data-action="CheckSubmit"]');
  await page.keyboard.press('Space');

  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Correct');
  await page.waitForFunction((text) => document.getElementById('announcer').textContent === text, `Correct. Your answer: ${answer}`);
  assert.equal(await focused(page), 'action=OnStartPlay', 'the verdict puts the focus on Next');

  await page.keyboard.press('Enter');
  await nextAnswer(page, line + 1);
  await field(page, 'GameOverPannel').waitFor({ state: 'hidden' });
  assert.equal(await field(page, 'AnswerPannel').isVisible(), true);
  assert.equal(await focused(page), 'field=questionCard', 'the next question holds the focus');
  // Tab goes on from the question to the keypad.
  await tabTo(page, '[data-key="7"]');
  await page.context().close();
});
