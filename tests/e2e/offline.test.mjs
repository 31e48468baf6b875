// Installable and offline: after one visit the game starts with no network.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, screen, startGame, stopGame } from './harness.mjs';

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

test('the game loads offline after one visit', async () => {
  const page = await openGame(browser, server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  await page.context().setOffline(true);
  server.stop();
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await screen(page).waitFor();
  assert.equal(await screen(page).getAttribute('data-screen'), 'Main');
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
  await page.context().close();
});
