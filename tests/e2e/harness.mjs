// Shared set-up for the browser tests: serves the built bundle with
// `aptiquiz serve` on a free port and opens it in the system's Chromium.

import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import { existsSync } from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../..');
export const webRoot = process.env.APTIQUIZ_WEB_ROOT || path.join(repo, 'build/web');
const aptiquiz = process.env.APTIQUIZ_BIN || path.join(repo, 'build/asan/cli/aptiquiz');

export const PHONE = { width: 390, height: 844 };

function findChromium() {
  if (process.env.CHROMIUM && existsSync(process.env.CHROMIUM)) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('No Chromium found on PATH (set CHROMIUM to its path)');
}

async function freePort() {
  const server = net.createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  return port;
}

export async function startServer() {
  const port = await freePort();
  const child = spawn(aptiquiz, ['serve', '--port', String(port), '--root', webRoot], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  await new Promise((resolve, reject) => {
    child.stdout.on('data', (data) => { if (String(data).includes('served at')) resolve(); });
    child.on('exit', (code) => reject(new Error(`aptiquiz serve exited with ${code}`)));
  });
  return { url: `http://127.0.0.1:${port}/`, port, stop: () => child.kill() };
}

export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// A fresh phone-sized page; console lines are collected in page.logLines.
export async function openGame(browser, url, { query = '', context: given } = {}) {
  const context = given || await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true });
  const page = await context.newPage();
  page.logLines = [];
  page.on('console', (message) => page.logLines.push(message.text()));
  await page.goto(url + query);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// The live screen's root.
export function screen(page) {
  return page.locator('#app > [data-screen]');
}
