// The first visit stays small: the files a fresh page fetches until its
// first screen shows, counted as the browser received them (the encoded
// bodies: Brotli or gzip, as the server and the browser agreed), are at most
// 100 KB. Counted as a browser makes the visit, with the service worker on:
// the worker (whose offline cache fetches every file) starts only after the
// first screen, and a worker request before it fails the count. Bytes, not
// time: nothing here depends on speed.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, statSync } from 'node:fs';
import path from 'node:path';
import { phoneContext, screen, startGame, stopGame, webRoot } from './harness.mjs';

const FIRST_VISIT_LIMIT = 100 * 1024;

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

// The worker script is fetched by the browser outside the page's timeline:
// counted as its smallest sibling, as the server sends it to a browser that
// takes Brotli.
function servedBytes(file) {
  const sibling = [file + '.br', file + '.gz', file].find((name) => existsSync(name));
  return statSync(sibling).size;
}

test('a first visit fetches at most 100 KB, and every versioned file is named by its contents', async (t) => {
  const context = await phoneContext(browser);
  // The worker's requests, and the first screen's arrival, in the order made.
  const events = [];
  context.on('request', (request) => { if (request.serviceWorker()) events.push(request.url()); });
  await context.exposeFunction('__firstScreenShown', () => events.push('first screen'));
  await context.addInitScript(() => {
    document.addEventListener('aptiquiz:screen', () => {
      if (window.__firstScreenAt === undefined) window.__firstScreenShown();
      window.__firstScreenAt ??= performance.now();
    });
    const container = navigator.serviceWorker;
    if (container) {
      const register = container.register.bind(container);
      container.register = (...args) => {
        window.__workerRegisteredAt ??= performance.now();
        return register(...args);
      };
    }
  });
  const page = await context.newPage();
  await page.goto(server.url + '?ads=off&seed=1');
  await page.waitForSelector('html[data-ready="true"]');
  await screen(page).waitFor();
  // The page, and what it asked for until its first screen showed.
  const received = await page.evaluate(() => [
    [location.pathname, performance.getEntriesByType('navigation')[0].encodedBodySize],
    ...performance.getEntriesByType('resource')
      .filter((entry) => entry.startTime <= window.__firstScreenAt && new URL(entry.name).origin === location.origin)
      .map((entry) => [new URL(entry.name).pathname, entry.encodedBodySize])]);
  const names = received.map(([name]) => name);
  // The offline cache is still made on a first visit, only after the first
  // screen (what it caches is for later visits, fetched in the background).
  await page.waitForFunction(() => window.__workerRegisteredAt !== undefined);
  const workerFirst = await page.evaluate(() => window.__workerRegisteredAt <= window.__firstScreenAt);
  await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((found) => Boolean(found?.active)));
  await context.close();
  const workerBefore = events.slice(0, events.indexOf('first screen'));
  assert.deepEqual(workerBefore, [], 'the worker fetched nothing before the first screen');
  assert.equal(workerFirst, false, 'the worker starts after the first screen');

  const bytes = new Map(received.map(([name, size]) =>
    [path.join(webRoot, decodeURIComponent(name === '/' ? '/index.html' : name)), size]));
  if (workerFirst) bytes.set(path.join(webRoot, 'sw.js'), servedBytes(path.join(webRoot, 'sw.js')));
  const files = [...bytes.keys()];
  const total = [...bytes.values()].reduce((sum, size) => sum + size, 0);
  const report = files.map((file) => `${path.relative(webRoot, file)} ${bytes.get(file)}`).join(', ');
  t.diagnostic(`first visit ${total} bytes: ${report}`);
  assert.ok(files.some((file) => file.endsWith('.wasm')), report);
  assert.ok(files.some((file) => file.endsWith('.css')), report);
  assert.ok(total <= FIRST_VISIT_LIMIT, `first visit ${total} bytes > ${FIRST_VISIT_LIMIT}: ${report}`);
  const gzipped = files.reduce((sum, file) => sum + statSync(existsSync(file + '.gz') ? file + '.gz' : file).size, 0);
  t.diagnostic(`first visit as gzip ${gzipped} bytes`);
  assert.ok(gzipped <= FIRST_VISIT_LIMIT, `first visit as gzip ${gzipped} bytes > ${FIRST_VISIT_LIMIT}: ${report}`);
  assert.ok(!files.some((file) => file.includes('html-to-image')), 'the screenshot library waits for a share');
  for (const file of files.filter((name) => /\.(wasm|js|css)$/.test(name) && !name.endsWith('/sw.js'))) {
    assert.match(path.basename(file), /\.[0-9a-f]{8,}\.(wasm|js|css)$/, 'versioned by contents');
  }
});

