// Screenshot and share. Every answer submission keeps the share card's text
// (the game's own words for it) under the screenshot's path; nothing is
// drawn then, so a submission costs the main thread nothing. When the player
// shares, html-to-image (shipped in the bundle, loaded only then) draws the
// card to PNG, kept as the screenshot file in the app's persistent storage
// (Cache API), and the file goes out through the Web Share API or as a
// download.

const FILES_CACHE = 'aptiquiz-files';
const CARD_SUFFIX = '.card.txt';
const LIBRARY_URL = './vendor/html-to-image.js';
let library = null;
let kept = null;  // { path, text } of the latest submission
let keeping = Promise.resolve();

function loadLibrary() {
  library ??= new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = LIBRARY_URL;
    script.onload = () => resolve(window.htmlToImage);
    script.onerror = () => {
      library = null;
      reject(new Error('screenshot library not available'));
    };
    document.head.appendChild(script);
  });
  return library;
}

async function filesCache() {
  return 'caches' in window ? caches.open(FILES_CACHE) : null;
}

// Keeps the card's text (lines joined by "\n"; none gives an empty card) for
// the next share, in memory and, for a later visit, beside the screenshot.
export function captureScreenshot(path, app, cardText) {
  kept = { path, text: typeof cardText === 'string' ? cardText : '' };
  const text = kept.text;
  keeping = keeping.then(async () => {
    try {
      const cache = await filesCache();
      await cache?.put(new Request(path + CARD_SUFFIX), new Response(text, { headers: { 'Content-Type': 'text/plain' } }));
    } catch (error) {
      console.log('Share card not kept: ' + error);
    }
  });
}

async function keptCardText(path) {
  await keeping;
  if (kept && kept.path === path) return kept.text;
  try {
    const stored = await (await filesCache())?.match(path + CARD_SUFFIX);
    return stored ? stored.text() : null;
  } catch {
    return null;
  }
}

// Draws the card, keeps it as the screenshot file and hands it back.
async function drawScreenshot(path, type) {
  const text = await keptCardText(path);
  if (text === null) return null;
  try {
    const htmlToImage = await loadLibrary();
    const card = document.getElementById('share-card');
    card.textContent = text;
    const blob = await htmlToImage.toBlob(card, {
      cacheBust: false,
      pixelRatio: 1,
      skipFonts: true,
      style: { position: 'static', left: 'auto', top: 'auto' },  // the card waits off screen
    });
    if (!blob) return null;
    const cache = await filesCache();
    await cache?.put(new Request(path), new Response(blob, { headers: { 'Content-Type': 'image/png' } }));
    document.dispatchEvent(new CustomEvent('aptiquiz:screenshot', { detail: path }));
    return new File([blob], 'screenshot.png', { type });
  } catch (error) {
    console.log('Screenshot failed: ' + error);
    return null;
  }
}

function download(file) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(file);
  link.download = 'aptiquiz-score.png';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

export async function share(details, toast) {
  const path = details.file.replace(/^file:\/\//, '');
  const file = await drawScreenshot(path, details.type);
  const data = { title: details.title, text: details.text };
  if (file) data.files = [file];
  if (navigator.share && (!file || !navigator.canShare || navigator.canShare(data))) {
    try {
      await navigator.share(data);
      return;
    } catch (error) {
      if (error && error.name === 'AbortError') return;
    }
  }
  if (file) {
    download(file);
    toast('Screenshot saved', 2);
  } else {
    toast('Answer a question first to share your score', 2);
  }
}
