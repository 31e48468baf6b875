// The page side of aptiquiz: loads the game (WebAssembly), turns the page's
// events into game actions, and gives the game the browser services it asks
// for through window.aptiquizShell. Generated text only ever goes into the
// page as textContent.

import createAptiquiz from './aptiquiz.js';

const params = new URLSearchParams(location.search);
const STORAGE_PREFIX = 'aptiquiz:';
const FILES_CACHE = 'aptiquiz-files';
const MAX_FRAME_SECONDS = 0.25;

let game = null;
const app = document.getElementById('app');

// ---- settings store: localStorage, or memory where that is unavailable ----
const memoryStore = new Map();
let useMemory = false;
function storageFailed(error) {
  if (!useMemory) {
    useMemory = true;
    console.log('Settings storage unavailable, keeping progress in memory: ' + error);
  }
}
function storeGet(key) {
  if (!useMemory) {
    try {
      return localStorage.getItem(STORAGE_PREFIX + key);
    } catch (error) {
      storageFailed(error);
    }
  }
  return memoryStore.has(key) ? memoryStore.get(key) : null;
}
function storeSet(key, value) {
  memoryStore.set(key, value);
  if (useMemory) return;
  try {
    localStorage.setItem(STORAGE_PREFIX + key, value);
  } catch (error) {
    // Full or refused: copy what we have so nothing read later goes missing.
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const name = localStorage.key(i);
        if (name.startsWith(STORAGE_PREFIX) && !memoryStore.has(name.slice(STORAGE_PREFIX.length))) {
          memoryStore.set(name.slice(STORAGE_PREFIX.length), localStorage.getItem(name));
        }
      }
    } catch (ignored) { /* storage gone entirely */ }
    storageFailed(error);
  }
}
function storeClear() {
  memoryStore.clear();
  if (useMemory) return;
  try {
    const doomed = [];
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      if (name.startsWith(STORAGE_PREFIX)) doomed.push(name);
    }
    doomed.forEach((name) => localStorage.removeItem(name));
  } catch (error) {
    storageFailed(error);
  }
}

// ---- screens ----
function createScreen(name) {
  const template = document.querySelector(`template[data-screen="${CSS.escape(name)}"]`);
  if (!template) {
    const missing = document.createElement('section');
    missing.dataset.screen = name;
    return missing;
  }
  return template.content.firstElementChild.cloneNode(true);
}
function showScreen(root) {
  app.replaceChildren(root);
  const heading = root.querySelector('[data-autofocus]');
  if (heading) heading.focus({ preventScroll: true });
  document.dispatchEvent(new CustomEvent('aptiquiz:screen', { detail: root.dataset.screen }));
}

// ---- toasts ----
let toastTimer = 0;
function toast(text, seconds) {
  const node = document.getElementById('toast');
  node.textContent = text;
  node.hidden = false;
  node.classList.remove('toast--out');
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => {
    node.classList.add('toast--out');
    setTimeout(() => { node.hidden = true; }, 250);
  }, Math.max(0.5, seconds) * 1000);
}

// ---- sound: synthesised with WebAudio ----
let audio = null;
let tickTimer = 0;
function audioContext() {
  if (!audio) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio = new Context();
  }
  if (audio.state === 'suspended') audio.resume();
  return audio;
}
function tone(frequency, duration, volume, type = 'sine', delay = 0) {
  const context = audioContext();
  if (!context) return;
  const start = context.currentTime + delay;
  const oscillator = context.createOscillator();
  const gain = context.createGain();
  oscillator.type = type;
  oscillator.frequency.setValueAtTime(frequency, start);
  gain.gain.setValueAtTime(0.0001, start);
  gain.gain.exponentialRampToValueAtTime(Math.max(0.0002, 0.25 * volume), start + 0.01);
  gain.gain.exponentialRampToValueAtTime(0.0001, start + duration);
  oscillator.connect(gain).connect(context.destination);
  oscillator.start(start);
  oscillator.stop(start + duration + 0.02);
}
const sounds = {
  buttonclick: (volume) => tone(880, 0.06, volume, 'triangle'),
  tick: (volume) => tone(1400, 0.03, volume * 0.6, 'square'),
  gift: (volume) => [523, 659, 784, 1046].forEach((f, i) => tone(f, 0.18, volume, 'triangle', i * 0.09)),
};
function playSound(name, volume) {
  (sounds[name] || sounds.buttonclick)(volume);
}
function loopSound(name, on) {
  clearInterval(tickTimer);
  tickTimer = 0;
  if (on) tickTimer = setInterval(() => playSound(name, 1), 500);
}
function vibrate() {
  if (navigator.vibrate) navigator.vibrate(40);
}

