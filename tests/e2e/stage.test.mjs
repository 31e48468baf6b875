// Whole stages from the main menu: a fresh visit, Play through ten typed
// answers to the result screen and its celebration, the categories and an
// unlock, stars kept across a reload.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, field, key, leaveQuiz, openGame, playStage, problems, screen, startGame, stopGame, stored, waitForScreen,
} from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

test('a fresh visit shows the main menu with no stars and the gift ready', async () => {
  const page = await openGame(browser, server.url);
  assert.equal(await screen(page).getAttribute('data-screen'), 'Main');
  assert.equal(await field(page, 'starText').textContent(), '0');
  // Locator waits, not waitForFunction: its polling evaluates strings, which the page's policy forbids.
  await page.locator('[data-field="giftLable"]', { hasText: /^READY!$/ }).first().waitFor();
  assert.equal(await field(page, 'startButton').isEnabled(), true);
  assert.equal(await field(page, 'soundToggle').isChecked(), true);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('Play runs a Pattern stage to the end, celebrates, opens the categories, and one category unlocks', async () => {
  const page = await openGame(browser, server.url, { query: '?ads=off' });
  await action(page, 'SceneChange');
  await waitForScreen(page, 'Pattern');
  assert.equal(await stored(page, 'min'), '1');
  assert.equal(await stored(page, 'max'), '22');
  await playStage(page);

  await waitForScreen(page, 'GameOver');
  await page.locator('[data-field="coinTxt"]', { hasText: /^100$/ }).first().waitFor();
  await field(page, 'Congratulation').waitFor({ state: 'visible', timeout: 20000 });
  assert.equal(await field(page, 'scoreTextCongratulation').textContent(), '100');
  assert.equal(await field(page, 'sunbrust').isVisible(), true);
  const turned = await field(page, 'sunbrust').evaluate((node) => node.style.transform);
  assert.match(turned, /rotate\(/);
  await waitForScreen(page, 'Inventory', 20000);
  assert.ok(Number(await stored(page, 'points')) > 0, 'a fast stage earns stars');

  // The stage at 100 opens exactly one further category.
  await action(page, 'ChooseQuestionType', 'Age');
  await waitForScreen(page, 'Pattern');
  assert.equal(await stored(page, 'unlock1'), '1');
  assert.equal(await stored(page, 'min'), '22');
  await leaveQuiz(page);
  await action(page, 'InventoryChange');
  await waitForScreen(page, 'Inventory');
  const pictures = await screen(page).locator('[data-field="Unlocks"]').evaluateAll((nodes) => nodes.map((n) => n.dataset.picture));
  assert.equal(pictures[0], 'Image/Unlock', 'Age shows unlocked');
  assert.notEqual(pictures[7], 'Image/Unlock', 'Ratio still locked');
  await action(page, 'ChooseQuestionType', 'Ratio');
  await page.waitForTimeout(300);
  assert.equal(await screen(page).getAttribute('data-screen'), 'Inventory', 'a locked category does not open');

  // Stars survive a reload: read them last, since opening the Age stage
  // pays for each question it had to replace.
  const stars = Number(await stored(page, 'points'));
  await page.reload();
  await waitForScreen(page, 'Main');
  assert.equal(await field(page, 'starText').textContent(), String(stars));
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('a stage under 80 ends on the game-over panel with an interstitial', async () => {
  const page = await openGame(browser, server.url, { store: { points: 5, min: 1, max: 22 } });
  await action(page, 'SceneChange');
  await waitForScreen(page, 'Pattern');
  for (let i = 0; i < 10; i++) {
    await field(page, 'AnswerPannel').waitFor({ state: 'visible' });
    await key(page, '0');  // no answer is 0: wrong
    await action(page, 'CheckSubmit');
    const offer = field(page, 'adsShowView');
    if (await offer.isVisible()) await action(page, 'CancleAdsShow');
    await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
    await action(page, 'OnStartPlay');
  }
  await waitForScreen(page, 'GameOver');
  await page.locator('#ad-overlay').waitFor({ state: 'visible', timeout: 20000 });
  assert.equal(await page.locator('#ad-overlay').getAttribute('data-placement'), 'video');
  await page.locator('#ad-overlay .ad__close').click();
  await field(page, 'Gameover').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'scoreText').textContent(), '0');
  await action(page, 'SceneChange');
  await waitForScreen(page, 'Pattern');
  await page.context().close();
});
