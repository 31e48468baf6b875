// The printed paper: `aptiquiz paper --format html` printed to PDF by
// Chromium (A4, as the page's print CSS asks) and turned into PNG pages by
// pdftoppm, kept in build/print to be looked at. The questions come first,
// section by section with their charts, and the answer key starts on a page
// of its own.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { launch, repo } from './harness.mjs';

const aptiquiz = process.env.APTIQUIZ_BIN || path.join(repo, 'build/asan/cli/aptiquiz');
const out = path.join(repo, 'build/print');
const NAME = 'aptitude-mock-123';
const DPI = 50;

let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

// The text of each page of a PDF, in reading order.
function pageTexts(pdf) {
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
  return Array.from({ length: pages }, (_, i) =>
    execFileSync('pdftotext', ['-f', String(i + 1), '-l', String(i + 1), pdf, '-'], { encoding: 'utf8' }));
}

// A PNG's width and height from its header, or null when it is no PNG.
function pngSize(file) {
  const bytes = readFileSync(file);
  if (bytes.subarray(1, 4).toString('latin1') !== 'PNG') return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('a printed paper has its questions first and its answer key on pages of its own, as PNG pages', async () => {
  const html = execFileSync(aptiquiz, ['paper', '--blueprint', 'aptitude-mock', '--seed', '123', '--format', 'html'],
    { encoding: 'utf8' });
  mkdirSync(out, { recursive: true });
  for (const file of readdirSync(out)) if (file.startsWith(NAME)) rmSync(path.join(out, file));
  const page = await browser.newPage();
  await page.setContent(html, { waitUntil: 'load' });
  const pdf = path.join(out, `${NAME}.pdf`);
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
  await page.close();

  const texts = pageTexts(pdf);
  const key = texts.findIndex((text) => /^Answer key$/m.test(text));
  assert.ok(key > 0, `an answer key after the questions: ${texts.length} pages`);
  assert.equal(texts[key].trim().split('\n')[0], 'Answer key', 'the key starts its page');
  const questions = texts.slice(0, key).join('\n');
  for (const heading of ['Arithmetic (12 questions', 'Motion (10 questions', 'Reasoning (10 questions',
    'Data interpretation (10 questions']) {
    assert.ok(questions.includes(heading), `${heading} before the key`);
  }
  assert.match(questions, /^42\.\s/m, 'the last question before the key');
  assert.match(questions, /Month\s+mm/, 'a data interpretation question is printed with its chart');
  assert.doesNotMatch(questions, /Answer key/);
  assert.match(texts.slice(key).join('\n'), /^Data interpretation$/m, 'the key has every section');

  execFileSync('pdftoppm', ['-png', '-r', String(DPI), pdf, path.join(out, NAME)]);
  const pictures = readdirSync(out).filter((file) => file.startsWith(NAME) && file.endsWith('.png')).sort();
  assert.equal(pictures.length, texts.length, pictures.join(', '));
  // A4 (210 x 297 mm) at the resolution asked for.
  const a4 = [Math.round((210 / 25.4) * DPI), Math.round((297 / 25.4) * DPI)];
  for (const picture of pictures) {
    const size = pngSize(path.join(out, picture));
    assert.ok(size && Math.abs(size[0] - a4[0]) <= 1 && Math.abs(size[1] - a4[1]) <= 1, `${picture}: ${size}`);
  }
});
