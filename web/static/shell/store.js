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
//
// Another tab of the game may change the same keys at the same time. A
// counter (coins) is therefore kept here as the changes this tab made to it
// (storeAdd), and a save adds them to the value stored at that moment, in
// one IndexedDB transaction (counters.js); the new value then goes into
// localStorage with the rest of the save. A total kept in memory would
// overwrite the other tab's coins. Changes made elsewhere arrive as `storage`
// events and bump the version, which tells the game to read again and redraw.

// The database of counters comes with the first change to one (a tap's
// work), not with the first screen.
let countersModule = null;
const loadCounters = () => {
  countersModule ??= import('./counters.js').catch((error) => {
    countersModule = null;
    throw error;
  });
  return countersModule;
};
const withCounters = (use) => loadCounters().then(use);

const PREFIX = 'aptiquiz:';
const PENDING = 'aptiquiz-pending';
const CATCH_UP_DELAY_MS = 3000;
const CANNOT_SAVE = 'Progress cannot be saved: storage is full or unavailable';

let cache = null;  // key -> value as stored, as this tab last read or heard it (loaded on first use)
// key -> what this tab changed and has not saved: { value } for a value
// written, { adds: [[delta, bounds]...] } for changes to a stored counter.
const unsaved = new Map();
const adding = new Map();  // key -> the adds being applied in the database now
const counted = new Map();  // key -> a counter's value from the database, for localStorage
const counters = new Set();  // keys the database holds
let databaseCounters = null;  // a promise: whether the database can be used
let flushQueued = false;
let saving = true;
let toldPlayer = false;
let version = 0;  // changes when another tab changes the store
let knownEmpty = false;
let replayed = false;

function load() {
  if (cache) return;
  cache = new Map();
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      if (name.startsWith(PREFIX)) cache.set(name.slice(PREFIX.length), localStorage.getItem(name));
    }
    // Only a fresh page replays: a reload after another tab cleared the
    // store would take that tab's save, in progress, for one cut short.
    const pending = replayed ? null : localStorage.getItem(PENDING);
    if (!replayed) setTimeout(catchUp, CATCH_UP_DELAY_MS);  // not in the start's way
    replayed = true;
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
    if (!unsaved.has(entry[0])) unsaved.set(entry[0], { value: entry[1] });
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

// A stored integer as the game reads it (outside its bounds or no integer:
// the default), changed by each of `adds` ([delta, bounds] pairs) in turn
// and kept within the bounds; as text.
function addTo(stored, adds) {
  let value = null;
  for (const [delta, { fallback, lowest, highest }] of adds) {
    if (value === null) {
      value = /^[+-]?\d+$/.test(stored ?? '') ? Number(stored) : fallback;
      if (!(value >= lowest && value <= highest)) value = fallback;
    }
    value = Math.min(highest, Math.max(lowest, value + delta));
  }
  return String(value);
}

const current = (change, stored) => ('value' in change ? change.value : addTo(stored, change.adds));

// Saves what is held back: counter changes first, in the database, then
// everything (with the counters' new values) into localStorage.
function flush() {
  flushQueued = false;
  const changes = [...unsaved].filter(([, change]) => !('value' in change));
  if (changes.length === 0 || adding.size > 0) {
    if (adding.size === 0) saveLocally();  // else once the counters are in
    return;
  }
  for (const [key, change] of changes) {
    adding.set(key, change.adds);
    unsaved.delete(key);
  }
  databaseCounters ??= withCounters((module) => module.countersAvailable()).catch(() => false);
  databaseCounters.then((usable) => {
    if (!usable) return new Map([...adding].map(([key, adds]) => [key, addTo(readStored(key), adds)]));
    return withCounters((module) => module.applyAdds(adding, readStored, addTo));
  }).then((values) => {
    load();  // another tab may have cleared the store meanwhile
    for (const [key, value] of values) {
      counters.add(key);
      counted.set(key, value);
      cache.set(key, value);
    }
    adding.clear();
    version++;  // a counter may now include another tab's changes
    saveLocally();
  }, (error) => {
    // Not applied: tried again with the next write, before any later change.
    for (const [key, adds] of adding) {
      const later = unsaved.get(key);
      if (later && 'value' in later) continue;
      unsaved.set(key, { adds: [...adds, ...(later?.adds ?? [])] });
    }
    adding.clear();
    cannotSave(error);
  });
}

