// The game counts days as the player lives them, in the player's own zone,
// across a change of clocks: a stage played at 23:30 on the evening before
// New York's clocks go forward still falls on that evening's day, so four
// days in a row make a streak of four.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { action, field, openGame, phoneContext, startGame, stopGame, waitForScreen, writeRecords } from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// A whole stage (ten answers a few seconds apart) from `start`.
const stage = (number, start) => Array.from({ length: 10 }, (_, i) => ({
  id: (number - 1) * 10 + i + 1, time: Date.parse(start) + i * 5000, category: 'Age', generator: 22,
  draws: [4, 1, 20, 9], question: 'A question', answer: '30', given: '30', verdict: 'right', seconds: 5,
  hintUsed: false, solutionUsed: false, stage: number, points: 10,
}));

test('a stage on the evening before the clocks go forward keeps its day in the streak', async () => {
  const context = await phoneContext(browser, { timezoneId: 'America/New_York' });
  await context.clock.setFixedTime(new Date('2026-03-10T16:00:00Z'));  // noon, Tuesday 10 March
  const page = await openGame(browser, server.url, { query: '?ads=off', context });
  await writeRecords(page, [
    ...stage(1, '2026-03-08T04:30:00Z'),  // 23:30 EST, Saturday 7 March
    ...stage(2, '2026-03-08T16:00:00Z'),  // noon EDT, Sunday 8 March (the clocks went forward at 2:00)
    ...stage(3, '2026-03-09T16:00:00Z'),
    ...stage(4, '2026-03-10T13:00:00Z'),
  ]);
  await page.reload();
  await page.waitForSelector('html[data-history="in"]', { state: 'attached' });
  await action(page, 'OpenProgress');
  await waitForScreen(page, 'Progress');
  assert.equal(await field(page, 'streakText').textContent(), 'Day streak: 4');
  await context.close();
});
