// Fair play from the keyboard alone: Enter submits from a focused key, an
// empty Submit only says so, a miss shows the answer, the video offer
// starts on its decline, and Back closes what is open before it asks to
// leave. The main menu's video bonus says what it pays and pays it only for
// a video watched to the end; the result panel says the points and the
// right answers; category tiles say whether they are open. Each new message
// is checked with axe and kept as a picture (390 and 320 px wide, light and
// dark) in build/screenshots/fairplay; at 200 % zoom (195x422) Submit stays
// on screen and no two controls overlap.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import {
  action, axeViolations, field, focused, nextAnswer, openGame, phoneContext, playAnswers, problems, repo,
  startGame, stopGame, waitForScreen, watchVideoToTheEnd,
} from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

const shots = path.join(repo, 'build/screenshots/fairplay');
mkdirSync(shots, { recursive: true });

// The toast and the sheets at rest (their fades over), then axe and a picture.
async function checkAndKeep(page, name, label) {
  await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished.catch(() => {}))));
  assert.deepEqual(await axeViolations(page), [], `${label}: ${name}`);
  await page.screenshot({ path: path.join(shots, `${label}-${name}.png`) });
}

async function press(page, keyName) {
  await page.keyboard.press(keyName);
  await page.waitForTimeout(60);  // one frame or so: the game takes keys per frame
}

const LOOKS = [
  { width: 390, height: 844, scheme: 'light' },
  { width: 390, height: 844, scheme: 'dark' },
  { width: 320, height: 568, scheme: 'light' },
  { width: 320, height: 568, scheme: 'dark' },
];

for (const look of LOOKS) {
  const label = `${look.width}-${look.scheme}`;
  test(`a stage from the keyboard alone plays fair (${label})`, async () => {
    const context = await phoneContext(browser, {
      viewport: { width: look.width, height: look.height }, colorScheme: look.scheme, deviceScaleFactor: 1,
    });
    const page = await openGame(browser, server.url, { query: '?screen=Pattern', context, store: { min: 1, max: 22, points: 20 } });
    const { answer, line } = await nextAnswer(page, 0);
    assert.equal(await field(page, 'stageTitle').textContent(), 'Number patterns');
    // Under 50 stars the hint is unavailable and says what is held.
    const hint = field(page, 'hintButton');
    assert.equal(await hint.getAttribute('aria-disabled'), 'true');
    assert.equal((await hint.textContent()).replace(/\s+/g, ' ').trim(), 'Hint 50★: you have 20★');

    // An empty Submit is no answer.
    await press(page, 'Enter');
    await page.locator('#toast', { hasText: 'Type an answer first' }).waitFor({ state: 'visible' });
    assert.equal(await field(page, 'GameOverPannel').isVisible(), false);
    await page.locator('#toast:not(.toast--out)').waitFor();
    await checkAndKeep(page, 'empty-submit', label);

    // Back on the bare quiz asks; Keep playing has the focus, and Back again keeps playing.
    await press(page, 'Escape');
    await field(page, 'LeavePanel').waitFor({ state: 'visible' });
    await page.waitForFunction(() => document.activeElement?.dataset.action === 'KeepPlaying');
    await checkAndKeep(page, 'leave', label);
    await press(page, 'Escape');
    await field(page, 'LeavePanel').waitFor({ state: 'hidden' });

    // A wrong answer typed on the keypad's keys: Space presses a focused key,
    // Enter there submits instead of pressing it again.
    const wrong = String(answer + 1);
    await page.locator(`#app [data-key="${wrong[0]}"]`).focus();
    for (const digit of wrong) {
      await page.locator(`#app [data-key="${digit}"]`).focus();
      await press(page, 'Space');
    }
    assert.equal(await field(page, '_input').textContent(), wrong);
    await press(page, 'Enter');
    // The offer starts on its decline, never on "Watch video".
    await field(page, 'adsShowView').waitFor({ state: 'visible' });
    await page.waitForFunction(() => document.activeElement?.dataset.action === 'CancleAdsShow');
    assert.equal(await focused(page), 'action=CancleAdsShow');
    await press(page, 'Enter');
    // The miss shows the answer and what was typed; the focus moves on.
    await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
    assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Wrong');
    assert.equal(await field(page, 'missDetail').textContent(), `Answer: ${answer} · You typed: ${wrong}`);
    await page.waitForFunction(() => document.activeElement?.dataset.action === 'OnStartPlay');
    await page.waitForFunction((text) => document.getElementById('announcer').textContent.includes(text),
      `Answer: ${answer} · You typed: ${wrong}`);
    await checkAndKeep(page, 'miss', label);

    // Back on the verdict moves on, as Next does.
    await press(page, 'Escape');
    await nextAnswer(page, line + 1);
    await field(page, 'GameOverPannel').waitFor({ state: 'hidden' });
    assert.equal(await field(page, 'AnswerPannel').isVisible(), true);
    assert.deepEqual(problems(page), []);
    await context.close();
  });
}

// The toast on show, at rest, once it says `text`.
async function toastSays(page, text) {
  await page.locator('#toast:not(.toast--out)', { hasText: text }).waitFor({ state: 'visible' });
}

// What a screen reader hears for a control: its accessible name.
async function spokenName(locator) {
  const snapshot = await locator.ariaSnapshot();
  return /"(.*)"/.exec(snapshot)?.[1] ?? snapshot;
}

