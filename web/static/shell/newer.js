// The newer families' generators (95 on) are a module of their own, fetched
// after the first screen: the first visit has no room for them. Every draw
// they make is the game's (game.newerDraw), so their questions are recorded
// and replayed as the others are. Their tiles show once they are in.
const NEWER_MODULE = './aptiquiz-newer.wasm';

export async function loadNewerFamilies(game) {
  const imports = {
    env: {
      draw: (lo, hi) => game.newerDraw(lo, hi),
      emscripten_notify_memory_growth: () => {},
    },
    wasi_snapshot_preview1: { proc_exit: (code) => { throw new Error(`the newer families stopped (${code})`); } },
  };
  const response = await fetch(NEWER_MODULE);
  if (!response.ok) throw new Error(`${NEWER_MODULE}: ${response.status}`);
  const { instance } = await WebAssembly.instantiate(await response.arrayBuffer(), imports);
  const { memory, newer_prepare: prepare, _initialize: initialize } = instance.exports;
  initialize?.();
  const decoder = new TextDecoder();
  globalThis.aptiquizNewer = {
    prepare(number, a, b, seeded) {
      const at = prepare(number, a, b, seeded ? 1 : 0);
      if (!at) return '';
      const length = new DataView(memory.buffer).getUint32(at, true);
      return decoder.decode(new Uint8Array(memory.buffer, at + 4, length));
    },
  };
  game.newerReady();
  document.documentElement.dataset.newer = 'in';
}
