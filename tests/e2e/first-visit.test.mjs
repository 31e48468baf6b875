// The first visit stays small: the files a fresh page fetches before its
// main menu answers, counted as served (gzip siblings where the bundle has
// them), are at most 100 KB. Bytes, not time: nothing here depends on speed.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, statSync } from 'node:fs';
import path from 'node:path';
import { launch, phoneContext, screen, startServer, webRoot } from './harness.mjs';

const FIRST_VISIT_LIMIT = 100 * 1024;

let server;
let browser;
before(async () => {
  server = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

function servedBytes(file) {
  const gz = file + '.gz';
  return statSync(existsSync(gz) ? gz : file).size;
}

test('a first visit fetches at most 100 KB, and every versioned file is named by its contents', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const fetched = new Set();
  page.on('requestfinished', (request) => {
    const url = new URL(request.url());
    if (url.origin === new URL(server.url).origin) fetched.add(url.pathname === '/' ? '/index.html' : url.pathname);
  });
  await page.goto(server.url + '?ads=off&seed=1');
  await page.waitForSelector('html[data-ready="true"]');
  await screen(page).waitFor();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.close();

  const files = [...fetched].map((name) => path.join(webRoot, decodeURIComponent(name)));
  const total = files.reduce((sum, file) => sum + servedBytes(file), 0);
  const report = files.map((file) => `${path.relative(webRoot, file)} ${servedBytes(file)}`).join(', ');
  assert.ok(files.some((file) => file.endsWith('.wasm')), report);
  assert.ok(total <= FIRST_VISIT_LIMIT, `first visit ${total} bytes > ${FIRST_VISIT_LIMIT}: ${report}`);
  assert.ok(!files.some((file) => file.includes('html-to-image')), 'the screenshot library waits for a share');
  for (const file of files.filter((name) => /\.(wasm|js|css)$/.test(name) && !name.endsWith('/sw.js'))) {
    assert.match(path.basename(file), /\.[0-9a-f]{8,}\.(wasm|js|css)$/, 'versioned by contents');
  }
});
