// The page's contract with the game: every screen template carries the
// fields its controllers require, its controls name actions the screen
// answers to, the keypad has every key; and the server stays in its root.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, screen, startGame, stopGame } from './harness.mjs';

const SCREENS = ['Main', 'Inventory', 'Pattern', 'GameOver', 'Progress', 'Review'];
const KEYPAD = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+', '-', 'X', '/', '=', 'x', 'AC', 'submit', 'next', 'RGH'];

let server;
let browser;
before(async () => ({ server, browser } = await startGame()));
after(() => stopGame({ server, browser }));

test('every template carries every field its screen requires, of a fitting kind', async () => {
  const page = await openGame(browser, server.url);
  const report = await page.evaluate((names) => {
    const game = window.aptiquizGame();
    return names.map((name) => {
      const root = window.aptiquizShell.createScreen(name);
      const required = JSON.parse(game.requiredFields(name));
      const problems = [];
      if (!root || root.dataset.screen !== name) problems.push('root lacks data-screen');
      for (const { name: field, kind, count } of required) {
        const nodes = root ? [...root.querySelectorAll(`[data-field="${CSS.escape(field)}"]`)] : [];
        if (nodes.length < count) problems.push(`${field}: ${nodes.length} of ${count}`);
        if (kind === 'toggle' && !nodes.every((n) => n.matches('input[type="checkbox"]'))) problems.push(`${field}: not a switch`);
        if (kind === 'strokes' && !nodes.every((n) => n.hasAttribute('data-pad'))) problems.push(`${field}: not a pad`);
        if (kind === 'button' && !nodes.every((n) => n.matches('button'))) problems.push(`${field}: not a button`);
      }
      return { name, required: required.length, problems };
    });
  }, SCREENS);
  for (const { name, required, problems } of report) {
    assert.ok(required > 0, `${name}: the game lists no required fields`);
    assert.deepEqual(problems, [], name);
  }
});

test('every control of a screen names an action that screen answers to', async () => {
  for (const name of SCREENS) {
    const page = await openGame(browser, server.url, { query: `?screen=${name}&ads=off` });
    assert.equal(await screen(page).getAttribute('data-screen'), name);
    const { registered, used } = await page.evaluate(() => ({
      registered: JSON.parse(window.aptiquizGame().actionNames()),
      used: [...document.querySelectorAll('#app [data-action]')].map((n) => n.dataset.action),
    }));
    const unknown = [...new Set(used)].filter((action) => !registered.includes(action));
    assert.deepEqual(unknown, [], `${name}: controls with unknown actions`);
    assert.ok(!page.logLines.some((line) => /lacks|not available|Unknown/.test(line)), page.logLines.join('\n'));
    await page.context().close();
  }
});

test('the keypad offers every key value', async () => {
  const page = await openGame(browser, server.url);
  const keys = await page.evaluate(() =>
    [...window.aptiquizShell.createScreen('Pattern').querySelectorAll('[data-key]')]
      .map((n) => n.dataset.key));
  for (const value of KEYPAD) assert.ok(keys.includes(value), `key ${value}`);
});

test('the server refuses paths that leave its root and serves wasm with its type', async () => {
  for (const request of ['../etc/passwd', '%2e%2e/%2e%2e/etc/passwd', '..%2f..%2fetc%2fpasswd', 'shell/..%2f..%2f..%2fetc%2fpasswd']) {
    const response = await fetch(server.url + request);
    assert.equal(response.status, 404, request);
  }
  const page = await (await fetch(server.url)).text();
  const wasmName = /href="(aptiquiz\.[0-9a-f]{8,}\.wasm)"/.exec(page)?.[1];
  assert.ok(wasmName, 'the page names its versioned module');
  const wasm = await fetch(server.url + wasmName);
  assert.equal(wasm.status, 200);
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
});