// ---- ads: the built-in house provider (?ads=house | off | fail) ----
const adsMode = params.get('ads') || 'house';
function adReady() {
  return adsMode !== 'off';
}
function showAd(placement, id) {
  if (adsMode === 'fail') {
    setTimeout(() => game.adFinished(id, 'failed'), 0);
    return;
  }
  const overlay = document.getElementById('ad-overlay');
  const seconds = placement === 'rewardedVideo' ? 5 : 3;
  const bar = overlay.querySelector('.ad__progress');
  const count = overlay.querySelector('.ad__count');
  const close = overlay.querySelector('.ad__close');
  overlay.querySelector('.ad__kind').textContent =
    placement === 'rewardedVideo' ? 'Watch to the end for your reward' : 'A word from aptiquiz';
  overlay.hidden = false;
  const started = performance.now();
  let finished = false;
  const timer = setInterval(() => {
    const elapsed = (performance.now() - started) / 1000;
    const left = Math.max(0, Math.ceil(seconds - elapsed));
    count.textContent = left > 0 ? String(left) : '';
    bar.style.setProperty('--fill', String(Math.min(1, elapsed / seconds)));
    if (elapsed >= seconds && !finished) {
      finished = true;
      close.textContent = 'Close';
      close.setAttribute('aria-label', 'Close');
    }
  }, 100);
  close.textContent = placement === 'rewardedVideo' ? 'Skip' : 'Close';
  close.onclick = () => {
    clearInterval(timer);
    overlay.hidden = true;
    close.onclick = null;
    game.adFinished(id, finished ? 'finished' : 'skipped');
  };
  close.focus();
}

// ---- screenshot and share ----
let htmlToImage = null;
async function loadHtmlToImage() {
  if (!htmlToImage) {
    await new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = './vendor/html-to-image.js';
      script.onload = resolve;
      script.onerror = reject;
      document.head.appendChild(script);
    });
    htmlToImage = window.htmlToImage;
  }
  return htmlToImage;
}
let captureChain = Promise.resolve();
function captureScreenshot(path) {
  // One capture at a time, the newest last, so the kept file is the latest.
  captureChain = captureChain.then(async () => {
    try {
      const library = await loadHtmlToImage();
      const blob = await library.toBlob(app, { cacheBust: false, pixelRatio: 1 });
      if (!blob || !('caches' in window)) return;
      const cache = await caches.open(FILES_CACHE);
      await cache.put(new Request(path), new Response(blob, { headers: { 'Content-Type': 'image/png' } }));
      document.dispatchEvent(new CustomEvent('aptiquiz:screenshot', { detail: path }));
    } catch (error) {
      console.log('Screenshot failed: ' + error);
    }
  });
}
async function share(details) {
  await captureChain;
  const path = details.file.replace(/^file:\/\//, '');
  let blob = null;
  try {
    const cached = 'caches' in window ? await (await caches.open(FILES_CACHE)).match(path) : null;
    if (cached) blob = await cached.blob();
  } catch (error) {
    console.log('Screenshot not found: ' + error);
  }
  const file = blob ? new File([blob], 'screenshot.png', { type: details.type }) : null;
  const data = { title: details.title, text: details.text };
  if (file) data.files = [file];
  try {
    if (navigator.share && (!file || (navigator.canShare && navigator.canShare(data)))) {
      await navigator.share(data);
      return;
    }
  } catch (error) {
    if (error && error.name === 'AbortError') return;
  }
  if (file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = 'aptiquiz-score.png';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 5000);
  }
  toast(details.text, 3);
}
function openStorePage(url) {
  window.open(url, '_blank', 'noopener');
}

// ---- celebration particles ----
function spawnParticles(node) {
  if (matchMedia('(prefers-reduced-motion: reduce)').matches) return;
  const host = node.isConnected ? node : app;
  for (let i = 0; i < 24; i++) {
    const piece = document.createElement('span');
    piece.className = 'particle';
    piece.style.setProperty('--dx', `${Math.round((Math.random() - 0.5) * 320)}px`);
    piece.style.setProperty('--dy', `${Math.round(-120 - Math.random() * 220)}px`);
    piece.style.setProperty('--hue', String(Math.round(Math.random() * 360)));
    piece.style.setProperty('--delay', `${Math.round(Math.random() * 200)}ms`);
    host.appendChild(piece);
    setTimeout(() => piece.remove(), 1800);
  }
}

