// The layout as a player meets it on the smallest phone (320 x 568), a tall
// one and a phone on its side: every control on screen and at least 44 px,
// nothing pushed off the edges, a long word problem set as text and
// scrollable from its first line, and a keypad that keeps its size when the
// calculator or a sheet opens.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, field, key, nextAnswer, openGame, problems, startGame, stopGame, typeAnswer,
} from './harness.mjs';

const VIEWPORTS = [
  { name: 'small phone', width: 320, height: 568 },
  { name: 'tall phone', width: 430, height: 932 },
  { name: 'landscape phone', width: 844, height: 390 },
];
// Generator 73 asks the longest word problem; its opening line is empty.
const LONG_WORD_PROBLEM = { min: 73, max: 74, points: 200 };

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

async function open(viewport, query, store) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1, hasTouch: true });
  return openGame(browser, server.url, { query, store, context });
}

// Visible controls of the live screen that stick out of the viewport or are
// smaller than a fingertip, and whether the page scrolls sideways.
async function layoutFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const root = document.querySelector('#app > [data-screen]');
    if (document.documentElement.scrollWidth > innerWidth) faults.push('the page scrolls sideways');
    for (const control of root.querySelectorAll('button, [data-action], [data-key], label')) {
      const box = control.getBoundingClientRect();
      if (control.closest('[hidden]') || box.width === 0 || getComputedStyle(control).visibility === 'hidden') continue;
      const name = control.dataset.action || control.dataset.key || control.textContent.trim().slice(0, 20);
      if (box.left < 0 || box.right > innerWidth || box.top < 0 || box.bottom > innerHeight) faults.push(`${name} off screen`);
      if (box.width < 43.5 || box.height < 43.5) faults.push(`${name} is ${Math.round(box.width)}x${Math.round(box.height)}`);
    }
    return faults;
  });
}

const boxOf = (page, name) => field(page, name).boundingBox();

for (const viewport of VIEWPORTS) {
  test(`${viewport.name}: menus and the quiz fit the screen with fingertip-sized controls`, async () => {
    const menu = await open(viewport, '?ads=off');
    assert.deepEqual(await layoutFaults(menu), [], 'main menu');
    await action(menu, 'InventoryChange');
    await menu.locator('#app > [data-screen="Inventory"]').waitFor();
    // The category list may scroll; its back button may not leave the screen.
    const faults = (await layoutFaults(menu)).filter((fault) => !/^ChooseQuestionType off screen$/.test(fault));
    assert.deepEqual(faults, [], 'categories');
    await menu.context().close();

    const page = await open(viewport, '?screen=Pattern&ads=off', LONG_WORD_PROBLEM);
    const { answer } = await nextAnswer(page, 0);
    assert.deepEqual(await layoutFaults(page), [], 'quiz keypad');
    await action(page, 'CLT');
    assert.deepEqual(await layoutFaults(page), [], 'quiz calculator');
    await action(page, 'CLT');
    await action(page, 'showRough');
    assert.deepEqual(await layoutFaults(page), [], 'rough-work pad');
    await action(page, 'HideRough');
    await typeAnswer(page, answer);
    await action(page, 'CheckSubmit');
    await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
    assert.deepEqual(await layoutFaults(page), [], 'result panel');
    assert.deepEqual(problems(page), []);
    await page.context().close();
  });
}

test('a long word problem is set as running text and scrolls from its first line', async () => {
  const page = await open(VIEWPORTS[0], '?screen=Pattern&ads=off', LONG_WORD_PROBLEM);
  await nextAnswer(page, 0);
  const body = field(page, 'textquestion');
  const text = await body.textContent();
  assert.match(text, /\s/, 'a word problem');
  const look = await body.evaluate((node) => {
    const card = node.closest('article');
    return { size: parseFloat(getComputedStyle(node).fontSize), top: node.getBoundingClientRect().top - card.getBoundingClientRect().top };
  });
  assert.ok(look.size <= 18, `word problem set at ${look.size}px, like a row of terms`);
  assert.ok(look.top >= 0, 'its first line is cut off above the card');
  await page.context().close();
});

test('the keypad and the question card keep their places when the calculator or a sheet opens', async () => {
  const page = await open({ width: 390, height: 844 }, '?screen=Pattern&ads=off', { min: 1, max: 22 });
  const { answer } = await nextAnswer(page, 0);
  const question = await page.locator('#app article').boundingBox();
  const submit = await page.locator('#app [data-key="submit"]').boundingBox();
  await action(page, 'CLT');
  assert.deepEqual(await page.locator('#app article').boundingBox(), question, 'the calculator moved the question');
  assert.deepEqual(await page.locator('#app [data-key="submit"]').boundingBox(), submit, 'the calculator moved the tools');
  await key(page, 'AC');
  await action(page, 'CLT');
  await typeAnswer(page, answer);
  await action(page, 'CheckSubmit');
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  // The panel slides in: measure where it comes to rest.
  await field(page, 'GameOverPannel').evaluate((node) =>
    Promise.all(node.getAnimations({ subtree: true }).map((animation) => animation.finished)).then(() => true));
  assert.deepEqual(await page.locator('#app article').boundingBox(), question, 'the result panel moved the question');
  const sheet = await boxOf(page, 'GameOverPannel');
  assert.ok(sheet.y + sheet.height <= 844, `the result panel runs off the screen: ${JSON.stringify(sheet)}`);
  await page.context().close();
});

test('a long row of terms is shrunk to fit its card, with reduced motion too', async () => {
  for (const reducedMotion of ['no-preference', 'reduce']) {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, reducedMotion });
    // Seed 5 makes Play reveal "D,F,H,J,L,N,P,82,84,...,94": no break anywhere,
    // too wide at full size, and the last step rewrites the whole row.
    const page = await openGame(browser, server.url, { query: '?ads=off&seed=5', context });
    await action(page, 'SceneChange');
    await nextAnswer(page, 0);
    const body = field(page, 'textquestion');
    const { scroll, client } = await body.evaluate((node) => ({ scroll: node.scrollWidth, client: node.clientWidth }));
    assert.ok(scroll <= client, `${reducedMotion}: "${await body.textContent()}" is ${scroll}px wide in ${client}px`);
    await context.close();
  }
});
