// The game under the server's Content-Security-Policy in Chromium: booting
// the wasm module, the service worker and manifest, a whole stage, the
// category list (inline custom properties) and a share card. Any blocked
// load or script is reported by the page as a violation and fails the check.
// Usage: node csp_check.mjs APTIQUIZ (exit 77, skipped, without a web build
// or browser driver).
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
if (!existsSync(path.join(repo, 'build/web/index.html')) ||
    !existsSync(path.join(repo, 'tests/e2e/node_modules/playwright-core'))) {
  console.log('skipped: no web build or no browser driver (scripts/test-web.sh makes both)');
  process.exit(77);
}
if (process.argv[2]) process.env.APTIQUIZ_BIN = path.resolve(process.argv[2]);
const harness = await import('../e2e/harness.mjs');

const server = await harness.startServer();
const browser = await harness.launch();
let failed = false;
try {
  const context = await harness.phoneContext(browser, { bypassCSP: false });
  await context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.log(`CSP violation: ${event.violatedDirective} blocked ${event.blockedURI || 'inline'}`);
    });
  });
  const page = await harness.openGame(browser, server.url, { context });
  const policy = (await page.request.get(server.url)).headers()['content-security-policy'];
  if (!policy) throw new Error('no Content-Security-Policy on the page');

  const worker = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => 'ready'),
    new Promise((resolve) => setTimeout(() => resolve('not ready'), 10000)),
  ]));
  if (worker !== 'ready') throw new Error('service worker ' + worker);

  await harness.action(page, 'InventoryChange');
  await harness.waitForScreen(page, 'Inventory');
  const hue = await page.evaluate(() => getComputedStyle(
    document.querySelector('#app [data-arg="Pattern"]')).getPropertyValue('--hue').trim());
  if (hue !== '172') throw new Error(`inline --hue not applied (got "${hue}")`);
  await harness.action(page, 'BacktoMainMenu');
  await harness.waitForScreen(page, 'Main');

  await harness.action(page, 'SceneChange');
  await harness.playStage(page);
  await harness.waitForScreen(page, 'GameOver');
  await harness.action(page, 'ShareNative');
  await page.waitForTimeout(1500);

  const violations = page.logLines.filter((line) =>
    /CSP violation|Content Security Policy|Refused to/.test(line));
  const problems = harness.problems(page);
  for (const line of [...violations, ...problems]) console.log('FAIL: ' + line);
  failed = violations.length + problems.length > 0;
} catch (error) {
  console.log('FAIL: ' + (error.stack || error));
  failed = true;
} finally {
  await browser.close();
  server.stop();
}
console.log(failed ? 'the game breaks under the policy' : 'the game runs under the policy');
process.exit(failed ? 1 : 0);
