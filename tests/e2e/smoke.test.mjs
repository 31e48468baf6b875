import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openGame, screen, startServer } from './harness.mjs';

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

test('a fresh visit opens the main menu', async () => {
  const page = await openGame(browser, server.url);
  await screen(page).waitFor();
  assert.equal(await screen(page).getAttribute('data-screen'), 'Main');
});

test('the server refuses paths that leave its root', async () => {
  for (const request of ['../etc/passwd', '%2e%2e/%2e%2e/etc/passwd', '..%2f..%2fetc%2fpasswd']) {
    const response = await fetch(server.url + request);
    assert.equal(response.status, 404, request);
  }
  const wasm = await fetch(server.url + 'aptiquiz.wasm');
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
});
