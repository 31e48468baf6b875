// Two tabs of one player share the stored coins: each answer adds its coins
// to the balance as it is stored then, so neither tab overwrites what the
// other earned, whether they answer in turn or in the same moment, and each
// tab shows the balance the other changed.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, field, nextAnswer, openGame, phoneContext, problems, seedStore, startGame, stopGame,
  storedHistory, typeAnswer, watchVideoToTheEnd,
} from './harness.mjs';

const PRACTICE_COINS = 5;  // a right answer in practice mode, whatever the time
const OPENING = 100;

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// Types the next question's answer; `submit` then settles it.
async function typeNext(page) {
  const { answer, line } = await nextAnswer(page, page.answersFrom ?? 0);
  page.answersFrom = line + 1;
  await typeAnswer(page, answer);
}

async function settle(page) {
  await field(page, 'GameOverPannel').waitFor({ state: 'visible' });
  assert.equal(await field(page, 'TrueOrFalse').textContent(), 'Correct');
  await action(page, 'OnStartPlay');
}

// Presses Submit in every page at the same instant (timed in the pages, not
// one driver call after the other).
async function submitTogether(pages) {
  const at = Date.now() + 150;
  await Promise.all(pages.map((page) => page.evaluate((when) => {
    const submit = document.querySelector('#app [data-action="CheckSubmit"]');
    setTimeout(() => submit.click(), Math.max(0, when - Date.now()));
  }, at)));
  await Promise.all(pages.map(settle));
}

test('two tabs answering in turn and at once keep every coin the history says was paid', async () => {
  const context = await phoneContext(browser);
  // Patterns: no question of theirs is replaced (a replacement pays coins
  // that no record shows).
  await seedStore(context, { points: OPENING, Practice: 1, min: 1, max: 22 });
  const pages = [];
  for (const seed of [1, 2]) {
    pages.push(await openGame(browser, server.url, { context, query: `?ads=off&screen=Pattern&seed=${seed}` }));
  }

  for (let round = 0; round < 3; round++) {
    for (const page of pages) {
      await typeNext(page);
      await action(page, 'CheckSubmit');
      await settle(page);
    }
  }
  for (let round = 0; round < 4; round++) {
    await Promise.all(pages.map(typeNext));
    await submitTogether(pages);
  }

  const answered = 2 * 7;
  const records = await storedHistory(pages[0], answered);
  assert.equal(records.length, answered);
  const paid = records.filter((record) => record.verdict === 'right').length * PRACTICE_COINS;
  const expected = String(OPENING + paid);
  await pages[0].waitForFunction((coins) => localStorage.getItem('aptiquiz:points') === coins, expected,
    { timeout: 5000 }).catch(() => {});
  assert.equal(await pages[0].evaluate(() => localStorage.getItem('aptiquiz:points')), expected);
  // Each tab redraws the balance the other one changed.
  for (const page of pages) {
    await page.waitForFunction((coins) => document.querySelector('#app [data-field="CoinText"]')?.textContent === coins,
      expected, { timeout: 5000 }).catch(() => {});
    assert.equal(await field(page, 'CoinText').textContent(), expected);
    assert.deepEqual(problems(page), []);
  }
  await context.close();
});

test('a video bonus taken in one tab shows in the other, and the daily gift is paid once', async () => {
  const context = await phoneContext(browser);
  await seedStore(context, { points: OPENING });
  const first = await openGame(browser, server.url, { context, query: '?ads=house' });
  const second = await openGame(browser, server.url, { context, query: '?ads=house' });
  for (const page of [first, second]) {
    await page.waitForFunction(() => document.querySelector('[data-field="giftLable"]')?.textContent === 'READY!');
  }
  await action(first, 'OnGiftClick');
  await second.waitForFunction(() => document.querySelector('[data-field="giftLable"]')?.textContent !== 'READY!');
  const afterGift = Number(await first.evaluate(() => localStorage.getItem('aptiquiz:points')));
  assert.ok(afterGift > OPENING, `the gift is paid (${afterGift})`);
  await second.evaluate(() => document.querySelector('#app [data-action="OnGiftClick"]').click());
  await second.waitForTimeout(300);  // no longer ready there: pays nothing
  assert.equal(Number(await second.evaluate(() => localStorage.getItem('aptiquiz:points'))), afterGift);

  await field(first, 'EarnButton').waitFor({ state: 'visible' });
  await action(first, 'RewardAdsClick');
  await field(second, 'EarnButton').waitFor({ state: 'hidden' });  // taken in every tab at the tap
  await watchVideoToTheEnd(first);
  await first.waitForFunction((before) => Number(localStorage.getItem('aptiquiz:points')) > before, afterGift);
  const total = await first.evaluate(() => localStorage.getItem('aptiquiz:points'));
  await second.waitForFunction((coins) => document.querySelector('#app [data-field="starText"]')?.textContent === coins, total);
  await field(second, 'EarnButton').waitFor({ state: 'hidden' });
  assert.equal(await second.evaluate(() => localStorage.getItem('aptiquiz:points')), total);
  for (const page of [first, second]) assert.deepEqual(problems(page), []);
  await context.close();
});
