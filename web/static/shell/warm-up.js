// A screen's first layout pays for the fonts and text shapes that the page
// has not used yet (about half of it, for the quiz). Laying each other screen
// out once, unseen, in idle time on the first screen moves that cost out of
// the tap that opens it. A whole screen at once would be a long task on a
// slow phone, so each idle period lays out one piece of one: a subtree of a
// few dozen elements, under bare copies of its ancestors so that the style
// sheet's selectors still match.

const PIECE_ELEMENTS = 24;

// The subtrees of `root` to lay out one at a time, each as the chain of
// nodes from the root down to it.
function pieces(root) {
  const found = [];
  const visit = (node, ancestors) => {
    const chain = [...ancestors, node];
    if (node.children.length === 0 || node.getElementsByTagName('*').length <= PIECE_ELEMENTS) {
      found.push(chain);
      return;
    }
    for (const child of node.children) visit(child, chain);
  };
  visit(root, []);
  return found;
}

// Text that the game writes at run time: the fonts of an empty element are
// never looked up, so a stand-in (letters, digits and signs) goes in its place.
const SAMPLE_TEXT = 'Aa Bb 0123456789 +-=,.?';
const SAMPLE_TERMS = 'A,C,E,G,I,K,M,80,82,-84';
const isTextSlot = (node) => node.childElementCount === 0 && node.textContent === '' &&
  !(node instanceof HTMLInputElement) && node.namespaceURI === 'http://www.w3.org/1999/xhtml';

function withSampleText(piece) {
  for (const node of [piece, ...piece.querySelectorAll('*')]) {
    if (isTextSlot(node)) node.textContent = SAMPLE_TEXT;
  }
}

// The ancestors copied bare, the piece itself whole and shown: the panels a
// screen opens later (a verdict, a solution) warm up too.
function pieceCopy(chain) {
  const top = chain[0].cloneNode(chain.length === 1);
  let parent = top;
  for (const [index, node] of chain.entries()) {
    if (index === 0) continue;
    const copy = node.cloneNode(index === chain.length - 1);
    parent.append(copy);
    parent = copy;
  }
  for (const node of [parent, ...parent.querySelectorAll('[hidden]')]) node.hidden = false;
  return { top, piece: parent };
}

const chainTo = (root, node) => {
  const chain = [];
  for (let at = node; at && at !== root.parentNode; at = at.parentElement) chain.unshift(at);
  return chain;
};

// What to lay out for `root`: its pieces with stand-in text, then each row
// that shrinks to fit (data-fit) as a row of terms, at its own size and then
// at every size shrinking can give it (`fitSizes`).
function workFor(root, fitSizes) {
  const work = pieces(root).map((chain) => ({ chain, dress: withSampleText }));
  for (const node of root.querySelectorAll('[data-fit]')) {
    const chain = chainTo(root, node);
    const asTerms = (size) => (piece) => {
      piece.classList.add('is-terms');
      piece.textContent = SAMPLE_TERMS;
      if (size) piece.style.fontSize = `${size}px`;
    };
    work.push({
      chain,
      dress: asTerms(0),
      then: (piece) => fitSizes(parseFloat(getComputedStyle(piece).fontSize))
        .map((size) => ({ chain, dress: asTerms(size) })),
    });
  }
  return work;
}

// Lays out the screens `names`, one piece per idle period. `screen` gives a
// new copy of a screen's markup, or null while its styles are still to come
// (it is tried again after the others); `box` is the size screens take.
export function warmUpScreens(names, { idle, screen, box, fitSizes }) {
  const queue = [...names];
  let work = [];
  const step = () => {
    if (work.length === 0) {
      const name = queue.shift();
      if (name === undefined) return;
      const root = screen(name);
      if (root) work = workFor(root, fitSizes);
      else queue.push(name);
      idle(step, { timeout: 5000 });
      return;
    }
    const host = document.createElement('div');
    host.className = 'app';
    host.inert = true;
    host.setAttribute('aria-hidden', 'true');
    const { width, height } = box();
    host.style.cssText = `position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;contain:strict;width:${width}px;height:${height}px`;
    const item = work.shift();
    const { top, piece } = pieceCopy(item.chain);
    item.dress(piece);
    host.append(top);
    document.body.append(host);
    top.getBoundingClientRect();  // lays it out
    if (item.then) work.unshift(...item.then(piece));
    host.remove();
    idle(step, { timeout: 5000 });
  };
  idle(step, { timeout: 5000 });
}
