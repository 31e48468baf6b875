// The settings store: localStorage under a key prefix, or memory where
// storage is unavailable or full (with one log line, and nothing lost: what
// was stored so far is copied into memory first).

const PREFIX = 'aptiquiz:';
const memory = new Map();
let inMemory = false;

function fallBackToMemory(error) {
  if (inMemory) return;
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      const key = name.slice(PREFIX.length);
      if (name.startsWith(PREFIX) && !memory.has(key)) memory.set(key, localStorage.getItem(name));
    }
  } catch { /* storage gone entirely */ }
  inMemory = true;
  console.log('Settings storage unavailable, keeping progress in memory: ' + error);
}

export function storeGet(key) {
  if (!inMemory) {
    try {
      return localStorage.getItem(PREFIX + key);
    } catch (error) {
      fallBackToMemory(error);
    }
  }
  return memory.has(key) ? memory.get(key) : null;
}

export function storeSet(key, value) {
  if (!inMemory) {
    try {
      localStorage.setItem(PREFIX + key, value);
      return;
    } catch (error) {
      fallBackToMemory(error);
    }
  }
  memory.set(key, value);
}

export function storeClear() {
  memory.clear();
  if (inMemory) return;
  try {
    const doomed = [];
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      if (name.startsWith(PREFIX)) doomed.push(name);
    }
    doomed.forEach((name) => localStorage.removeItem(name));
  } catch (error) {
    fallBackToMemory(error);
  }
}
