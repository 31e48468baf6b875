// The browser store: a full storage keeps the session and saves again once
// there is room, a save cut short never pays the video bonus twice, and
// a value read every frame is read from storage once.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, expectStored, field, openGame, phoneContext, problems, seedStore, startGame, stopGame, stored, waitForScreen,
  watchVideoToTheEnd,
} from './harness.mjs';

const CANNOT_SAVE = 'Progress cannot be saved: storage is full or unavailable';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// Fills localStorage to its quota with keys that are not the game's.
async function fillStorage(page) {
  await page.evaluate(() => {
    let chunk = 'x'.repeat(1 << 20);
    for (let i = 0; chunk.length > 0; i++) {
      try {
        localStorage.setItem('filler' + i, chunk);
      } catch {
        chunk = chunk.slice(0, Math.floor(chunk.length / 2));
      }
    }
  });
}

async function freeStorage(page) {
  await page.evaluate(() => {
    for (const name of Object.keys(localStorage)) if (name.startsWith('filler')) localStorage.removeItem(name);
  });
}

// Counts the times the toast shows the cannot-save message.
async function countCannotSave(page) {
  await page.evaluate((text) => {
    window.cannotSaveShown = 0;
    const node = document.getElementById('toast');
    new MutationObserver(() => { if (node.textContent === text) window.cannotSaveShown++; })
      .observe(node, { childList: true, characterData: true, subtree: true });
  }, CANNOT_SAVE);
}