// The loading mark waits a moment before it shows (a quick start never draws
// it), so on a slow line it must still come, and go once the game is in.
test('a slow first visit shows the loading mark until the menu is in', async () => {
  const context = await phoneContext(browser, { serviceWorkers: 'block' });
  const page = await context.newPage();
  let releaseGame;
  const gameHeld = new Promise((resolve) => { releaseGame = resolve; });
  await page.route('**/*.wasm', async (route) => {
    await gameHeld;
    await route.continue();
  });
  await page.goto(server.url + '?ads=off&seed=1', { waitUntil: 'domcontentloaded' });
  const mark = page.locator('#app .boot');
  await mark.waitFor({ state: 'visible' });
  assert.equal(await mark.getAttribute('aria-label'), 'Loading');
  releaseGame();
  await screen(page).waitFor();
  assert.equal(await screen(page).getAttribute('data-screen'), 'Main');
  assert.equal(await mark.count(), 0, 'the loading mark stays after the menu came');
  await context.close();
});

// The generators come after the first screen: a tap on Play made before
// they are in is kept, and plays once they come.
test('a tap made before the generators are in waits for them, then plays', async () => {
  const context = await phoneContext(browser, { serviceWorkers: 'block' });
  const page = await context.newPage();
  let releaseGenerators;
  const held = new Promise((resolve) => { releaseGenerators = resolve; });
  await page.route('**/aptiquiz-generators.*.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(server.url + '?ads=off&seed=1&log');
  await page.waitForSelector('html[data-ready="true"]');
  await screen(page).waitFor();
  await screen(page).locator('[data-action="SceneChange"]').click();
  await page.waitForTimeout(300);
  assert.equal(await screen(page).getAttribute('data-screen'), 'Main', 'no stage without its questions');
  releaseGenerators();
  await page.locator('#app > [data-screen="Pattern"]').waitFor();
  await page.locator('#app [data-field="questionCard"]').waitFor();
  await context.close();
});

// The first screen is the first paint as it is (a fade from opacity 0 would
// leave the browser no first contentful paint); a later screen fades in, from
// a frame that is never blank.
test('the first screen shows without a fade, and a later one fades in from no blank frame', async () => {
  const context = await phoneContext(browser, { serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(server.url + '?ads=off&seed=1');
  await page.waitForSelector('html[data-ready="true"]');
  await screen(page).waitFor();
  const first = await screen(page).evaluate((root) => ({
    animations: root.getAnimations().length, opacity: getComputedStyle(root).opacity,
  }));
  assert.deepEqual(first, { animations: 0, opacity: '1' });
  // The paint entries are recorded a moment after the frame: wait for them.
  await page.waitForFunction(() => performance.getEntriesByType('paint')
    .some((entry) => entry.name === 'first-contentful-paint'), null, { timeout: 5000 }).catch(() => {});
  const paints = await page.evaluate(() => performance.getEntriesByType('paint').map((entry) => entry.name));
  assert.ok(paints.includes('first-contentful-paint'), paints.join());

  await screen(page).locator('[data-action="InventoryChange"]').first().click();
  await page.locator('#app > [data-screen="Inventory"]').waitFor();
  const later = await screen(page).evaluate((root) => root.getAnimations()
    .map((animation) => Number(animation.effect.getKeyframes()[0].opacity ?? 1)));
  assert.equal(later.length, 1, 'one entrance');
  assert.ok(later[0] >= 0.5, `the entrance starts at opacity ${later[0]}`);
  await context.close();
});
