// Screenshot and share. Every answer submission captures the live screen to
// PNG (html-to-image, shipped in the bundle and loaded when first needed)
// and keeps it as one file in the app's persistent storage (Cache API).
// Share sends that file through the Web Share API, or downloads it.

const FILES_CACHE = 'aptiquiz-files';
let library = null;
let captureChain = Promise.resolve();

function loadLibrary() {
  library ??= new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = './vendor/html-to-image.js';
    script.onload = () => resolve(window.htmlToImage);
    script.onerror = () => {
      library = null;
      reject(new Error('screenshot library not available'));
    };
    document.head.appendChild(script);
  });
  return library;
}

function nextIdle() {
  return new Promise((resolve) => {
    if ('requestIdleCallback' in window) requestIdleCallback(resolve, { timeout: 1000 });
    else setTimeout(resolve, 50);
  });
}

// The live screen's state as the share card's text: the question, the
// answer given and its verdict, the stage so far, score and stars.
function cardText(screen) {
  const text = (name) => screen?.querySelector(`[data-field="${name}"]`)?.textContent ?? '';
  const question = ['textIf', 'textquestion', 'textThen'].map(text).filter(Boolean).join('\n');
  const verdict = [text('_input') && `Answer ${text('_input')}`, text('TrueOrFalse')].filter(Boolean).join(' · ');
  const icons = [...(screen?.querySelectorAll('[data-field="stageIcons"]') ?? [])].reverse();
  const stage = icons.map((icon) => ({ green: '✓', red: '✗' })[icon.dataset.tint] ?? '○').join(' ');
  const score = `Score ${text('ScoreText') || '0'} · ★ ${text('CoinText') || '0'}`;
  return ['aptiquiz', question, verdict, stage, score].filter(Boolean).join('\n\n');
}

// The picture is taken in idle time once the frame that settled the answer
// is drawn, from a small card rather than the whole page, so that no
// submission keeps the main thread busy.
export function captureScreenshot(path, app) {
  captureChain = captureChain.then(async () => {
    try {
      const htmlToImage = await loadLibrary();
      await nextIdle();
      const card = document.getElementById('share-card');
      card.textContent = cardText(app.firstElementChild);
      const blob = await htmlToImage.toBlob(card, {
        cacheBust: false,
        pixelRatio: 1,
        skipFonts: true,
        style: { position: 'static', left: 'auto', top: 'auto' },  // the card waits off screen
      });
      if (!blob || !('caches' in window)) return;
      const cache = await caches.open(FILES_CACHE);
      await cache.put(new Request(path), new Response(blob, { headers: { 'Content-Type': 'image/png' } }));
      document.dispatchEvent(new CustomEvent('aptiquiz:screenshot', { detail: path }));
    } catch (error) {
      console.log('Screenshot failed: ' + error);
    }
  });
}

async function storedScreenshot(path, type) {
  await captureChain;
  try {
    if (!('caches' in window)) return null;
    const cached = await (await caches.open(FILES_CACHE)).match(path);
    if (!cached) return null;
    return new File([await cached.blob()], 'screenshot.png', { type });
  } catch (error) {
    console.log('Screenshot not found: ' + error);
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
  const file = await storedScreenshot(path, details.type);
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

export function openStorePage(url) {
  window.open(url, '_blank', 'noopener');
}
