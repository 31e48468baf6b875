// Not in the bundle yet (see web/CMakeLists.txt).
// The newer families' generators (95 on) are a module of their own, fetched
// after the first screen: the first visit has no room for them. Every draw
// they make is the game's (newerDraw), so their questions are recorded
// and replayed as the others are. Their tiles show once they are in.
const NEWER_MODULE = './aptiquiz-newer.wasm';

// Their tiles, after Ratio's (and the two spare lock entries), and their
// pills on the Progress chart: [button string, shown name, sign, hue].
const CATEGORIES = [
  ['Interest', 'Interest', '₹ %', 96],
  ['Profit and Loss', 'Profit and loss', '± ₹', 12],
  ['Averages', 'Averages', 'x̄', 232],
  ['Mixtures', 'Mixtures', '1 : 3', 120],
  ['Simplification', 'Simplification', '√ ÷', 300],
  ['Data Interpretation', 'Data interpretation', '▮▮▮', 184],
];
const tile = ([arg, name, sign, hue]) => `<li><button class="category" type="button" data-action="ChooseQuestionType" \
data-arg="${arg}" style="--hue: ${hue}"><span class="category__sign" aria-hidden="true">${sign}</span><span \
class="category__name">${name}</span><span class="category__lock" data-field="Unlocks" data-picture="Image/Lock" \
aria-hidden="true"></span></button></li>`;
const pill = ([arg, name]) => `<button class="pill" type="button" data-action="ChartCategory" data-arg="${arg}">${name}</button>`;

// Puts `markup` into a screen's markup (a template, or in the built page its
// text) before or after `anchor`; screens made from it later have it.
function addToScreen(name, anchor, markup, { after = false } = {}) {
  const selector = `[data-screen="${name}"]`;
  const template = document.querySelector(`template${selector}`);
  const text = document.querySelector(`script[type="text/html"]${selector}`);
  const source = template ? template.innerHTML : text?.textContent;
  const at = source?.indexOf(anchor) ?? -1;
  if (at < 0) throw new Error(`no ${anchor} in the ${name} screen`);
  const place = after ? at + anchor.length : at;
  const changed = source.slice(0, place) + markup + source.slice(place);
  if (template) template.innerHTML = changed;
  else text.textContent = changed;
}

// `game()` is the module playing now (a fuller one may take over).
export async function loadNewerFamilies(game) {
  const imports = {
    env: {
      draw: (lo, hi) => game().newerDraw(lo, hi),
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
    prepare(number) {
      const at = prepare(number);
      if (!at) return '';
      const length = new DataView(memory.buffer).getUint32(at, true);
      return decoder.decode(new Uint8Array(memory.buffer, at + 4, length));
    },
  };
  addToScreen('Inventory', '<li class="categories__mixed"', CATEGORIES.map(tile).join(''));
  addToScreen('Progress', 'data-arg="Ratio">Ratio</button>', CATEGORIES.map(pill).join(''), { after: true });
  game().newerReady();
  document.documentElement.dataset.newer = 'in';
}
