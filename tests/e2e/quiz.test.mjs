// The quiz screen played in the browser: calculator, multiple choice, the
// rewarded video that opens the solution, the rough-work pad, the physical
// keyboard, the share card kept on every submission, the back key.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, field, key, nextAnswer, openGame, problems, screen, startGame, stopGame, stored, strokes, typeAnswer, waitForScreen, expectStored,
} from './harness.mjs';

const PATTERN_RANGE = { min: 1, max: 22 };

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

async function openQuiz(store = {}, query = '') {
  const page = await openGame(browser, server.url, { query: `?screen=Pattern${query}`, store: { ...PATTERN_RANGE, ...store } });
  await waitForScreen(page, 'Pattern');
  return page;
}

test('the calculator computes 12 X 3 = 36 and that result is the answer text', async () => {
  const page = await openQuiz();
  assert.equal(await field(page, 'calculatorPannel').isVisible(), false);
  await action(page, 'CLT');
  assert.equal(await field(page, 'calculatorPannel').isVisible(), true);
  for (const value of ['1', '2', 'X']) await key(page, value);
  assert.equal(await field(page, '_result').textContent(), '12 X');
  for (const value of ['3', '=']) await key(page, value);
  assert.equal(await field(page, '_input').textContent(), '36');
  assert.equal(await field(page, '_result').textContent(), '');
  assert.deepEqual(problems(page), []);
  await key(page, '/');
  await key(page, '0');
  await key(page, '=');
  assert.equal(await field(page, '_input').textContent(), 'Cannot divide by zero');
  await page.context().close();
});

