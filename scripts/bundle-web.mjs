// Writes the browser bundle: the page's scripts joined and minified into one
// module with the game's loader, the styles minified, and every file that a
// page names carrying a hash of its contents (name.<hash>.ext), so a server
// may let browsers keep it for good; index.html and the service worker name
// exactly these files.
// Usage: node scripts/bundle-web.mjs WASM_BUILD_DIR OUT_DIR

import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants as zlibConstants } from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const esbuild = createRequire(path.join(root, 'web/package.json'))('esbuild');
const [wasmDir, out] = process.argv.slice(2).map((dir) => path.resolve(dir));
const staticDir = path.join(root, 'web/static');

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 10);

// Writes bytes as name.<hash>.ext under out; returns the name.
function writeVersioned(relative, bytes) {
  const ext = path.extname(relative);
  const name = `${relative.slice(0, -ext.length)}.${hashOf(bytes)}${ext}`;
  mkdirSync(path.dirname(path.join(out, name)), { recursive: true });
  writeFileSync(path.join(out, name), bytes);
  return name;
}

// Replaces a quoted file name in code; the name must be there.
function renameIn(code, from, to) {
  const parts = code.split(from);
  if (parts.length < 2) throw new Error(`bundle: no reference to ${from}`);
  return parts.join(to);
}

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

// One more size pass to a fixed point: the linker's pass leaves about 1 KB.
// The module's memory starts zeroed and its first 1 KB is never used (data
// starts above it), which lets constant addresses fold into loads and
// stores: some 700 bytes gzipped.
// The fuller module (the mock papers' screens too) the same way: the shell
// loads it only when a paper is asked for.
const optimisedModule = (name) => {
  const optimised = path.join(wasmDir, `${name}.opt.wasm`);
  execFileSync('wasm-opt', [path.join(wasmDir, `${name}.wasm`), '-Oz', '--converge',
    '--low-memory-unused', '--zero-filled-memory', '-o', optimised]);
  return writeVersioned(`${name}.wasm`, readFileSync(optimised));
};
const wasm = optimisedModule('aptiquiz');
const fullWasm = optimisedModule('aptiquiz-full');
// The generators, which both game modules run through the page (the shell
// fetches them after the first screen).
const generatorsWasm = optimisedModule('aptiquiz-generators');
const library = writeVersioned('vendor/html-to-image.js',
  readFileSync(path.join(root, 'web/node_modules/html-to-image/dist/html-to-image.js')));

// The styles, minified: the page's own, and those of the screens that come
// later (shell.js loads them after the first screen).
const minifiedCss = async (name) => (await esbuild.transform(readFileSync(path.join(staticDir, name), 'utf8'),
  { loader: 'css', minify: true, target: 'chrome90' })).code;
const style = writeVersioned('style.css', await minifiedCss('style.css'));
const laterStyle = writeVersioned('progress-review.css', await minifiedCss('progress-review.css'));

// The screens only the fuller module shows go in a file of their own, which
// the shell fetches with that module: they are no part of a first visit.
// So do the screens after the main menu: the shell fetches them with the
// generators, right after the first screen. Each goes in as inert text (see
// screenTemplate in shell.js): the parser passes over text in one scan,
// where it builds a template's markup into elements.
const FULL_MODULE_SCREENS = ['Mock', 'Exam', 'MockReport'];
const FIRST_SCREEN = 'Main';
const fullScreensMarkup = [];
const laterScreensMarkup = [];
const inertScreen = (name, markup) => {
  if (/<\/script/i.test(markup)) throw new Error(`bundle: the ${name} screen's markup closes a script`);
  return `<script type="text/html" data-screen="${name}">${markup.replace(/<!--[\s\S]*?-->/g, '')
    .replace(/^[ \t]+/gm, '').replace(/\n{2,}/g, '\n').replace(/ type="button"/g, '')}</script>`;
};
const sourcePage = readFileSync(path.join(staticDir, 'index.html'), 'utf8').replace(
  /<template data-screen="([^"]+)">([\s\S]*?)<\/template>\n?/g, (whole, name, markup) => {
    if (name === FIRST_SCREEN) return whole;
    (FULL_MODULE_SCREENS.includes(name) ? fullScreensMarkup : laterScreensMarkup).push(inertScreen(name, markup));
    return '';
  });
const fullScreens = writeVersioned('full-screens.html', fullScreensMarkup.join('\n'));
const laterScreens = writeVersioned('later-screens.html', laterScreensMarkup.join('\n'));

