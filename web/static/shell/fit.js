// Shrinks a line of text that cannot wrap (a revealed pattern such as
// "B,D,F,H,J,L,N,80,82,84" has no break opportunity) until it fits its box,
// instead of breaking a number in two. Elements opt in with data-fit.
// Such a row of terms is also marked is-terms, so that it can be set large:
// a word problem always has spaces, a pattern never, and the opening line
// cannot tell them apart (most word problems leave it empty too).

// Fitting reads the layout, so it waits until the game has written
// everything (runPendingFits, called after each frame and in the task that
// lays out a tap's changes): one layout each at most, none inside a tap's
// handler.

const MIN_PIXELS = 15;
// Shrunk sizes come in whole steps: the first use of a font size costs the
// browser a font lookup and fresh text shapes (some 10 ms of a slow phone's
// main thread), so a few sizes that the idle warm-up can lay out ahead
// (fitSizes) beat a new size for nearly every row.
const STEP_PIXELS = 2;
const steppedSize = (scaled) => Math.max(MIN_PIXELS, Math.floor(scaled / STEP_PIXELS) * STEP_PIXELS);

// Every size that shrinking text of `natural` pixels can give it.
export function fitSizes(natural) {
  const sizes = [MIN_PIXELS];
  for (let size = steppedSize(MIN_PIXELS + STEP_PIXELS); size < natural; size += STEP_PIXELS) sizes.push(size);
  return sizes;
}

const pending = new Set();
const pendingCards = new Set();
const closest = (target, selector) => target.closest?.(selector) ?? target.parentElement?.closest(selector);
function collect(records) {
  for (const record of records) {
    const node = closest(record.target, '[data-fit]');
    if (node) pending.add(node);
    const card = closest(record.target, '[data-scroll-reach]');
    if (card) pendingCards.add(card);
  }
}
const observer = new MutationObserver(collect);

function reset(node) {
  node.style.fontSize = '';
  node.style.overflowWrap = 'normal';
  node.classList.toggle('is-terms', node.textContent !== '' && !/\s/.test(node.textContent));
}

function shrink(node) {
  if (!node.textContent || node.scrollWidth <= node.clientWidth) return;
  const natural = parseFloat(getComputedStyle(node).fontSize);
  const scaled = natural * (node.clientWidth / node.scrollWidth);
  node.style.fontSize = `${steppedSize(scaled)}px`;
  // Too long even when small: let it break where it must.
  if (scaled < MIN_PIXELS) node.style.overflowWrap = 'anywhere';
}

// A card whose text runs past its height scrolls, so the keyboard must be
// able to reach it (a tab stop while it scrolls; none while all shows).
function reachWhenScrolling(card) {
  const scrolls = card.scrollHeight > card.clientHeight + 1;
  if (scrolls !== (card.tabIndex === 0)) card.tabIndex = scrolls ? 0 : -1;
}

function fitAll(nodes) {
  const live = [...nodes].filter((node) => node.isConnected);
  live.forEach(reset);  // every write first, then the reads: a single layout
  live.forEach(shrink);
}

export function runPendingFits() {
  collect(observer.takeRecords());
  if (pending.size === 0 && pendingCards.size === 0) return;
  const nodes = [...pending];
  const cards = [...pendingCards].filter((card) => card.isConnected);
  pending.clear();
  pendingCards.clear();
  fitAll(nodes);
  cards.forEach(reachWhenScrolling);
}

export function attachFit(root) {
  observer.disconnect();
  pending.clear();
  pendingCards.clear();
  for (const node of root.querySelectorAll('[data-fit]')) {
    observer.observe(node, { childList: true, characterData: true, subtree: true });
    pending.add(node);
  }
  for (const card of root.querySelectorAll('[data-scroll-reach]')) {
    observer.observe(card, { childList: true, characterData: true, subtree: true, attributeFilter: ['hidden'] });
    pendingCards.add(card);
  }
}

addEventListener('resize', () => {
  fitAll(document.querySelectorAll('#app [data-fit]'));
  document.querySelectorAll('#app [data-scroll-reach]').forEach(reachWhenScrolling);
});
