// The answer history in IndexedDB: database "aptiquiz", object store
// "history", one object per settled question, numbered by the store (keyPath
// "id" from its key generator, so two tabs never take the same number). The
// game mirrors the newest records in memory. openHistory() opens the
// database while the game loads; once the first screen is up,
// readHistory() hands the records over, newest first, a chunk per idle
// period (no long task however many there are). history-write.js writes
// each new one (into historyDatabase(), reporting to historyWritten).
//
// A record object: { id, time (Unix ms), category, generator, draws (the
// integers that made the question), question, answer, given, verdict
// ("right", "wrong", "timeout", "hint"), seconds, hintUsed, solutionUsed,
// stage, points (what it added to the stage's score) }, and for a mock
// paper's answer attempt (its attempt's id) and section (its name). Between
// the shell and the game a record travels as text (see
// web/platform/web_history.h): these fields in this order, split by U+001F,
// records split by U+001E.
//
// The database's second version adds the mock papers' attempts beside the
// history (attempts.js), read before the records are.

import { storeGet, storeSet } from './store.js';

const STORE = 'history';
const VERSION = 2;
const CHUNK = 100;  // records per read and per hand-over: a short task at 4x CPU throttle
const OPEN_TIMEOUT_MS = 5000;

// The schema step from each version to the next: a database of an older
// version takes the steps from its own on.
const UPGRADES = [
  (db) => db.createObjectStore(STORE, { keyPath: 'id', autoIncrement: true }),
  (db) => db.createObjectStore('attempts', { keyPath: 'id', autoIncrement: true }),
];

let db = null;
let opened = null;
let failing = false;

export const historyDatabase = () => db;

// How a write went (an error, or nothing when it worked): a failure is said
// once in the log until a write works again.
export function historyWritten(error) {
  if (error && !failing) console.log(`History not saved: ${error.name || error}${error.message ? ' ' + error.message : ''}`);
  if (!error && failing) console.log('History saved again');
  failing = Boolean(error);
}

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function open() {
  return new Promise((resolve, reject) => {
    const req = indexedDB.open('aptiquiz', VERSION);
    req.onupgradeneeded = (event) => {
      for (let version = event.oldVersion; version < VERSION; version++) UPGRADES[version](req.result);
    };
    request(req).then(resolve, reject);
  });
}

const text = (value) => String(value ?? '').replace(/[\x1e\x1f]/g, '');

// A record the game cannot read still goes over, to be counted and left out.
function pack(record) {
  const r = record ?? {};
  return [r.id, r.time, r.category, r.generator, Array.isArray(r.draws) ? r.draws.join() : '-', r.question, r.answer, r.given, r.verdict,
    Math.round(r.seconds * 1000), r.hintUsed ? 1 : 0, r.solutionUsed ? 1 : 0, r.stage, r.points ?? 0,
    r.attempt ?? '', r.section ?? ''].map(text).join('\x1f');
}

// Opens the database. Never fails: without a usable database (none in this
// browser, private mode, a newer schema, no answer in time) the game plays
// on with this visit's answers kept in memory only; resolves to whether
// there is one.
export function openHistory() {
  opened ??= openInTime();
  return opened;
}

async function openInTime() {
  let timer;
  const opening = open();
  try {
    const late = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error('no answer from the database')), OPEN_TIMEOUT_MS);
    });
    const database = await Promise.race([opening, late]);
    // A newer version of the game wants the database: this tab lets go.
    database.onversionchange = () => {
      database.close();
      db = null;
    };
    db = database;
    return true;
  } catch (error) {
    unavailable(error);
    opening.then((database) => database.close(), () => {});
    return false;
  } finally {
    clearTimeout(timer);
  }
}

function unavailable(error) {
  console.log(`History unavailable, answers are kept for this visit only: ${error?.name || error}`);
  failing = true;
}

// The newest CHUNK records below `upper` (all of them when null), read in
// one transaction: a key cursor walks down from the newest to the chunk's
// oldest key, and one getAll reads what lies between. Resolves to the chunk
// (oldest first) and the next upper bound (null when none are left).
function readChunk(upper) {
  return new Promise((resolve, reject) => {
    const store = db.transaction(STORE).objectStore(STORE);
    const below = upper === null ? null : IDBKeyRange.upperBound(upper, true);
    const walking = store.openKeyCursor(below, 'prev');
    let newest;
    walking.onerror = () => reject(walking.error);
    walking.onsuccess = () => {
      const cursor = walking.result;
      if (newest === undefined) {
        if (!cursor) return resolve({ chunk: [], next: null });
        newest = cursor.key;
        if (CHUNK > 1) return cursor.advance(CHUNK - 1);
      }
      const oldest = cursor ? cursor.key : null;
      const reading = store.getAll(oldest === null ? IDBKeyRange.upperBound(newest) : IDBKeyRange.bound(oldest, newest));
      reading.onerror = () => reject(reading.error);
      reading.onsuccess = () => resolve({ chunk: reading.result, next: oldest });
      return undefined;
    };
  });
}

// The attempts, packed (attempts.js), for `takeAttempts`: those the
// settings still hold are moved over first. None when they cannot be read.
function readAttempts(takeAttempts) {
  return import('./attempts.js').then((attempts) => attempts.readAttempts(db, { storeGet, storeSet }))
    .catch((error) => {
      console.log(`Mock attempts not read: ${error?.name || error}`);
      return '';
    })
    .then(takeAttempts);
}

// Hands the stored attempts to `takeAttempts` (packed, at once) and the
// stored records to `take` (packed, a chunk oldest first, the newest chunk
// first), each chunk after `wait()` resolves (an idle period); resolves once
// both are handed over. A database that fails while being read leaves the
// rest unread.
export async function readHistory(take, wait, takeAttempts = () => {}) {
  const usable = await openHistory();
  const attempts = readAttempts(takeAttempts);
  try {
    for (let upper = null; usable;) {
      await wait();
      const { chunk, next } = await readChunk(upper);
      if (chunk.length > 0) take(chunk.map(pack).join('\x1e'));
      if (next === null) break;
      upper = next;
    }
  } catch (error) {
    console.log(`History not read in full: ${error?.name || error}`);
  }
  await attempts;
}
