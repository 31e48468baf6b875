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
  startGame, stopGame, waitForScreen, watchVideoToTheEnd, writeRecords,
} from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

const shots = path.join(repo, 'build/screenshots/fairplay');
mkdirSync(shots, { recursive: true });

// Animations in time (the fades; not the scroll cues, which follow
// scrolling) over.
const atRest = (page) => page.evaluate(() => Promise.all(document.getAnimations()
  .filter((animation) => animation.timeline === document.timeline)
  .map((animation) => animation.finished.catch(() => {}))));

// The toast and the sheets at rest (their fades over), then axe and a picture.
async function checkAndKeep(page, name, label) {
  await atRest(page);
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

// What a screen does wrong when it does not fit: two visible controls on
// top of each other, a label running out of its control, something beside
// the screen (but in a box that scrolls sideways).
function fitFaults(page) {
  return page.evaluate(() => {
    const found = [];
    const shown = (node) => !node.closest('[hidden], [aria-hidden="true"], .visually-hidden') &&
      getComputedStyle(node).visibility !== 'hidden';
    const name = (node) => node.dataset.action || node.dataset.key || node.dataset.field || node.dataset.back ||
      node.textContent.trim().slice(0, 20);
    const controls = [...document.querySelectorAll('#app :is(button, summary, label, [data-field="TimerChip"])')]
      .filter(shown).map((node) => ({ node, box: node.getBoundingClientRect() }))
      .filter(({ box }) => box.width > 0 && box.height > 0);
    for (const { node } of controls) {
      if (node.scrollWidth > node.clientWidth + 1 || node.scrollHeight > node.clientHeight + 1) {
        found.push(`the label of ${name(node)} runs out of it`);
      }
    }
    controls.forEach(({ node, box: a }, i) => {
      for (const { node: other, box: b } of controls.slice(i + 1)) {
        const width = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const height = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (width > 0.5 && height > 0.5 && !node.contains(other)) found.push(`${name(node)} overlaps ${name(other)}`);
      }
    });
    const inSidewaysScroller = (node) => {
      for (let up = node.parentElement; up && up.id !== 'app'; up = up.parentElement) {
        if (/auto|scroll/.test(getComputedStyle(up).overflowX)) return true;
      }
      return false;
    };
    for (const node of document.querySelectorAll('#app *')) {
      const box = node.getBoundingClientRect();
      if (box.width === 0 || !shown(node) || inSidewaysScroller(node)) continue;
      if (box.left < -0.5 || box.right > innerWidth + 0.5) found.push(`${node.tagName.toLowerCase()}.${node.getAttribute('class')} is beside the screen`);
    }
    return found;
  });
}

// Where the quiz stands: Submit (or Next) on screen, the whole timer text in
// its chip, and the room the question card has, in lines of its text.
function quizFit(page, control = 'CheckSubmit') {
  return page.evaluate((name) => {
    const inside = (box, around) => box.left >= around.left - 0.5 && box.right <= around.right + 0.5 &&
      box.top >= around.top - 0.5 && box.bottom <= around.bottom + 0.5;
    const viewport = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    const chip = document.querySelector('#app [data-field="TimerChip"]');
    const time = chip.querySelector('[data-field="TimerShowText"]');
    const card = document.querySelector('#app [data-field="questionCard"]');
    const style = getComputedStyle(card);
    const room = card.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const line = parseFloat(getComputedStyle(card.querySelector('[data-field="textquestion"]')).lineHeight);
    return {
      control: inside(document.querySelector(`#app [data-action="${name}"]`).getBoundingClientRect(), viewport),
      timer: inside(time.getBoundingClientRect(), chip.getBoundingClientRect()) &&
        inside(chip.getBoundingClientRect(), viewport) && chip.scrollWidth <= chip.clientWidth,
      lines: Math.floor(room / line),
    };
  }, control);
}

// The styles that come after the first screen (the scroll cues among them).
const laterStyles = (page) => page.waitForFunction(() => [...document.styleSheets]
  .some((sheet) => sheet.href?.includes('progress-review') && sheet.cssRules.length > 0));

// The opacity of a box's scroll cue (its ::after), at its start and at its
// end; and whether it has more than it shows.
function scrollCue(page, selector, axis = 'y') {
  return page.evaluate(async ([where, along]) => {
    const box = document.querySelector(where);
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const cue = () => getComputedStyle(box, '::after').opacity;
    await frame();
    const scrolls = along === 'y' ? box.scrollHeight > box.clientHeight + 1 : box.scrollWidth > box.clientWidth + 1;
    const atStart = cue();
    box.scrollTo(along === 'y' ? { top: box.scrollHeight } : { left: box.scrollWidth });
    await frame();
    const atEnd = cue();
    box.scrollTo({ top: 0, left: 0 });
    await frame();
    return { scrolls, atStart, atEnd };
  }, [selector, axis]);
}

// A stage of ages, kept as records, for Progress to show.
const AGE_STAGE = Array.from({ length: 10 }, (_, i) => ({
  id: i + 1, time: Date.now() - (10 - i) * 60000, category: 'Age', generator: 22, draws: [4, 1, 20, 9],
  question: 'Question', answer: '30', given: '30', verdict: 'right', seconds: 12.5, hintUsed: false,
  solutionUsed: false, stage: 1, points: 10,
}));

// The Progress table by category: its headings, whether a cell's text is
// cut, and once scrolled to its right end, whether its last column shows
// whole.
function progressTableFit(page) {
  return page.evaluate(async () => {
    const table = document.querySelector('#app [data-field="progressTable"]');
    const wrap = table.parentElement;
    const cut = [...table.querySelectorAll('th, td')].filter((cell) => cell.scrollWidth > cell.clientWidth + 1)
      .map((cell) => cell.textContent);
    wrap.scrollTo({ left: wrap.scrollWidth });
    await new Promise((resolve) => requestAnimationFrame(resolve));
    const last = table.querySelector('th:last-child').getBoundingClientRect();
    const lastShown = last.right <= wrap.getBoundingClientRect().right + 0.5 && last.left >= 0;
    wrap.scrollTo({ left: 0 });
    await new Promise((resolve) => requestAnimationFrame(resolve));
    return { headings: [...table.querySelectorAll('th')].map((th) => th.textContent), cut, lastShown };
  });
}
const PROGRESS_HEADINGS = ['Category', 'Answered', 'Accuracy', 'Median seconds (right)', 'Best stage'];

// 200 % zoom on a phone: a 195x422 CSS px viewport.
const ZOOMED = { width: 195, height: 422 };
// Pipes and cisterns: the longest category name over the stage, and word problems.
const PIPES = { min: 68, max: 76, points: 120 };

test('at 200 % zoom on a phone (195x422) the menus fit, and the quiz keeps Submit on screen, the whole timer and four lines of question', async () => {
  const menu = await openGame(browser, server.url, {
    query: '?ads=off', context: await phoneContext(browser, { viewport: ZOOMED }), store: { points: 12345 },
  });
  assert.deepEqual(await fitFaults(menu), [], 'main menu');
  assert.deepEqual(await axeViolations(menu), [], 'main menu');
  await menu.screenshot({ path: path.join(shots, 'zoomed-main.png') });
  await menu.locator('#app [data-action="InventoryChange"]').click();
  await menu.locator('#app > [data-screen="Inventory"]').waitFor();
  assert.deepEqual(await fitFaults(menu), [], 'categories');
  await menu.context().close();

  const context = await phoneContext(browser, { viewport: ZOOMED });
  const page = await openGame(browser, server.url, { query: '?screen=Pattern&ads=off', context, store: PIPES });
  const { answer } = await nextAnswer(page, 0);
  assert.equal(await field(page, 'stageTitle').textContent(), 'Pipes and cisterns');
  assert.deepEqual(await fitFaults(page), [], 'quiz');
  const fit = await quizFit(page);
  assert.deepEqual({ ...fit, lines: fit.lines >= 4 }, { control: true, timer: true, lines: true }, JSON.stringify(fit));
  assert.deepEqual(await axeViolations(page), [], 'quiz');
  await page.screenshot({ path: path.join(shots, 'zoomed-quiz.png') });
  // The calculator keys join in; nothing moves off or onto another.
  await page.locator('#app [data-action="CLT"]').click();
  await field(page, 'calculatorPannel').waitFor();
  assert.deepEqual(await fitFaults(page), [], 'quiz, calculator');
  assert.equal((await quizFit(page)).control, true, 'quiz, calculator: Submit');
  // A miss: the verdict sheet's Next on screen, over the keypad.
  for (const digit of String(answer + 1)) await page.locator(`#app [data-key="${digit}"]`).click();
  await page.locator('#app [data-action="CheckSubmit"]').click();
  await field(page, 'GameOverPannel').waitFor();
  await atRest(page);
  assert.deepEqual(await fitFaults(page), [], 'verdict');
  assert.equal((await quizFit(page, 'OnStartPlay')).control, true, 'verdict: Next');
  assert.deepEqual(await axeViolations(page), [], 'verdict');
  await page.screenshot({ path: path.join(shots, 'zoomed-verdict.png') });
  assert.deepEqual(problems(page), []);
  await context.close();
});

// On the smallest phone (320x568) a long word problem shows that it
// scrolls, and the Progress table keeps every column, scrolling sideways
// with a cue where it is wider than the screen (at 200 % zoom it always is).
test('on the smallest phone a long word problem and a wide Progress table show that they scroll', async () => {
  const context = await phoneContext(browser, { viewport: { width: 320, height: 568 } });
  const page = await openGame(browser, server.url, { query: '?screen=Pattern&ads=off', context, store: { min: 73, max: 74 } });
  await nextAnswer(page, 0);
  await laterStyles(page);
  assert.deepEqual(await scrollCue(page, '#app [data-field="questionCard"]'), { scrolls: true, atStart: '1', atEnd: '0' });
  await page.screenshot({ path: path.join(shots, '320-long-question.png') });
  await writeRecords(page, AGE_STAGE);

  for (const viewport of [{ width: 320, height: 568 }, ZOOMED]) {
    await page.setViewportSize(viewport);
    await page.goto(server.url + '?ads=off&seed=1');
    await page.waitForSelector('html[data-ready="true"]');
    await page.locator('#app [data-action="OpenProgress"]').click();
    await waitForScreen(page, 'Progress');
    await field(page, 'progressTable').locator('tbody tr').first().waitFor();
    const where = `${viewport.width}x${viewport.height}`;
    assert.deepEqual(await progressTableFit(page), { headings: PROGRESS_HEADINGS, cut: [], lastShown: true }, where);
    const cue = await scrollCue(page, '#app .tablewrap:has(> [data-field="progressTable"])', 'x');
    assert.deepEqual(cue, { scrolls: cue.scrolls, atStart: cue.scrolls ? '1' : '0', atEnd: '0' }, where);
    if (viewport === ZOOMED) assert.equal(cue.scrolls, true, 'at 200 % the table is wider than the screen');
    assert.deepEqual(await axeViolations(page), [], `Progress at ${where}`);
    await page.screenshot({ path: path.join(shots, `${where}-progress.png`) });
  }
  assert.deepEqual(problems(page), []);
  await context.close();
});
