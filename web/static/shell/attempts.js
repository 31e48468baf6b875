// The mock papers' attempts in IndexedDB, beside the answer history: object
// store "attempts" of database "aptiquiz" (history.js opens it), keyPath
// "id". An attempt object: { id, blueprint, seed, startedAt (Unix ms),
// sectionMarks (hundredths, in section order), total, maxMarks (hundredths),
// stage (the history's stage number of its answers) }. The id is the one the
// game gave the paper when it began (its answers carry it); one another tab
// took meanwhile gives way to the store's next number.
//
// Earlier builds kept attempts in localStorage, one line each under the
// settings key MockAttempts: "blueprint seed startedAt total maxMarks stage
// m1,m2,..." (startedAt in 100 ns ticks since 1601). readAttempts() moves
// them over once, in one transaction, and then empties the key. A move cut
// short between the two finds its attempts stored already and adds them no
// second time. Without a database the lines stay, and new attempts are added
// to them, to be moved by a later visit that has one.
//
// Between the shell and the game an attempt travels as text (see
// web/platform/web_attempts.h): id, blueprint, seed, startedAt, total,
// maxMarks, stage and the section marks joined by commas, split by U+001F;
// attempts split by U+001E.
//
// The settings come as `settings` ({ storeGet, storeSet } of store.js),
// which the page's first script holds: imported here, store.js would leave
// that script for a file of its own.

const STORE = 'attempts';
const OLD_KEY = 'MockAttempts';
const EPOCH_TICKS = 116444736000000000n;  // 1970-01-01 in 100 ns ticks since 1601
const TICKS_PER_MS = 10000n;
const INT32 = /^-?\d{1,10}$/;

const int32 = (text) => (INT32.test(text) && Math.abs(Number(text)) <= 2 ** 31 - 1 ? Number(text) : null);

// An attempt of a localStorage line, or null when the line is not one (as
// the game read them).
function fromLine(line) {
  const words = line.split(' ');
  if (words.length !== 7 || !words[0] || !/^-?\d+$/.test(words[1]) || !/^-?\d+$/.test(words[2])) return null;
  const seed = Number(words[1]);
  const [total, maxMarks, stage] = words.slice(3, 6).map(int32);
  const marks = words[6] === '-' ? [] : words[6].split(',').map(int32);
  if (!(seed >= 0 && seed <= 2 ** 32 - 1) || total === null || maxMarks === null || stage === null ||
    marks.includes(null)) return null;
  const startedAt = Number((BigInt(words[2]) - EPOCH_TICKS) / TICKS_PER_MS);
  return { blueprint: words[0], seed, startedAt, sectionMarks: marks, total, maxMarks, stage };
}

function toLine(attempt) {
  const ticks = BigInt(Math.trunc(attempt.startedAt)) * TICKS_PER_MS + EPOCH_TICKS;
  return [attempt.blueprint, attempt.seed, ticks, attempt.total, attempt.maxMarks, attempt.stage,
    attempt.sectionMarks.length ? attempt.sectionMarks.join(',') : '-'].join(' ');
}

const sameAttempt = (a, b) => a.blueprint === b.blueprint && a.seed === b.seed && a.startedAt === b.startedAt &&
  a.total === b.total && a.maxMarks === b.maxMarks && a.stage === b.stage &&
  String(a.sectionMarks) === String(b.sectionMarks);

const text = (value) => String(value ?? '').replace(/[\x1e\x1f]/g, '');

// One that the game cannot read still goes over, to be left out there.
function pack(attempt) {
  const a = attempt ?? {};
  return [a.id, a.blueprint, a.seed, a.startedAt, a.total, a.maxMarks, a.stage,
    Array.isArray(a.sectionMarks) ? a.sectionMarks.join(',') : '-'].map(text).join('\x1f');
}