// shell.js and its modules, with the game's loader in place of ./aptiquiz.js;
// what shell.js imports on demand becomes a file of its own. The names of
// the module and the library go in before the minifier hashes the code.
const loader = path.join(wasmDir, 'aptiquiz.js');
const fullLoader = path.join(wasmDir, 'aptiquiz-full.js');
const namesInCode = [
  { file: loader, from: '"aptiquiz.wasm"', to: JSON.stringify(wasm) },
  { file: fullLoader, from: '"aptiquiz-full.wasm"', to: JSON.stringify(fullWasm) },
  { file: path.join(staticDir, 'shell/share.js'), from: './vendor/html-to-image.js', to: './' + library },
  { file: path.join(staticDir, 'shell.js'), from: './progress-review.css', to: './' + laterStyle },
  { file: path.join(staticDir, 'shell.js'), from: './full-screens.html', to: './' + fullScreens },
  { file: path.join(staticDir, 'shell.js'), from: './later-screens.html', to: './' + laterScreens },
  { file: path.join(staticDir, 'shell/generators.js'), from: './aptiquiz-generators.wasm', to: './' + generatorsWasm },
];
const shellBuild = await esbuild.build({
  entryPoints: [path.join(staticDir, 'shell.js')],
  bundle: true,
  splitting: true,
  format: 'esm',
  minify: true,
  target: 'es2020',
  write: false,
  outdir: out,
  entryNames: '[name]-[hash]',
  chunkNames: '[name]-[hash]',
  legalComments: 'none',
  plugins: [{
    name: 'game-files',
    setup(build) {
      build.onResolve({ filter: /^\.\/aptiquiz\.js$/ }, () => ({ path: loader }));
      build.onResolve({ filter: /^\.\/aptiquiz-full\.js$/ }, () => ({ path: fullLoader }));
      build.onLoad({ filter: /\.js$/ }, ({ path: file }) => {
        let contents = readFileSync(file, 'utf8');
        for (const name of namesInCode.filter((entry) => entry.file === file)) contents = renameIn(contents, name.from, name.to);
        return { contents, loader: 'js' };
      });
    },
  }],
});
// The minifier's names (name-HASH.js, its hash over the code and what it
// imports) become name.<hex>.js, the form servers treat as versioned.
const scripts = shellBuild.outputFiles.map((output) => {
  const base = path.basename(output.path, '.js');
  const [, name, token] = /^(.*)-([A-Z0-9]+)$/.exec(base);
  return { output, from: base + '.js', to: `${name}.${hashOf(token)}.js` };
});
for (const script of scripts) {
  let code = script.output.text;
  for (const other of scripts) code = code.split(other.from).join(other.to);
  writeFileSync(path.join(out, script.to), code);
}
const shell = scripts.find((script) => script.from.startsWith('shell-')).to;
const lazyScripts = scripts.map((script) => script.to).filter((name) => name !== shell);


// The page names the versioned files; comments and indentation go (no
// element of the page keeps spaces: text shows with white-space: pre-line
// at most).
let page = sourcePage;
page = renameIn(page, 'href="style.css"', `href="${style}"`);
page = renameIn(page, 'href="aptiquiz.wasm"', `href="${wasm}"`);
page = renameIn(page, 'src="shell.js"', `src="${shell}"`);
page = page.replace(/<!--[\s\S]*?-->/g, '').replace(/^[ \t]+/gm, '').replace(/\n{2,}/g, '\n');
// The page has no form, so a button's type="button" (its kind within a form)
// says nothing here.
if (/<form[\s>]/i.test(page)) throw new Error('bundle: the page has a form; keep its buttons typed');
page = page.replace(/ type="button"/g, '');
writeFileSync(path.join(out, 'index.html'), page);

cpSync(path.join(staticDir, 'icons'), path.join(out, 'icons'), { recursive: true });
cpSync(path.join(staticDir, 'manifest.webmanifest'), path.join(out, 'manifest.webmanifest'));

// The service worker caches exactly this bundle; its cache name changes with it.
const icons = readdirSync(path.join(out, 'icons')).sort().map((name) => 'icons/' + name);
cpSync(path.join(root, 'data/blueprints'), path.join(out, 'blueprints'), { recursive: true });
const blueprints = readdirSync(path.join(out, 'blueprints')).sort().map((name) => 'blueprints/' + name);
const files = ['index.html', 'manifest.webmanifest', wasm, fullWasm, generatorsWasm, fullScreens, laterScreens, ...blueprints, shell, ...lazyScripts, style, laterStyle, library, ...icons];
const version = hashOf(files.map((file) => readFileSync(path.join(out, file))).reduce(
  (all, bytes) => Buffer.concat([all, bytes]), Buffer.alloc(0)));
let worker = readFileSync(path.join(staticDir, 'sw.js'), 'utf8');
worker = renameIn(worker, '__APTIQUIZ_VERSION__', version);
worker = renameIn(worker, '"__APTIQUIZ_FILES__",', files.map((file) => JSON.stringify('./' + file) + ',').join(''));
worker = (await esbuild.transform(worker, { loader: 'js', minify: true, target: 'es2020' })).code;
writeFileSync(path.join(out, 'sw.js'), worker);
// gzip siblings for `aptiquiz serve`, made by zopfli: plain gzip to any
// browser, some 5 % smaller than gzip -9.
const { gzipAsync } = createRequire(path.join(root, 'web/package.json'))('@gfx/zopfli');
const compressible = /\.(wasm|js|css|html|svg|webmanifest)$/;
const walk = (dir) => readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
  entry.isDirectory() ? walk(path.join(dir, entry.name)) : [path.join(dir, entry.name)]);
await Promise.all(walk(out).filter((file) => compressible.test(file)).map(async (file) =>
  writeFileSync(file + '.gz', await gzipAsync(readFileSync(file), { numiterations: 15 }))));
// Brotli siblings beside them, where they pay (the wasm some 12 % smaller
// than its gzip): Node's own zlib, at the highest quality.
for (const file of walk(out).filter((name) => compressible.test(name))) {
  const brotli = brotliCompressSync(readFileSync(file),
    { params: { [zlibConstants.BROTLI_PARAM_QUALITY]: 11 } });
  if (brotli.length < statSync(file + '.gz').size) writeFileSync(file + '.br', brotli);
}
console.log(`Web bundle in ${out} (version ${version})`);
