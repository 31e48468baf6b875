// Plays to every screen and panel and saves a phone-sized picture of each
// into build/screenshots (light, and dark with --dark), to be looked at.
// Usage: node tests/e2e/screenshots.mjs [--dark]

import { mkdirSync } from 'node:fs';
import path from 'node:path';
import {
  action, field, key, launch, nextAnswer, openGame, phoneContext, playAnswers, playStage, repo, startServer, typeAnswer,
  waitForScreen,
} from './harness.mjs';

const scheme = process.argv.includes('--dark') ? 'dark' : 'light';
const out = path.join(repo, 'build/screenshots');
mkdirSync(out, { recursive: true });

const server = await startServer();
const browser = await launch();
const shoot = async (page, name) => {
  await page.waitForTimeout(350);  // let the screen's entrance settle
  await page.screenshot({ path: path.join(out, `${scheme}-${name}.png`) });
};
const open = async (query, store) => openGame(browser, server.url, {
  query, store, context: await phoneContext(browser, { colorScheme: scheme, deviceScaleFactor: 1 }),
});

const failures = [];
async function section(name, run) {
  try {
    await run();
  } catch (error) {
    failures.push(name);
    console.log(`${name}: ${error.message.split('\n')[0]}`);
  }
}

try {
  await section('main menu', async () => {
  const page = await open('?ads=off');
  await page.waitForTimeout(600);
  await shoot(page, 'main');
  await action(page, 'OnGiftClick');
  await page.waitForTimeout(700);
  await shoot(page, 'main-gift');
  await page.waitForTimeout(3500);
  await shoot(page, 'main-after-gift');
  await action(page, 'InventoryChange');
  await waitForScreen(page, 'Inventory');
  await shoot(page, 'inventory');
  await page.context().close();
  });

  await section('quiz panels', async () => {
  const page = await open('?screen=Pattern', { min: 1, max: 22, points: 200 });
  let { answer, line } = await nextAnswer(page, 0);
  await shoot(page, 'quiz-pattern');
  await action(page, 'CLT');
  for (const value of ['1', '2', 'X']) await key(page, value);
  await shoot(page, 'quiz-calculator');
  await typeAnswer(page, answer);
  await action(page, 'CheckSubmit');
  await page.waitForTimeout(300);
  await shoot(page, 'quiz-correct');
  await action(page, 'SolvedAnswer');
  await shoot(page, 'quiz-solution');
  await action(page, 'SolvedAnswerBack');
  await action(page, 'OnStartPlay');
  ({ answer, line } = await nextAnswer(page, line + 1));
  await action(page, 'showMultipleChoise');
  await page.waitForTimeout(300);
  await shoot(page, 'quiz-choices');
  await action(page, 'HideHnts');
  await action(page, 'showRough');
  const pad = await field(page, 'ReadWrite').boundingBox();
  await page.mouse.move(pad.x + 60, pad.y + 80);
  await page.mouse.down();
  for (let i = 1; i <= 20; i++) await page.mouse.move(pad.x + 60 + i * 10, pad.y + 80 + Math.sin(i / 3) * 30);
  await page.mouse.up();
  await shoot(page, 'quiz-rough');
  await action(page, 'HideRough');
  await typeAnswer(page, answer + 1);
  await action(page, 'CheckSubmit');
  await page.waitForTimeout(2500);
  await shoot(page, 'quiz-offer');
  await action(page, 'OnShowAds');
  await page.locator('#ad-overlay').waitFor({ state: 'visible' });
  await page.waitForTimeout(1500);
  await shoot(page, 'ad-rewarded');
  await page.locator('#ad-overlay .ad__close').click();
  await action(page, 'CancleAdsShow');
  await page.waitForTimeout(300);
  await shoot(page, 'quiz-wrong');
  await page.context().close();
  });

  await section('word problem', async () => {
  const page = await open('?screen=Pattern', { min: 22, max: 36 });
  await nextAnswer(page, 0);
  await shoot(page, 'quiz-word-problem');
  await page.context().close();
  });

  await section('celebration', async () => {
  const page = await open('?screen=Pattern&ads=off', { min: 1, max: 22 });
  await playStage(page);
  await waitForScreen(page, 'GameOver');
  await page.waitForTimeout(600);
  await shoot(page, 'result-counting');
  await field(page, 'Congratulation').waitFor({ state: 'visible', timeout: 10000 });
  await page.waitForTimeout(1500);
  await shoot(page, 'result-celebration');
  await page.context().close();
  });

  await section('game over', async () => {
  const page = await open('?screen=GameOver&ads=off', { Score: 40 });
  await field(page, 'Gameover').waitFor({ state: 'visible', timeout: 10000 });
  await shoot(page, 'result-game-over');
  await page.context().close();
  });
  await section('progress and review, empty', async () => {
  const page = await open('?ads=off');
  await action(page, 'OpenProgress');
  await waitForScreen(page, 'Progress');
  await shoot(page, 'progress-empty');
  await action(page, 'BacktoMainMenu');
  await action(page, 'OpenReview');
  await waitForScreen(page, 'Review');
  await shoot(page, 'review-empty');
  await page.context().close();
  });

  await section('progress and review', async () => {
  const page = await open('?screen=Pattern&ads=off', { min: 1, max: 22 });
  await playAnswers(page, [true, false, true, true, true, true, true, true, true, false]);
  await waitForScreen(page, 'GameOver');
  await page.keyboard.press('Escape');
  await waitForScreen(page, 'Main');
  await action(page, 'OpenProgress');
  await waitForScreen(page, 'Progress');
  await page.locator('[data-field="stageChart"] rect').first().waitFor();
  await page.waitForTimeout(2500);  // the back key's toast has gone
  await shoot(page, 'progress');
  await page.locator('[data-field="stageTable"]').scrollIntoViewIfNeeded();
  await shoot(page, 'progress-chart');
  await action(page, 'BacktoMainMenu');
  await action(page, 'OpenReview');
  await waitForScreen(page, 'Review');
  await field(page, 'reviewList').locator('li').first().waitFor();
  await shoot(page, 'review');
  await page.context().close();
  });
  console.log(`Screenshots in ${out}${failures.length ? `; not reached: ${failures.join(', ')}` : ''}`);
} finally {
  await browser.close();
  server.stop();
}
