// Writes the game's new history records (see history.js), each in a
// transaction of its own: a failed write (storage full, database gone)
// loses that record alone; and its mock attempts (attempts.js). Past
// CAPACITY records the oldest go, in the same transaction: the store's key
// generator numbers records one after another, so those are the keys
// CAPACITY or more below the new record's.
//
// A record numbered 2^53 or above (no record this game writes: the key
// generator stops there) spends the generator, and every later add would
// fail. Once that happens the records are numbered here instead, after the
// last number below 2^53, in the same transaction (so two tabs never take
// the same number), and the player is told once.

const STORE = 'history';
const CAPACITY = 20000;
const LARGEST_KEY = 2 ** 53;
const NUMBERED_HERE = 'A damaged history record was found: your new answers are still saved';

let numberHere = false;
let toldPlayer = false;

function unpack(packed) {
  const f = packed.split('\x1f');
  return {
    time: +f[1], category: f[2], generator: +f[3], draws: f[4] ? f[4].split(',').map(Number) : [],
    question: f[5], answer: f[6], given: f[7], verdict: f[8], seconds: f[9] / 1000,
    hintUsed: f[10] === '1', solutionUsed: f[11] === '1', stage: +f[12], points: +f[13],
    // A mock paper's answer only: the other records keep the fields they had.
    ...(f[14] ? { attempt: +f[14], section: f[15] ?? '' } : {}),
  };
}

function trim(store, key) {
  if (typeof key === 'number' && key > CAPACITY) store.delete(IDBKeyRange.upperBound(key - CAPACITY));
}

// Adds the record numbered after the last number below 2^53.
function addNumbered(store, record) {
  const last = store.openKeyCursor(IDBKeyRange.upperBound(LARGEST_KEY, true), 'prev');
  last.onsuccess = () => {
    const id = (last.result?.key ?? 0) + 1;
    store.add({ ...record, id }).onsuccess = () => trim(store, id);
  };
}

function generatorSpent(store, record) {
  numberHere = true;
  console.log('History: the key generator is spent (a record numbered 2^53 or above); numbering records here');
  if (!toldPlayer) {
    toldPlayer = true;
    import('./toast.js').then((toasts) => toasts.toast(NUMBERED_HERE, 4))
      .catch((error) => console.log('Toast not loaded: ' + error));
  }
  addNumbered(store, record);
}

// Writes a record packed by the game into `db` (none: the database could not
// be used), telling `written` how it went.
export function appendRecord(packed, db, written) {
  if (!db) {
    written(new Error('no database'));
    return;
  }
  let transaction;
  try {
    transaction = db.transaction(STORE, 'readwrite');
    const store = transaction.objectStore(STORE);
    const record = unpack(packed);
    if (numberHere) {
      addNumbered(store, record);
    } else {
      const adding = store.add(record);
      adding.onsuccess = () => trim(store, adding.result);
      adding.onerror = (event) => {
        // With no index, the only constraint an add without a key can break
        // is the generator's end.
        if (adding.error?.name !== 'ConstraintError') return;
        event.preventDefault();  // the transaction goes on
        generatorSpent(store, record);
      };
    }
  } catch (error) {
    transaction?.abort();
    written(error);
    return;
  }
  transaction.oncomplete = () => written(null);
  transaction.onabort = () => written(transaction.error ?? new Error('aborted'));
}

// Keeps a mock paper's attempt packed by the game (attempts.js), with the
// settings for a database that cannot keep it.
export function appendAttempt(packed, db, settings) {
  import('./attempts.js').then((attempts) => attempts.appendAttempt(packed, db, settings))
    .catch((error) => console.log(`Mock attempt not saved: ${error?.name || error}`));
}