function quit() {
  const overlay = document.getElementById('quit-overlay');
  overlay.hidden = false;
  window.close();
}

window.aptiquizShell = {
  storeGet, storeSet, storeClear, createScreen, showScreen, toast, playSound, loopSound, vibrate,
  adReady, showAd, captureScreenshot, share, openStorePage, spawnParticles, quit,
};

// ---- input: controls by delegation, keyboard, back gesture, rough pad ----
function onClick(event) {
  if (!game) return;
  const control = event.target.closest('[data-action], [data-key]');
  if (!control || !app.contains(control) || control.disabled) return;
  if (control.dataset.key !== undefined) {
    game.pressKey(control.dataset.key);
  } else {
    game.invoke(control.dataset.action, control.dataset.arg ?? null);
  }
}
function onChange(event) {
  const input = event.target;
  if (game && input.matches('input[type="checkbox"][data-field]')) {
    game.toggleChanged(input.dataset.field, input.checked);
  }
}
const keyboardKeys = { '*': 'X', x: 'X', '/': '/', '+': '+', '-': '-', '=': '=', Backspace: 'x' };
function visibleControl(selector) {
  return [...app.querySelectorAll(selector)].find((node) => node.offsetParent !== null && !node.disabled);
}
function onKeyDown(event) {
  if (!game || event.ctrlKey || event.metaKey || event.altKey) return;
  if (!document.getElementById('ad-overlay').hidden) return;
  if (event.key === 'Escape') {
    game.back();
    event.preventDefault();
    return;
  }
  const keypadShown = visibleControl('[data-key="0"]');
  if (event.key === 'Enter') {
    const submit = visibleControl('[data-enter]');
    if (submit && !(event.target instanceof HTMLButtonElement)) {
      submit.click();
      event.preventDefault();
    }
    return;
  }
  const key = /^[0-9]$/.test(event.key) ? event.key : keyboardKeys[event.key];
  if (key && keypadShown) {
    game.pressKey(key);
    event.preventDefault();
  }
}
function installBackGesture() {
  history.replaceState({ aptiquiz: 'base' }, '');
  history.pushState({ aptiquiz: 'top' }, '');
  addEventListener('popstate', () => {
    if (game) game.back();
    history.pushState({ aptiquiz: 'top' }, '');
  });
}
function onPointer(event) {
  const pad = event.target.closest('canvas[data-pad]');
  if (!pad || !game) return;
  const box = pad.getBoundingClientRect();
  const x = (event.clientX - box.left) / box.width;
  const y = 1 - (event.clientY - box.top) / box.height;
  const phase = event.type === 'pointerdown' ? 0 : event.type === 'pointermove' ? 1 : 2;
  if (phase === 0) pad.setPointerCapture(event.pointerId);
  if (phase === 1 && event.buttons === 0) return;
  game.pointer(phase, x, y);
  event.preventDefault();
}

// ---- the frame loop ----
let lastFrame = 0;
function frame(now) {
  const seconds = lastFrame ? Math.min(MAX_FRAME_SECONDS, (now - lastFrame) / 1000) : 0;
  lastFrame = now;
  game.frame(seconds);
  document.dispatchEvent(new Event('aptiquiz:frame'));
  requestAnimationFrame(frame);
}

function seed() {
  const given = Number.parseInt(params.get('seed') ?? '', 10);
  if (Number.isFinite(given) && given >= 0) return given >>> 0;
  const value = new Uint32Array(1);
  crypto.getRandomValues(value);
  return value[0];
}

async function main() {
  game = await createAptiquiz();
  document.addEventListener('click', onClick);
  document.addEventListener('change', onChange);
  document.addEventListener('keydown', onKeyDown);
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) {
    document.addEventListener(type, onPointer, { passive: false });
  }
  installBackGesture();
  document.documentElement.dataset.ready = 'true';
  game.start(params.get('screen') || document.body.dataset.startScreen || 'Main', seed());
  requestAnimationFrame(frame);
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('./sw.js').catch((error) => console.log('Offline cache unavailable: ' + error));
  }
}

main().catch((error) => {
  console.error(error);
  const failure = document.getElementById('load-error');
  if (failure) failure.hidden = false;
});