test('four choices cost 50 stars, reopen free, and the right one counts as correct', async () => {
  const page = await openQuiz({ points: 60 });
  const { answer } = await nextAnswer(page, 0);
  await action(page, 'showMultipleChoise');
  await field(page, 'MultiplePannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'AnswerPannel').isVisible(), false);
  assert.equal(await field(page, 'CoinText').textContent(), '10');
  await expectStored(page, 'points', '10');
  const labels = await Promise.all(['A', 'B', 'C', 'D'].map((name) => field(page, name).textContent()));
  assert.ok(labels.includes(String(answer)), `${labels} hold ${answer}`);

  await action(page, 'HideHnts');
  await action(page, 'showMultipleChoise');
  await expectStored(page, 'points', '10', 'reopening is free');
  const again = await Promise.all(['A', 'B', 'C', 'D'].map((name) => field(page, name).textContent()));
  assert.deepEqual(again, labels);

  await screen(page).locator('[data-action="ClickMultipleChoiseButton"]', { hasText: new RegExp(`^${answer}$`) }).first().click();
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Correct');
  assert.equal(await field(page, 'ScoreSingle').textContent(), '10');
  await page.context().close();
});

test('with fewer than 50 stars the hint only says so', async () => {
  const page = await openQuiz({ points: 49 });
  await action(page, 'showMultipleChoise');
  await page.locator('#toast', { hasText: "Don't have enough star" }).waitFor();
  assert.equal(await field(page, 'MultiplePannel').isVisible(), false);
  await expectStored(page, 'points', '49');
  await page.context().close();
});

test('a wrong answer, with the house ad watched to the end, opens the worked solution', async () => {
  const page = await openQuiz();
  const { answer } = await nextAnswer(page, 0);
  await typeAnswer(page, answer + 1);
  await action(page, 'CheckSubmit');
  await field(page, 'adsShowView').waitFor({ state: 'visible' });
  await action(page, 'OnShowAds');
  const overlay = page.locator('#ad-overlay');
  await overlay.waitFor({ state: 'visible' });
  await page.locator('#ad-overlay[data-state="finished"]').waitFor({ timeout: 20000 });
  await overlay.locator('.ad__close').click();
  await field(page, 'SolvedPannel').waitFor({ state: 'visible' });
  const solution = (await field(page, 'solveText').textContent()) + (await field(page, 'solveText1').textContent());
  assert.ok(solution.trim().length > 0, 'the worked solution is shown');
  assert.equal(await field(page, 'adsShowView').isVisible(), false);

  await action(page, 'SolvedAnswerBack');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Wrong');
  assert.equal(await field(page, 'ScoreSingle').textContent(), '00');
  await page.context().close();
});

test('a house ad closed early is skipped: the offer stays until declined', async () => {
  const page = await openQuiz();
  const { answer } = await nextAnswer(page, 0);
  await typeAnswer(page, answer + 1);
  await action(page, 'CheckSubmit');
  await action(page, 'OnShowAds');
  await page.locator('#ad-overlay').waitFor({ state: 'visible' });
  await page.locator('#ad-overlay .ad__close').click();
  await page.waitForTimeout(300);
  assert.equal(await field(page, 'SolvedPannel').isVisible(), false);
  await action(page, 'CancleAdsShow');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Wrong');
  await page.context().close();
});

test('with ads off a wrong answer goes straight to "Wrong"', async () => {
  const page = await openQuiz({}, '&ads=off');
  const { answer } = await nextAnswer(page, 0);
  await typeAnswer(page, answer + 1);
  await action(page, 'CheckSubmit');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Wrong');
  assert.equal(await field(page, 'solveTimer').isVisible(), false);
  await page.context().close();
});

test('the rough-work pad keeps a drag, drops a tap, and erases two at a time', async () => {
  const page = await openQuiz();
  await action(page, 'showRough');
  const pad = field(page, 'ReadWrite');
  await pad.waitFor({ state: 'visible' });
  assert.equal(await field(page, 'AnswerPannel').isVisible(), false);
  const box = await pad.boundingBox();
  const at = (u, v) => [box.x + u * box.width, box.y + (1 - v) * box.height];

  async function drag(from, to) {
    await page.mouse.move(...at(...from));
    await page.mouse.down();
    for (let step = 1; step <= 8; step++) {
      const u = from[0] + ((to[0] - from[0]) * step) / 8;
      const v = from[1] + ((to[1] - from[1]) * step) / 8;
      await page.mouse.move(...at(u, v));
      await page.waitForTimeout(20);
    }
    await page.mouse.up();
    await page.waitForTimeout(60);
  }

  await drag([0.2, 0.5], [0.7, 0.6]);
  assert.equal(await strokes(page).count(), 1, 'a drag stays');
  await page.mouse.click(...at(0.5, 0.2));
  await page.waitForTimeout(100);
  assert.equal(await strokes(page).count(), 1, 'a tap leaves no dot');
  await drag([0.1, 0.9], [0.4, 0.8]);
  await drag([0.6, 0.1], [0.9, 0.3]);
  assert.equal(await strokes(page).count(), 3);
  await action(page, 'Erase');
  assert.equal(await strokes(page).count(), 1);
  await action(page, 'HideRough');
  assert.equal(await field(page, 'AnswerPannel').isVisible(), true);
  assert.equal(await field(page, 'RoughPannel').isVisible(), false);
  await page.context().close();
});

test('a physical keyboard types, deletes, submits and moves on', async () => {
  const page = await openQuiz();
  const { answer, line } = await nextAnswer(page, 0);
  await key(page, 'AC');
  await page.keyboard.type('9');
  await page.keyboard.press('Backspace');
  assert.equal(await field(page, '_input').textContent(), '');
  await page.keyboard.type(String(answer));
  assert.equal(await field(page, '_input').textContent(), String(answer));
  await page.keyboard.press('Enter');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Correct');
  await page.keyboard.press('Enter');
  await nextAnswer(page, line + 1);
  assert.equal(await field(page, 'AnswerPannel').isVisible(), true);
  await page.context().close();
});

test('a submission keeps the share card; sharing draws it as a PNG in the app storage', async () => {
  const page = await openQuiz();
  await page.evaluate(() => {
    window.__shared = null;
    navigator.share = async (data) => { window.__shared = data; };
    navigator.canShare = () => true;
  });
  const { answer, line } = await nextAnswer(page, 0);
  await typeAnswer(page, answer);
  await action(page, 'CheckSubmit');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  const logged = page.logLines.slice(line).find((text) => text.startsWith('ScreenshotPath is '));
  assert.ok(logged, 'the submission logs where the screenshot goes');
  const path = logged.slice('ScreenshotPath is '.length);
  assert.match(path, /screenshot\.png$/);
  const drawnAtSubmission = await page.evaluate(async (name) => Boolean(await (await caches.open('aptiquiz-files')).match(name)), path);
  assert.equal(drawnAtSubmission, false, 'nothing is drawn until the player shares');

  const saved = page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('aptiquiz:screenshot', (event) => resolve(event.detail), { once: true });
  }));
  await page.evaluate((name) => window.aptiquizShell.share({ file: 'file://' + name, type: 'image/png', text: 'score', title: 'Share Via' }), path);
  assert.equal(await saved, path);
  const picture = await page.evaluate(async (name) => {
    const response = await (await caches.open('aptiquiz-files')).match(name);
    const bytes = new Uint8Array(await response.arrayBuffer());
    const shared = window.__shared.files[0];
    return {
      type: response.headers.get('Content-Type'),
      signature: [...bytes.slice(1, 4)].map((b) => String.fromCharCode(b)).join(''),
      shared: [shared.name, shared.type, shared.size === bytes.length],
    };
  }, path);
  assert.deepEqual([picture.type, picture.signature], ['image/png', 'PNG']);
  assert.deepEqual(picture.shared, ['screenshot.png', 'image/png', true]);
  await page.context().close();
});

test('the back key (Escape or the browser back gesture) returns to the main menu', async () => {
  const page = await openQuiz();
  await page.keyboard.press('Escape');
  await waitForScreen(page, 'Main');
  await page.locator('#toast', { hasText: 'Back to main menu' }).waitFor();
  await action(page, 'SceneChange');
  await waitForScreen(page, 'Pattern');
  await page.goBack();
  await waitForScreen(page, 'Main');
  await page.context().close();
});
