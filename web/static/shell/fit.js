// Shrinks a line of text that cannot wrap (a revealed pattern such as
// "B,D,F,H,J,L,N,80,82,84" has no break opportunity) until it fits its box,
// instead of breaking a number in two. Elements opt in with data-fit.
// Such a row of terms is also marked is-terms, so that it can be set large:
// a word problem always has spaces, a pattern never, and the opening line
// cannot tell them apart (most word problems leave it empty too).

const MIN_PIXELS = 15;
const observer = new MutationObserver((records) => {
  const touched = new Set(records.map((record) => record.target.closest?.('[data-fit]') ?? record.target.parentElement?.closest('[data-fit]')));
  touched.forEach((node) => node && fit(node));
});

function fit(node) {
  node.style.fontSize = '';
  node.style.overflowWrap = 'normal';
  node.classList.toggle('is-terms', node.textContent !== '' && !/\s/.test(node.textContent));
  if (!node.textContent || node.scrollWidth <= node.clientWidth) return;
  const natural = parseFloat(getComputedStyle(node).fontSize);
  const scaled = Math.floor(natural * (node.clientWidth / node.scrollWidth) * 10) / 10;
  node.style.fontSize = `${Math.max(MIN_PIXELS, scaled)}px`;
  // Too long even when small: let it break where it must.
  if (scaled < MIN_PIXELS) node.style.overflowWrap = 'anywhere';
}

export function attachFit(root) {
  observer.disconnect();
  for (const node of root.querySelectorAll('[data-fit]')) {
    observer.observe(node, { childList: true, characterData: true, subtree: true });
    fit(node);
  }
}

addEventListener('resize', () => document.querySelectorAll('#app [data-fit]').forEach(fit));
