// The answer history in the browser's database (IndexedDB): every settled
// question is stored with what made it, a reload plays on from what is
// stored, the newest 20,000 are kept, the game starts before the history is
// read and a screen that needs it waits, a record numbered past the key
// generator's end stops no write, and a database that cannot be used (none,
// refused, of a newer version, full) costs the history, not the game.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  action, field, nextAnswer, openGame, phoneContext, playAnswers, problems, screen, startGame, stopGame, storedHistory,
  waitForScreen, writeRecords,
} from './harness.mjs';

const QUIZ = { query: '?screen=Pattern&ads=off', store: { min: 1, max: 22 } };
const historyLines = (page) => page.logLines.filter((line) => /^History/.test(line));

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));



// One question answered and stored, and the next one asked, so that its
// logged answer is not taken for one of the page after a reload.
async function playOneAndAskTheNext(page) {
  await playAnswers(page, [true]);
  await storedHistory(page, 1);
  await nextAnswer(page, (await nextAnswer(page, 0)).line + 1);
}

test('a stage stores each answer with its question and draws, and a reload plays on from them', async () => {
  const started = Date.now();
  const page = await openGame(browser, server.url, QUIZ);
  const plan = [true, false, true, true, false, true, true, true, true, true];
  const played = await playAnswers(page, plan);
  await waitForScreen(page, 'GameOver');
  assert.deepEqual(played.map((question) => question.verdict === 'Correct'), plan);

  const records = await storedHistory(page, 10);
  assert.equal(records.length, 10);
  records.forEach((record, i) => {
    const { answer } = played[i];
    assert.equal(record.id, i + 1, 'numbered by the store in order');
    assert.equal(record.verdict, plan[i] ? 'right' : 'wrong');
    assert.equal(record.answer, String(answer));
    assert.equal(record.given, String(plan[i] ? answer : answer + 1));
    assert.equal(record.category, 'Pattern');
    assert.ok(record.generator >= 1 && record.generator < 22, `generator ${record.generator}`);
    assert.ok(record.draws.length > 0 && record.draws.every(Number.isInteger), `draws ${record.draws}`);
    assert.ok(record.question.length > 0);
    assert.ok(record.seconds >= 0 && record.seconds < 120, `seconds ${record.seconds}`);
    assert.ok(record.time >= started - 1000 && record.time <= Date.now() + 1000, 'stored as Unix milliseconds');
    assert.equal(record.stage, 1);
    assert.equal(record.hintUsed, false);
    assert.equal(record.solutionUsed, false);
    assert.ok(Number.isInteger(record.points), 'what it added to the stage score');
  });

  // The game reads the stored records before it starts: the next question
  // belongs to the next stage and takes the next number.
  const mark = page.logLines.length;
  await page.goto(server.url + QUIZ.query + '&seed=1&log');
  await page.waitForSelector('html[data-ready="true"]');
  await waitForScreen(page, 'Pattern');
  await playAnswers(page, [true], mark);
  const after = await storedHistory(page, 11);
  assert.equal(after.length, 11);
  assert.deepEqual(after.slice(0, 10), records, 'a reload changes nothing stored');
  assert.equal(after[10].id, 11);
  assert.equal(after[10].stage, 2);
  assert.deepEqual(historyLines(page), []);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('at 20,000 records the oldest goes for each new one, and the next stage is numbered after the newest stored one', async () => {
  const page = await openGame(browser, server.url, QUIZ);
  await playOneAndAskTheNext(page);
  // Fills the store to its capacity with records of earlier stages.
  await writeRecords(page, Array.from({ length: 20000 }, (_, i) => ({
    id: i + 1, time: 1700000000000 + (i + 1) * 1000, category: 'Age', generator: 22, draws: [4, 1, 20, 9],
    question: `Question ${i + 1}\nsecond line`, answer: '30', given: '31', verdict: 'wrong', seconds: 12.5,
    hintUsed: false, solutionUsed: false, stage: Math.ceil((i + 1) / 10),
  })), { clear: true });
  const mark = page.logLines.length;
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await waitForScreen(page, 'Pattern');
  const played = await playAnswers(page, [false, true], mark);
  assert.deepEqual(played.map((question) => question.verdict === 'Correct'), [false, true]);
  let records = [];
  for (let tries = 0; tries < 100 && records.at(-1)?.id !== 20002; tries++) {
    records = await storedHistory(page);
    await page.waitForTimeout(50);
  }
  assert.equal(records.length, 20000);
  assert.equal(records[0].id, 3, 'the two oldest are gone');
  assert.deepEqual(records.slice(-2).map((record) => [record.id, record.stage, record.verdict]),
    [[20001, 2001, 'wrong'], [20002, 2001, 'right']]);
  assert.deepEqual(historyLines(page), []);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

// Holds back what the game reads of its history until the test lets it go
// (window.releaseHistory()); other readers (the test's) are not held.
function holdHistoryReads() {
  window.historyHeld = new Promise((resolve) => { window.releaseHistory = resolve; });
  const getAll = IDBObjectStore.prototype.getAll;
  IDBObjectStore.prototype.getAll = function (...args) {
    const reading = getAll.apply(this, args);
    if (this.name !== 'history' || !window.historyHeld) return reading;
    let handler = null;
    Object.defineProperty(reading, 'onsuccess', { get: () => handler, set: (given) => { handler = given; } });
    reading.addEventListener('success', (event) => window.historyHeld.then(() => handler?.call(reading, event)));
    return reading;
  };
}

const ageRecords = (count) => Array.from({ length: count }, (_, i) => ({
  id: i + 1, time: 1700000000000 + (i + 1) * 1000, category: 'Age', generator: 22, draws: [4, 1, 20, 9],
  question: `Question ${i + 1}`, answer: '30', given: i % 2 ? '30' : '31', verdict: i % 2 ? 'right' : 'wrong',
  seconds: 12.5, hintUsed: false, solutionUsed: false, stage: Math.ceil((i + 1) / 10), points: i % 2 ? 10 : 0,
}));

// The answered count of a category in the Progress table.
const answeredIn = (page, category) => page.evaluate((name) => {
  const row = [...document.querySelectorAll('#app [data-field="progressTable"] tr')]
    .find((tr) => tr.cells[0]?.textContent === name);
  return row?.cells[1].textContent;
}, category);

test('the menu comes before the history, and Progress waits for it with a short message', async () => {
  const page = await openGame(browser, server.url, { query: '?ads=off' });
  await writeRecords(page, ageRecords(1000), { clear: true });
  await page.addInitScript(holdHistoryReads);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await waitForScreen(page, 'Main');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.history), undefined, 'the history is still held');
  await action(page, 'OpenProgress');
  await waitForScreen(page, 'Progress');
  const note = screen(page).locator('.history-wait');
  await note.waitFor();
  assert.equal(await note.textContent(), 'Loading your history');
  assert.equal(await note.getAttribute('role'), 'status');
  assert.equal(await field(page, 'progressTable').isVisible(), false, 'no figures from part of the history');

  await page.evaluate(() => window.releaseHistory());
  await page.waitForSelector('html[data-history="in"]');
  await note.waitFor({ state: 'detached' });
  await waitForScreen(page, 'Progress');
  assert.equal(await answeredIn(page, 'Ages'), '1000');
  assert.equal(await field(page, 'progressEmpty').isVisible(), false);
  assert.deepEqual(historyLines(page), []);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('a record numbered past the key generator\'s end stops no later write, and the player is told once', async () => {
  const page = await openGame(browser, server.url, QUIZ);
  await playOneAndAskTheNext(page);
  const [first] = await storedHistory(page, 1);
  // What another program (or a damaged copy) left: a record the generator
  // cannot number after.
  await writeRecords(page, [{ ...first, id: 2 ** 53, question: 'from elsewhere' }]);
  const mark = page.logLines.length;
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await waitForScreen(page, 'Pattern');
  await page.evaluate(() => {
    window.toldDamaged = 0;
    const node = document.getElementById('toast');
    new MutationObserver(() => { if (/damaged history record/.test(node.textContent)) window.toldDamaged++; })
      .observe(node, { childList: true, characterData: true, subtree: true });
  });
  await playAnswers(page, [true, false, true], mark);
  const records = await storedHistory(page, 5);
  assert.equal(records.length, 5, 'every answer is stored');
  assert.deepEqual(records.map((record) => record.id), [1, 2, 3, 4, 2 ** 53]);
  assert.deepEqual(records.slice(1, 4).map((record) => record.verdict), ['right', 'wrong', 'right']);
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => window.toldDamaged), 1, 'the player is told once');
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

test('stored records that cannot be read are left out, with one log line, and the rest count', async () => {
  const page = await openGame(browser, server.url, QUIZ);
  await playOneAndAskTheNext(page);
  const record = {
    time: 1700000000000, category: 'Age', generator: 22, draws: [4, 1, 20], question: 'Q', answer: '30',
    given: '31', verdict: 'wrong', seconds: 3, hintUsed: false, solutionUsed: false, stage: 5, points: 0,
  };
  await writeRecords(page, [
    record,
    { ...record, stage: 9, verdict: 'maybe' },
    { ...record, stage: 9, draws: 'not a list' },
    { ...record, stage: 9, draws: [1.5] },
  ]);
  const mark = page.logLines.length;
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await waitForScreen(page, 'Pattern');
  await playAnswers(page, [true], mark);
  const records = await storedHistory(page, 6);
  assert.equal(records.at(-1).stage, 6, 'the newest readable record was of stage 5');
  assert.deepEqual(page.logLines.slice(mark).filter((line) => /^History/.test(line)),
    ['History records that could not be read: 3']);
  assert.deepEqual(problems(page), []);
  await page.context().close();
});

// Each way of losing the database, set up before the game loads.
const UNUSABLE = [
  {
    name: 'no IndexedDB in this browser',
    script: () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }),
  },
  {
    name: 'opening refused',
    script: () => {
      IDBFactory.prototype.open = () => { throw new DOMException('The user denied permission', 'SecurityError'); };
    },
  },
  {
    name: 'every write refused (storage full)',
    script: () => {
      IDBObjectStore.prototype.add = () => { throw new DOMException('The quota has been exceeded', 'QuotaExceededError'); };
    },
    writes: true,
  },
  {
    name: 'every write aborted after it started',
    script: () => {
      const add = IDBObjectStore.prototype.add;
      IDBObjectStore.prototype.add = function (...args) {
        const request = add.apply(this, args);
        this.transaction.abort();
        return request;
      };
    },
    writes: true,
  },
];

for (const { name, script, writes } of UNUSABLE) {
  test(`${name}: the game plays on and the log says so once`, async () => {
    const context = await phoneContext(browser);
    await context.addInitScript(script);
    const page = await openGame(browser, server.url, { ...QUIZ, context });
    const played = await playAnswers(page, [true, false, true]);
    assert.deepEqual(played.map((question) => question.verdict === 'Correct'), [true, false, true]);
    await field(page, 'textquestion').waitFor();
    await page.waitForTimeout(300);  // the writes are tried in the background
    const lines = historyLines(page);
    assert.equal(lines.length, 1, lines.join('\n'));
    assert.match(lines[0], writes ? /^History not saved: / : /^History unavailable, answers are kept for this visit only: /);
    assert.deepEqual(problems(page), []);
    await context.close();
  });
}

// The first version held the history alone: its records are read as they
// were, and the attempts' store is added beside them.
test('a database of the first version keeps its records and gains the attempts', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(server.url + 'manifest.webmanifest');
  await page.evaluate((records) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('aptiquiz', 1);
    opening.onupgradeneeded = () => {
      const store = opening.result.createObjectStore('history', { keyPath: 'id', autoIncrement: true });
      for (const record of records) store.put(record);
    };
    opening.onsuccess = () => { opening.result.close(); resolve(); };
    opening.onerror = () => reject(opening.error);
  }), ageRecords(12));
  const game = await openGame(browser, server.url, { query: '?ads=off', context });
  await game.waitForSelector('html[data-history="in"]');
  await action(game, 'OpenProgress');
  await waitForScreen(game, 'Progress');
  await game.waitForFunction(() => document.querySelector('#app [data-field="progressTable"] tbody tr'));
  assert.equal(await answeredIn(game, 'Ages'), '12');
  const database = await game.evaluate(() => new Promise((resolve) => {
    const opening = indexedDB.open('aptiquiz');
    opening.onsuccess = () => {
      const db = opening.result;
      resolve({ version: db.version, stores: [...db.objectStoreNames] });
      db.close();
    };
  }));
  assert.deepEqual(database, { version: 2, stores: ['attempts', 'history'] });
  assert.deepEqual((await storedHistory(game, 12)).map((record) => record.id), ageRecords(12).map((record) => record.id));
  assert.deepEqual(historyLines(game), []);
  assert.deepEqual(problems(game), []);
  await context.close();
});

