// The generators are a module of their own, fetched after the first screen:
// the game modules have none of them, which keeps the first visit to the
// menus. Every draw a generator makes is the game's (generatorDraw), so its
// questions are recorded and replayed as natively; the state it starts
// from and the state it leaves cross as text (question_wire.h).
const GENERATOR_MODULE = './aptiquiz-generators.wasm';

async function instantiate(imports) {
  const response = fetch(GENERATOR_MODULE).then((answer) => {
    if (!answer.ok) throw new Error(`${GENERATOR_MODULE}: ${answer.status}`);
    return answer;
  });
  // Compiled while it downloads, off the main thread, where the server says
  // it is wasm (a file opened from disk may not).
  try {
    return await WebAssembly.instantiateStreaming(response, imports);
  } catch (error) {
    if (!(error instanceof TypeError)) throw error;
    return WebAssembly.instantiate(await (await response).arrayBuffer(), imports);
  }
}

// Loads the module and names it globalThis.aptiquizGenerators; `game()` is
// the game module playing now (a fuller one may take over), whose Random
// answers the draws.
export async function loadGenerators(game) {
  const imports = {
    env: {
      draw: (lo, hi) => game().generatorDraw(lo, hi),
      emscripten_notify_memory_growth: () => {},
    },
    wasi_snapshot_preview1: { proc_exit: (code) => { throw new Error(`the generators stopped (${code})`); } },
  };
  const { instance } = await instantiate(imports);
  const { memory, generator_input: input, generator_prepare: prepare, _initialize: initialize } = instance.exports;
  initialize?.();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  globalThis.aptiquizGenerators = {
    // The encoded state after generator `number` ran on `state`; '' when it
    // has no such generator.
    prepare(number, state, listening) {
      const bytes = encoder.encode(state);
      new Uint8Array(memory.buffer, input(bytes.length), bytes.length).set(bytes);
      const at = prepare(number, listening ? 1 : 0);
      if (!at) return '';
      const length = new DataView(memory.buffer).getUint32(at, true);
      return decoder.decode(new Uint8Array(memory.buffer, at + 4, length));
    },
  };
}
