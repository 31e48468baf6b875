// Renders the pictures the web manifest offers to an install sheet into
// web/static/icons: the maskable icons (from icon-maskable.svg, drawn inside
// the central safe circle on a full-bleed background) and two screenshots of
// the main menu, narrow (a phone) and wide (a desktop window), as JPEG. Run after
// scripts/build-web.sh when the menu's look changes; the pictures are checked in.
// Usage: node tests/e2e/install-pictures.mjs

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { launch, openGame, repo, startServer } from './harness.mjs';

const icons = path.join(repo, 'web/static/icons');
const server = await startServer();
const browser = await launch();

try {
  const svg = readFileSync(path.join(icons, 'icon-maskable.svg'), 'utf8');
  for (const size of [192, 512]) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    await page.setContent(`<style>body{margin:0}svg{display:block;width:${size}px;height:${size}px}</style>${svg}`);
    await page.screenshot({ path: path.join(icons, `icon-maskable-${size}.png`) });
    await page.close();
  }
  for (const [name, viewport] of [['narrow', { width: 390, height: 844 }], ['wide', { width: 1280, height: 800 }]]) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 1, reducedMotion: 'reduce' });
    const page = await openGame(browser, server.url, { query: '?ads=off', context, store: { points: 120 } });
    await page.waitForTimeout(500);
    // JPEG keeps the checked-in files small.
    await page.screenshot({ path: path.join(icons, `screenshot-${name}.jpg`), type: 'jpeg', quality: 80 });
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
