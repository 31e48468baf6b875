// The settings store: each key in localStorage as `aptiquiz:<key>`, read
// through a cache.
//
// Writes made while the game handles one event or draws one frame are saved
// together: first as one record (PENDING, a single localStorage write, so
// all of them or none), then key by key, and the record is removed once
// every key holds its value. A load finding the record applies it again, so
// a tab closed between two keys never keeps coins without the flag that
// paid them. A save that fails (storage full or unavailable) keeps the
// writes in memory, tells the player once, and is tried again with every
// later write: once there is room, everything is saved.


const PREFIX = 'aptiquiz:';
const PENDING = 'aptiquiz-pending';
const CANNOT_SAVE = 'Progress cannot be saved: storage is full or unavailable';

let cache = null;  // key -> value, everything stored (loaded on first use)
const unsaved = new Map();  // key -> value written but not yet saved
let flushQueued = false;
let saving = true;
let toldPlayer = false;
let version = 0;  // changes when another tab changes the store
let knownEmpty = false;

function load() {
  if (cache) return;
  cache = new Map();
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      if (name.startsWith(PREFIX)) cache.set(name.slice(PREFIX.length), localStorage.getItem(name));
    }
    const pending = localStorage.getItem(PENDING);
    if (pending !== null) replay(pending);
  } catch (error) {
    cannotSave(error);
  }
}

// A save cut short last time: its writes count, and are saved again.
function replay(record) {
  let entries = [];
  try {
    entries = JSON.parse(record);
  } catch { /* not ours to read: ignored */ }
  if (!Array.isArray(entries)) entries = [];
  for (const entry of entries) {
    if (!Array.isArray(entry) || typeof entry[0] !== 'string' || typeof entry[1] !== 'string') continue;
    cache.set(entry[0], entry[1]);
    unsaved.set(entry[0], entry[1]);
  }
  if (unsaved.size === 0) localStorage.removeItem(PENDING);
  else queueFlush();
}

function cannotSave(error) {
  if (saving) console.log('Settings storage unavailable, keeping progress in memory: ' + error);
  saving = false;
  if (toldPlayer) return;
  toldPlayer = true;
  // After the message the game is showing now (often the one about the
  // very coins that could not be saved), not over it.
  const showing = document.getElementById('toast');
  setTimeout(() => import('./toast.js').then((message) => message.toast(CANNOT_SAVE, 4))
    .catch((failure) => console.log('Toast not loaded: ' + failure)), showing && !showing.hidden ? 3000 : 0);
}

function flush() {
  flushQueued = false;
  if (unsaved.size === 0) return;
  try {
    localStorage.setItem(PENDING, JSON.stringify([...unsaved]));
    for (const [key, value] of unsaved) localStorage.setItem(PREFIX + key, value);
    localStorage.removeItem(PENDING);
  } catch (error) {
    cannotSave(error);
    return;
  }
  unsaved.clear();
  if (!saving) console.log('Settings storage: saving again');
  saving = true;
}

function queueFlush() {
  if (flushQueued) return;
  flushQueued = true;
  queueMicrotask(flush);
}

export function storeGet(key) {
  load();
  return cache.has(key) ? cache.get(key) : null;
}

export function storeSet(key, value) {
  load();
  knownEmpty = false;
  cache.set(key, value);
  unsaved.set(key, value);
  queueFlush();
}

export function storeClear() {
  load();
  cache.clear();
  unsaved.clear();
  // A maintenance screen clears every frame: once is enough until a write.
  if (knownEmpty) return;
  try {
    const doomed = [PENDING];
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      if (name.startsWith(PREFIX)) doomed.push(name);
    }
    doomed.forEach((name) => localStorage.removeItem(name));
    knownEmpty = true;
  } catch (error) {
    cannotSave(error);
  }
}

// The game caches what it reads and asks this first: a change made in
// another tab of the game tells it to read again.
export function storeVersion() {
  return version;
}

window.addEventListener('storage', (event) => {
  if (!cache || event.storageArea !== localStorage) return;
  if (event.key === null) {
    cache = null;  // cleared elsewhere: read everything again
    for (const [key, value] of unsaved) storeSet(key, value);
  } else if (event.key.startsWith(PREFIX)) {
    const key = event.key.slice(PREFIX.length);
    if (unsaved.has(key)) return;
    if (event.newValue === null) cache.delete(key);
    else cache.set(key, event.newValue);
  } else {
    return;
  }
  knownEmpty = false;
  version++;
});

// Leaving the page is a last chance to save what is held back.
window.addEventListener('pagehide', flush);
