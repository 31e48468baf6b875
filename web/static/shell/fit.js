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
function collect(records) {
  for (const record of records) {
    const node = record.target.closest?.('[data-fit]') ?? record.target.parentElement?.closest('[data-fit]');
    if (node) pending.add(node);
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

// A card whose question is longer than it shows scrolls: while it does, Tab
// reaches it too (a resting place of the focus is otherwise out of the Tab
// order), so that the keyboard can scroll it.
function scrollingCard(node) {
  const card = node.closest('[data-focus-home]');
  return card && [card, card.scrollHeight > card.clientHeight + 1];
}

function fitAll(nodes) {
  const live = [...nodes].filter((node) => node.isConnected);
  live.forEach(reset);  // every write first, then the reads: a single layout
  const cards = live.map(scrollingCard).filter(Boolean);
  live.forEach(shrink);
  for (const [card, scrolls] of cards) card.tabIndex = scrolls ? 0 : -1;
}

export function runPendingFits() {
  collect(observer.takeRecords());
  if (pending.size === 0) return;
  const nodes = [...pending];
  pending.clear();
  fitAll(nodes);
}

export function attachFit(root) {
  observer.disconnect();
  pending.clear();
  for (const node of root.querySelectorAll('[data-fit]')) {
    observer.observe(node, { childList: true, characterData: true, subtree: true });
    pending.add(node);
  }
}

addEventListener('resize', () => fitAll(document.querySelectorAll('#app [data-fit]')));