function unpack(packed) {
  const f = packed.split('\x1f');
  return {
    id: +f[0], blueprint: f[1], seed: +f[2], startedAt: +f[3], total: +f[4], maxMarks: +f[5], stage: +f[6],
    sectionMarks: f[7] ? f[7].split(',').map(Number) : [],
  };
}

// The lines under the old key: those that read as attempts, and the rest.
function oldLines(text) {
  const lines = text.split('\n').filter(Boolean);
  const attempts = [];
  const unread = [];
  for (const line of lines) {
    const attempt = fromLine(line);
    if (attempt) attempts.push(attempt);
    else unread.push(line);
  }
  return { attempts, unread };
}

// Adds the old key's attempts that the store does not hold yet, and every
// stored attempt, in one transaction; resolves to the stored ones.
function moveAndRead(db, moving) {
  return new Promise((resolve, reject) => {
    const transaction = db.transaction(STORE, 'readwrite');
    const store = transaction.objectStore(STORE);
    const reading = store.getAll();
    reading.onsuccess = () => {
      const stored = [...reading.result];
      const unmatched = [...stored];
      for (const attempt of moving) {
        const twin = unmatched.findIndex((kept) => sameAttempt(kept, attempt));
        if (twin >= 0) {
          unmatched.splice(twin, 1);  // moved by a visit cut short after its transaction
          continue;
        }
        const adding = store.add(attempt);
        adding.onsuccess = () => stored.push({ ...attempt, id: adding.result });
      }
      transaction.oncomplete = () => resolve(stored.sort((a, b) => a.id - b.id));
    };
    transaction.onabort = () => reject(transaction.error ?? new Error('aborted'));
  });
}

// Every attempt, packed, oldest first: from the database (after the move),
// or from the old key when there is none.
export async function readAttempts(db, settings) {
  const before = settings.storeGet(OLD_KEY) ?? '';
  const { attempts, unread } = oldLines(before);
  if (!db) return attempts.map((attempt, i) => pack({ ...attempt, id: i + 1 })).join('\x1e');
  const stored = await moveAndRead(db, attempts);
  // Emptied only once the move is committed, and only if no other tab added
  // a line meanwhile; a line that does not read stays, as it was.
  if (attempts.length > 0 && (settings.storeGet(OLD_KEY) ?? '') === before) {
    settings.storeSet(OLD_KEY, unread.join('\n'));
  }
  return stored.map(pack).join('\x1e');
}

function keepAsLine(attempt, settings) {
  const lines = settings.storeGet(OLD_KEY) ?? '';
  settings.storeSet(OLD_KEY, (lines && !lines.endsWith('\n') ? lines + '\n' : lines) + toLine(attempt) + '\n');
}

// A write that fails keeps the attempt as a line under the old key, for the
// next visit's move: said once in the log until a write works again.
let failing = false;
function failed(attempt, settings, error) {
  if (!failing) console.log(`Mock attempt kept in the settings instead: ${error?.name || error}`);
  failing = true;
  keepAsLine(attempt, settings);
}

// Keeps an attempt packed by the game, under its own id unless another
// holds it; without a database, as a line under the old key.
export function appendAttempt(packed, db, settings) {
  const attempt = unpack(packed);
  if (!db) {
    keepAsLine(attempt, settings);
    return;
  }
  let transaction;
  try {
    transaction = db.transaction(STORE, 'readwrite');
    const store = transaction.objectStore(STORE);
    const adding = store.add(attempt);
    adding.onerror = (event) => {
      if (adding.error?.name !== 'ConstraintError') return;
      event.preventDefault();  // the id is taken: the store numbers it
      const { id, ...numbered } = attempt;
      store.add(numbered);
    };
  } catch (error) {
    transaction?.abort();
    failed(attempt, settings, error);
    return;
  }
  transaction.oncomplete = () => { failing = false; };
  transaction.onabort = () => failed(attempt, settings, transaction.error ?? new Error('aborted'));
}