test('a full storage keeps the session, says so once, and saves everything once there is room', async () => {
  const page = await openGame(browser, server.url, { query: '?ads=off', store: { points: 1000 } });
  await page.waitForFunction(() => document.querySelector('[data-field="giftLable"]')?.textContent === 'READY!');
  await countCannotSave(page);
  await fillStorage(page);

  await action(page, 'OnGiftClick');  // pays stars and sets the next gift time
  await page.waitForFunction(() => window.cannotSaveShown === 1, null, { timeout: 10000 });
  await field(page, 'soundToggle').click();  // a second write that cannot be saved either
  await page.waitForTimeout(300);
  assert.equal(await stored(page, 'points'), '1000');
  assert.equal(await stored(page, 'LastBonusTime'), null);
  assert.equal(await stored(page, 'GameSound'), null);

  await freeStorage(page);
  await field(page, 'soundToggle').click();  // the next write saves what was held back
  await page.waitForFunction(() => localStorage.getItem('aptiquiz:GameSound') === '1');
  const points = Number(await stored(page, 'points'));
  assert.ok(points > 1000, `the gift's stars are saved (${points})`);
  assert.notEqual(await stored(page, 'LastBonusTime'), null);
  assert.equal(await page.evaluate(() => window.cannotSaveShown), 1, 'the player is told once');

  await page.reload();
  await waitForScreen(page, 'Main');
  assert.equal(await field(page, 'starText').textContent(), String(points));
  assert.notEqual(await field(page, 'giftLable').textContent(), 'READY!', 'the gift is not paid again');
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

// The tap takes the offer (the flag) and the video's end pays: a save cut
// short at the flag keeps the coins only with it.
test('a save cut short at the bonus flag never pays the video bonus twice', async () => {
  const page = await openGame(browser, server.url, { store: { points: 1000 } });
  await field(page, 'EarnButton').waitFor({ state: 'visible' });
  const offered = await field(page, 'bonusAmount').textContent();
  assert.match(offered, /^\+(8\d|9\d|1[01]\d)\u2605$/);
  // Storage refuses the flag from here on, as a tab dying there would.
  await page.evaluate(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (name, value) {
      if (name === 'aptiquiz:ClickReward') throw new DOMException('cut short', 'QuotaExceededError');
      return setItem.call(this, name, value);
    };
  });
  await action(page, 'RewardAdsClick');
  await watchVideoToTheEnd(page);
  await page.waitForFunction(() => document.querySelector('[data-field="starText"]')?.textContent !== '1000');
  const paid = Number(await field(page, 'starText').textContent());
  assert.equal(paid, 1000 + Number(offered.slice(1, -1)), 'it pays what it said');

  await page.reload();
  await waitForScreen(page, 'Main');
  assert.equal(await field(page, 'starText').textContent(), String(paid));
  await page.waitForTimeout(300);
  assert.equal(await field(page, 'EarnButton').isVisible(), false, 'the bonus is not offered again');
  assert.equal(await stored(page, 'ClickReward'), '1');
  await expectStored(page, 'points', String(paid));
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('a large value read every frame is fetched from storage once, not every frame', async () => {
  const large = 'x'.repeat(1 << 20);
  const page = await openGame(browser, server.url, { store: { ClickReward: large } });
  await page.waitForTimeout(300);
  const counts = await page.evaluate(async () => {
    const shell = window.aptiquizShell;
    const counted = { storeGet: 0, getItem: 0, frames: 0 };
    const storeGet = shell.storeGet;
    shell.storeGet = (key) => { counted.storeGet++; return storeGet(key); };
    const getItem = Storage.prototype.getItem;
    Storage.prototype.getItem = function (name) { counted.getItem++; return getItem.call(this, name); };
    await new Promise((resolve) => {
      const started = performance.now();
      const tick = (now) => {
        counted.frames++;
        if (now - started < 1000) requestAnimationFrame(tick);
        else resolve();
      };
      requestAnimationFrame(tick);
    });
    shell.storeGet = storeGet;
    Storage.prototype.getItem = getItem;
    return counted;
  });
  assert.ok(counts.frames >= 10, `frames ran (${counts.frames})`);
  assert.equal(counts.storeGet, 0, 'the game reads its cache');
  assert.equal(counts.getItem, 0, 'the shell reads its cache');
  assert.equal(await field(page, 'EarnButton').isVisible(), true, 'a value that is no number reads as 0');
  await page.context().close();
});

// Coins are saved as a change (a journal in localStorage) and then applied
// in the counters' database; a page closed in between leaves the journal,
// which the next page applies, once however often it is found.
test('coins whose change had not reached the database when the page closed are kept, and counted once', async () => {
  const context = await phoneContext(browser);
  await seedStore(context, { points: 1000 });
  const page = await openGame(browser, server.url, { context });
  await field(page, 'EarnButton').waitFor({ state: 'visible' });
  // In this page the counters' database never answers.
  await page.evaluate(() => {
    const open = indexedDB.open.bind(indexedDB);
    indexedDB.open = (name, ...rest) => (name === 'aptiquiz-store' ? {} : open(name, ...rest));
  });
  await action(page, 'RewardAdsClick');
  await watchVideoToTheEnd(page);
  await page.waitForFunction(() => localStorage.getItem('aptiquiz:points') !== '1000');
  const paid = await stored(page, 'points');
  const journals = () => page.evaluate(() => Object.keys(localStorage).filter((name) => name.startsWith('aptiquiz-journal:'))
    .map((name) => [name, localStorage.getItem(name)]));
  const [journal] = await journals();
  assert.ok(journal, 'the change waits in a journal');

  for (let visit = 0; visit < 2; visit++) {
    await page.reload();
    await waitForScreen(page, 'Main');
    assert.equal(await field(page, 'starText').textContent(), paid);
    await page.waitForFunction(() => !Object.keys(localStorage).some((name) => name.startsWith('aptiquiz-journal:')),
      null, { timeout: 10000 });
    await page.waitForTimeout(300);
    assert.equal(await stored(page, 'points'), paid);
    // The same journal found again (another tab applying it too, say).
    await page.evaluate(([name, value]) => localStorage.setItem(name, value), journal);
  }
  assert.equal(await field(page, 'starText').textContent(), paid);
  assert.deepEqual(problems(page), []);
  await context.close();
});