test('a database of a newer version is left as it is, and the game plays without it', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  // A page of the game's origin that is not the game, to set the database up.
  await page.goto(server.url + 'manifest.webmanifest');
  const newer = () => new Promise((resolve, reject) => {
    const opening = indexedDB.open('aptiquiz', 3);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore('history', { keyPath: 'id' }).put({ id: 7, kept: 'from a newer game' });
    };
    opening.onsuccess = () => {
      const db = opening.result;
      const reading = db.transaction('history').objectStore('history').getAll();
      reading.onsuccess = () => { db.close(); resolve({ version: db.version, records: reading.result }); };
    };
    opening.onerror = () => reject(opening.error);
  });
  const before = await page.evaluate(newer);
  const game = await openGame(browser, server.url, { ...QUIZ, context });
  await playAnswers(game, [true, false]);
  await game.waitForTimeout(300);
  const lines = historyLines(game);
  assert.equal(lines.length, 1, lines.join('\n'));
  assert.match(lines[0], /^History unavailable, answers are kept for this visit only: VersionError/);
  assert.deepEqual(await game.evaluate(newer), before);
  assert.deepEqual(before, { version: 3, records: [{ id: 7, kept: 'from a newer game' }] });
  assert.deepEqual(problems(game), []);
  await context.close();
});