function readStored(key) {
  try {
    return localStorage.getItem(PREFIX + key);
  } catch {
    return cache.get(key) ?? null;
  }
}

// The values written, and the counters' values from the database, in one
// localStorage save. A value written to a counter outright goes to the
// database too.
function saveLocally() {
  const written = [...unsaved].filter(([, change]) => 'value' in change);
  if (written.length < unsaved.size) queueFlush();  // counter changes made meanwhile
  if (written.length === 0 && counted.size === 0) return;
  const values = new Map(counted);
  const outright = new Map();
  for (const [key, { value }] of written) {
    values.set(key, value);
    if (counters.has(key)) outright.set(key, value);
  }
  try {
    localStorage.setItem(PENDING, JSON.stringify([...values]));
    for (const [key, value] of values) localStorage.setItem(PREFIX + key, value);
    localStorage.removeItem(PENDING);
  } catch (error) {
    cannotSave(error);
    return;
  }
  if (outright.size > 0) withCounters((module) => module.setCounters(outright)).catch((error) => cannotSave(error));
  for (const [key] of written) unsaved.delete(key);
  counted.clear();
  load();
  for (const [key, value] of values) cache.set(key, value);
  if (!saving) console.log('Settings storage: saving again');
  saving = true;
}

// After a save cut short between the database and localStorage, or a copy
// written in the wrong order by two tabs, localStorage catches up with the
// database.
function catchUp() {
  databaseCounters ??= withCounters((module) => module.countersAvailable()).catch(() => false);
  databaseCounters.then((usable) => (usable ? withCounters((module) => module.readCounters()) : new Map())).then((values) => {
    let changed = false;
    load();
    for (const [key, value] of values) {
      counters.add(key);
      if (unsaved.has(key) || adding.has(key) || storeGetStored(key) === value) continue;
      cache.set(key, value);
      counted.set(key, value);
      changed = true;
    }
    if (changed) {
      version++;
      queueFlush();
    }
  }).catch(() => {});
}

const storeGetStored = (key) => (cache.has(key) ? cache.get(key) : null);

function queueFlush() {
  if (flushQueued) return;
  flushQueued = true;
  queueMicrotask(flush);
}

export function storeGet(key) {
  load();
  let value = storeGetStored(key);
  if (adding.has(key)) value = addTo(value, adding.get(key));
  const change = unsaved.get(key);
  return change ? current(change, value) : value;
}

export function storeSet(key, value) {
  load();
  knownEmpty = false;
  unsaved.set(key, { value });
  queueFlush();
}

// Changes the integer under `key` by `delta` (read within [lowest,
// highest], else as `fallback`, and kept within them); returns the value as
// this tab knows it now. The change itself is what is saved.
export function storeAdd(key, delta, fallback, lowest, highest) {
  load();
  knownEmpty = false;
  const bounds = { fallback, lowest, highest };
  const change = unsaved.get(key);
  if (!change) unsaved.set(key, { adds: [[delta, bounds]] });
  else if ('value' in change) change.value = addTo(change.value, [[delta, bounds]]);
  else change.adds.push([delta, bounds]);
  queueFlush();
  return Number(storeGet(key));
}

export function storeClear() {
  load();
  cache.clear();
  unsaved.clear();
  counted.clear();
  // A maintenance screen clears every frame: once is enough until a write.
  if (knownEmpty) return;
  counters.clear();
  withCounters((module) => module.clearCounters()).catch((error) => cannotSave(error));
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
    cache = null;  // cleared elsewhere: read everything again (what this tab holds back stays)
    if (unsaved.size > 0) queueFlush();
  } else if (event.key.startsWith(PREFIX)) {
    const key = event.key.slice(PREFIX.length);
    if (event.newValue === null) cache.delete(key);
    else cache.set(key, event.newValue);
    if (counters.has(key)) catchUp();
  } else {
    return;
  }
  knownEmpty = false;
  version++;
});

// Leaving the page is a last chance to save what is held back.
window.addEventListener('pagehide', () => {
  flush();
  if (adding.size > 0) saveLocally();
});
