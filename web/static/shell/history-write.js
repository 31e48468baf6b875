// Writes the game's new history records (see history.js), each in a
// transaction of its own: a failed write (storage full, database gone)
// loses that record alone. Past CAPACITY records the oldest go, in the same
// transaction.

const STORE = 'history';
const CAPACITY = 20000;

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function unpack(packed) {
  const f = packed.split('\x1f');
  return {
    time: +f[1], category: f[2], generator: +f[3], draws: f[4] ? f[4].split(',').map(Number) : [],
    question: f[5], answer: f[6], given: f[7], verdict: f[8], seconds: f[9] / 1000,
    hintUsed: f[10] === '1', solutionUsed: f[11] === '1', stage: +f[12], points: +f[13],
  };
}

async function trim(store) {
  const count = await request(store.count());
  if (count <= CAPACITY) return;
  const keys = await request(store.getAllKeys(null, count - CAPACITY));
  store.delete(IDBKeyRange.bound(keys[0], keys[keys.length - 1]));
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
    store.add(unpack(packed));
    trim(store).catch(() => {});
  } catch (error) {
    transaction?.abort();
    written(error);
    return;
  }
  transaction.oncomplete = () => written(null);
  transaction.onabort = () => written(transaction.error ?? new Error('aborted'));
}
