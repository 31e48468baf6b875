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
// counter (coins) is therefore saved as the changes this tab made to it
// (storeAdd), applied to the value the database holds at that moment in one
// IndexedDB transaction (counters.js): a total kept in memory would
// overwrite the other tab's coins. localStorage keeps a copy of each
// counter, for the game's reads and the other tabs' `storage` events, which
// bump the version: the game then reads again and redraws.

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
const JOURNAL = 'aptiquiz-journal:';
const CATCH_UP_DELAY_MS = 3000;
const CANNOT_SAVE = 'Progress cannot be saved: storage is full or unavailable';

let cache = null;  // key -> value as stored, as this tab last read or heard it (loaded on first use)
// key -> what this tab changed and has not saved: { value } for a value
// written; { adds: [[delta, bounds]...] } for changes to a stored counter,
// with { base, value, id } once reckoned by a save (the value before, the
// value after, the save's id).
const unsaved = new Map();
const adding = new Set();  // counters whose journal is being applied in the database now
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

// Saves what is held back. Everything goes into localStorage at once, in
// one save: values as written, counters as this tab reckons them, and
// (when counters changed) a journal of the changes under a save id. The
// journal is then applied in the database, where each counter remembers
// the ids it has taken (so a journal applied twice, by a reload or another
// tab, counts once); the counter's exact value then replaces the reckoned
// one and the journal goes.
function flush() {
  flushQueued = false;
  if (unsaved.size === 0) return;
  const changes = new Map();
  for (const [key, change] of unsaved) {
    if (!change.adds) continue;
    if (!('value' in change)) {
      // Reckoned once: a save tried again writes the same value and journal.
      change.base = readStored(key);
      change.value = addTo(change.base, change.adds);
      change.id ??= saveId();
    }
    changes.set(key, change);
  }
  const id = changes.size > 0 ? [...changes.values()][0].id : null;
  const values = new Map([...unsaved].map(([key, change]) => [key, change.value]));
  const journal = [...changes].map(([key, { base, adds }]) => [key, base, adds]);
  try {
    localStorage.setItem(PENDING, JSON.stringify([...values]));
    for (const [key, value] of values) localStorage.setItem(PREFIX + key, value);
    if (id) localStorage.setItem(JOURNAL + id, JSON.stringify(journal));
    localStorage.removeItem(PENDING);
  } catch (error) {
    cannotSave(error);
    return;
  }
  const outright = [...unsaved].filter(([key, change]) => !change.adds && counters.has(key));
  unsaved.clear();
  load();
  for (const [key, value] of values) cache.set(key, value);
  if (outright.length > 0) {
    withCounters((module) => module.setCounters(new Map(outright.map(([key, { value }]) => [key, value]))))
      .catch((error) => cannotSave(error));
  }
  if (id) applyJournal(id, journal);
  if (!saving) console.log('Settings storage: saving again');
  saving = true;
}

let lastId = 0;
const saveId = () => `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}-${++lastId}`;

function readStored(key) {
  try {
    return localStorage.getItem(PREFIX + key);
  } catch {
    return cache.get(key) ?? null;
  }
}

// Applies a saved journal (key, value before, changes) in the database and
// puts the counters' exact values into localStorage. One that cannot be
// applied now stays, and is applied at the next load.
function applyJournal(id, journal) {
  for (const [key] of journal) adding.add(key);
  databaseCounters ??= withCounters((module) => module.countersAvailable()).catch(() => false);
  databaseCounters.then((usable) => {
    if (!usable) return null;  // localStorage alone: the reckoned values are the values
    return withCounters((module) => module.applyAdds(id, journal, addTo));
  }).then((values) => {
    for (const [key] of journal) adding.delete(key);
    localStorage.removeItem(JOURNAL + id);
    if (values) adoptCounters(values);
  }, (error) => {
    for (const [key] of journal) adding.delete(key);
    cannotSave(error);
  });
}

// The database's values of counters, where this tab holds no change of its
// own, replace the copies in localStorage.
function adoptCounters(values) {
  load();
  let changed = false;
  for (const [key, value] of values) {
    counters.add(key);
    if (unsaved.has(key) || adding.has(key) || storeGetStored(key) === value) continue;
    cache.set(key, value);
    try {
      localStorage.setItem(PREFIX + key, value);
    } catch (error) {
      cannotSave(error);
    }
    changed = true;
  }
  if (changed) version++;
}

// At a page's start, the journals a save left (this page's last visit, cut
// short, or another tab's, in progress: applied twice they count once), and
// then the database's values for every counter.
function catchUp() {
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      if (!name.startsWith(JOURNAL)) continue;
      let journal = null;
      try {
        journal = JSON.parse(localStorage.getItem(name));
      } catch { /* not ours to read */ }
      if (Array.isArray(journal)) applyJournal(name.slice(JOURNAL.length), journal);
      else localStorage.removeItem(name);
    }
  } catch { /* storage unavailable: nothing to catch up */ }
  refreshCounters();
}

function refreshCounters() {
  databaseCounters ??= withCounters((module) => module.countersAvailable()).catch(() => false);
  databaseCounters.then((usable) => (usable ? withCounters((module) => module.readCounters()) : new Map()))
    .then(adoptCounters).catch(() => {});
}

const storeGetStored = (key) => (cache.has(key) ? cache.get(key) : null);

function queueFlush() {
  if (flushQueued) return;
  flushQueued = true;
  queueMicrotask(flush);
}

export function storeGet(key) {
  load();
  const value = storeGetStored(key);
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
  if (!change) {
    unsaved.set(key, { adds: [[delta, bounds]] });
  } else {
    if ('value' in change) change.value = addTo(change.value, [[delta, bounds]]);
    change.adds?.push([delta, bounds]);
  }
  queueFlush();
  return Number(storeGet(key));
}

export function storeClear() {
  load();
  cache.clear();
  unsaved.clear();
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
    if (counters.has(key)) refreshCounters();
  } else {
    return;
  }
  knownEmpty = false;
  version++;
});

// Leaving the page is a last chance to save what is held back.
window.addEventListener('pagehide', () => flush());
