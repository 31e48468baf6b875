// Counters that two tabs of the game can change at once (coins), kept in
// IndexedDB (database "aptiquiz-store", object store "counters": key ->
// { value (text), applied: ids of the saves applied }). One readwrite
// transaction reads and writes a counter as one step for every tab of the
// origin, which localStorage cannot do: each tab reads its own copy of it,
// and another tab's write reaches that copy only a moment later.
// localStorage keeps a copy of each counter under its usual key, for the
// game's reads and for the other tabs' `storage` events.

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

// The record of a counter: its value, and the ids of the last saves
// applied to it.
const KEPT_IDS = 64;
const recordOf = (stored) => (typeof stored === 'string' ? { value: stored, applied: [] } : stored);

// Applies a save's journal (entries [key, value before the save, list of
// [delta, bounds]]) with `addTo` (store.js) to the counters as they are
// stored now, unless a counter has taken this save already; a counter the
// database has not held yet starts from the value before. Resolves to key
// -> value.
export function applyAdds(id, journal, addTo) {
  return inTransaction('readwrite', (store) => {
    const values = new Map();
    for (const [key, base, adds] of journal) {
      const reading = store.get(key);
      reading.onsuccess = () => {
        const record = recordOf(reading.result);
        if (record?.applied.includes(id)) {
          values.set(key, record.value);
          return;
        }
        const value = addTo(record ? record.value : base, adds);
        store.put({ value, applied: [...(record?.applied ?? []), id].slice(-KEPT_IDS) }, key);
        values.set(key, value);
      };
    }
    return values;
  });
}

// Writes counters outright (key -> value text; null deletes it).
export function setCounters(values) {
  return inTransaction('readwrite', (store) => {
    for (const [key, value] of values) {
      const reading = store.get(key);
      reading.onsuccess = () => store.put({ value, applied: recordOf(reading.result)?.applied ?? [] }, key);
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
      values.set(String(cursor.result.key), recordOf(cursor.result.value).value);
      cursor.result.continue();
    };
    return values;
  });
}