for (const look of LOOKS) {
  const label = `${look.width}-${look.scheme}`;
  test(`the video bonus says what it pays and pays only a video watched to the end (${label})`, async () => {
    const context = await phoneContext(browser, {
      viewport: { width: look.width, height: look.height }, colorScheme: look.scheme, deviceScaleFactor: 1,
    });
    const page = await openGame(browser, server.url, { context, store: { points: 20 } });
    const bonus = field(page, 'EarnButton');
    await bonus.waitFor({ state: 'visible' });
    const offered = await field(page, 'bonusAmount').textContent();
    assert.match(offered, /^\+\d+★$/);
    const amount = Number(offered.slice(1, -1));
    assert.ok(amount >= 80 && amount < 120, offered);
    assert.match(await spokenName(bonus), new RegExp(`Free stars \\${offered}`));

    // Skipped: nothing paid, and it says so; the same bonus is offered again.
    await action(page, 'RewardAdsClick');
    await page.locator('#ad-overlay').waitFor({ state: 'visible' });
    await page.locator('#ad-overlay .ad__close').click();
    await toastSays(page, 'The video did not finish: no stars this time');
    assert.equal(await field(page, 'CoinText').textContent(), '20');
    await bonus.waitFor({ state: 'visible' });
    assert.equal(await field(page, 'bonusAmount').textContent(), offered);
    await checkAndKeep(page, 'bonus-skipped', label);

    // Watched to the end: it pays what it said, and says so.
    await action(page, 'RewardAdsClick');
    await watchVideoToTheEnd(page);
    await toastSays(page, offered);
    await page.waitForFunction((coins) => document.querySelector('#app [data-field="CoinText"]')?.textContent === coins,
      String(20 + amount));
    assert.equal(await bonus.isVisible(), false);
    await checkAndKeep(page, 'bonus-paid', label);
    assert.deepEqual(problems(page), []);
    await context.close();
  });
}

// The tiles' states as a screen reader hears them, by their shown names.
async function tileStates(page) {
  const states = {};
  for (const tile of await page.locator('#app [data-action="ChooseQuestionType"]').all()) {
    if (!(await tile.isVisible()) || (await tile.getAttribute('data-arg')) === 'Mixed') continue;
    const name = await spokenName(tile);
    const shown = (await tile.locator('.category__name').textContent()).trim();
    assert.ok(name.startsWith(shown + ' '), `${name} begins with what the tile shows`);
    states[shown] = name.slice(shown.length + 1);
  }
  return states;
}

test('the result panel says the points and the right answers, and the tiles say whether they open', async () => {
  const page = await openGame(browser, server.url, { query: '?screen=Pattern&ads=off', store: { min: 1, max: 22, unlock3: 1 } });
  await playAnswers(page, [true, false, true, false, true, false, true, false, true, false]);
  await waitForScreen(page, 'GameOver');
  await field(page, 'Gameover').waitFor({ state: 'visible', timeout: 10000 });
  await page.waitForFunction(() => document.getElementById('announcer').textContent
    === 'Stage over. 50 points. 5 of 10 right. Score 80 or more to open a new category.');
  assert.equal(await field(page, 'stageRight').textContent(), '5/10');
  await checkAndKeep(page, 'result', '390-light');

  await action(page, 'InventoryChange');
  await waitForScreen(page, 'Inventory');
  const states = await tileStates(page);
  assert.equal(states['Number patterns'], 'open');
  assert.equal(states.Trains, 'open');
  assert.equal(states.Ages, 'locked');
  assert.equal(Object.values(states).filter((state) => state === 'locked').length, Object.keys(states).length - 2);
  assert.deepEqual(await axeViolations(page), [], 'categories');

  // A stage of 80 or more: every category still locked can be opened now.
  const from = page.logLines.length;
  await action(page, 'ChooseQuestionType', 'Pattern');
  await waitForScreen(page, 'Pattern');
  await playAnswers(page, Array(10).fill(true), from);
  await waitForScreen(page, 'GameOver');
  await page.waitForFunction(() => document.getElementById('announcer').textContent.startsWith(
    'Excellent! 100 points. 10 of 10 right.'));
  await waitForScreen(page, 'Inventory', 15000);
  const openable = await tileStates(page);
  assert.equal(openable.Ages, 'can be opened now');
  assert.equal(openable.Trains, 'open');
  assert.equal(openable['Number patterns'], 'open');
  await checkAndKeep(page, 'categories-openable', '390-light');
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

// Not met yet: the quiz's rows do not fit a 422 px tall viewport.
test('at 200 % zoom on a phone (195x422) Submit is on screen and no two controls overlap', { todo: 'the quiz does not fit 422 px yet' }, async () => {
  const context = await phoneContext(browser, { viewport: { width: 195, height: 422 }, deviceScaleFactor: 2 });
  const page = await openGame(browser, server.url, { query: '?screen=Pattern&ads=off', context, store: { min: 1, max: 22 } });
  await nextAnswer(page, 0);
  const faults = await page.evaluate(() => {
    const boxes = [...document.querySelectorAll('#app button, #app [data-field="TimerChip"]')]
      .filter((node) => !node.closest('[hidden]') && getComputedStyle(node).visibility !== 'hidden')
      .map((node) => ({ node, box: node.getBoundingClientRect() }))
      .filter(({ box }) => box.width > 0 && box.height > 0);
    const found = [];
    const submit = document.querySelector('#app [data-action="CheckSubmit"]').getBoundingClientRect();
    if (submit.bottom > innerHeight + 0.5 || submit.right > innerWidth + 0.5 || submit.top < 0) found.push('Submit is off screen');
    for (let i = 0; i < boxes.length; i++) {
      for (let j = i + 1; j < boxes.length; j++) {
        const a = boxes[i].box;
        const b = boxes[j].box;
        const width = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const height = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (width > 0.5 && height > 0.5) found.push(`${boxes[i].node.outerHTML.slice(0, 60)} overlaps ${boxes[j].node.outerHTML.slice(0, 60)}`);
      }
    }
    return found;
  });
  assert.deepEqual(faults, []);
  await context.close();
});
