// Counters that two tabs of the game can change at once (coins), kept in
// IndexedDB (database "aptiquiz-store", object store "counters": key ->
// the value's text). One readwrite transaction reads and writes a counter as
// one step for every tab of the origin, which localStorage cannot do: each
// tab reads its own copy of it, and another tab's write reaches that copy
// only a moment later. localStorage keeps a copy of each counter under its
// usual key, for the game's reads and for the other tabs' `storage` events.

const DATABASE = 'aptiquiz-store';
const STORE = 'counters';

let opening = null;

// The database, or a rejection when this browser gives none (then the
// counters live in localStorage alone).
function open() {
  opening ??= new Promise((resolve, reject) => {
    if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => {
      const db = request.result;
      db.onversionchange = () => {
        db.close();
        opening = null;
      };
      resolve(db);
    };
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('database blocked'));
  });
  return opening;
}

export const countersAvailable = () => open().then(() => true, () => false);

// Runs `step(store)` in one readwrite transaction; resolves once committed.
async function inTransaction(mode, step) {
  const db = await open();
  return new Promise((resolve, reject) => {
    const transaction = db.transaction(STORE, mode);
    const result = step(transaction.objectStore(STORE));
    transaction.oncomplete = () => resolve(result);
    transaction.onabort = () => reject(transaction.error ?? new Error('aborted'));
  });
}

// Applies the changes (key -> list of [delta, bounds]) to the counters as
// they are stored now, with `addTo` (store.js), a counter the database has
// not held yet starting from `stored(key)` (its localStorage copy).
// Resolves to key -> new value.
export function applyAdds(changes, stored, addTo) {
  return inTransaction('readwrite', (store) => {
    const values = new Map();
    for (const [key, adds] of changes) {
      const reading = store.get(key);
      reading.onsuccess = () => {
        const base = typeof reading.result === 'string' ? reading.result : stored(key);
        values.set(key, addTo(base, adds));
        store.put(values.get(key), key);
      };
    }
    return values;
  });
}

// Writes counters outright (key -> value text; null deletes it).
export function setCounters(values) {
  return inTransaction('readwrite', (store) => {
    for (const [key, value] of values) {
      if (value === null) store.delete(key);
      else store.put(value, key);
    }
  });
}

export function clearCounters() {
  return inTransaction('readwrite', (store) => { store.clear(); });
}

// Every counter the database holds: key -> value text.
export function readCounters() {
  return inTransaction('readonly', (store) => {
    const values = new Map();
    const cursor = store.openCursor();
    cursor.onsuccess = () => {
      if (!cursor.result) return;
      values.set(String(cursor.result.key), cursor.result.value);
      cursor.result.continue();
    };
    return values;
  });
}
