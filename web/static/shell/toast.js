// Short messages over the screen, read out by screen readers (the toast is
// a polite status region). A toast goes where it covers no control, heading
// or stage icon: the free band nearest the top bar, found by measuring.

const OBSTACLES = 'button, input, label, a[href], h1, h2, [role="switch"], .stage, .chip';
const GAP = 4;
const STEP = 4;

let hideTimer = 0;
let removeTimer = 0;

function obstacleBoxes() {
  const root = document.querySelector('#app > [data-screen]');
  if (!root) return [];
  return [...root.querySelectorAll(OBSTACLES)]
    .filter((node) => !node.closest('[hidden]') && getComputedStyle(node).visibility !== 'hidden')
    .map((node) => node.getBoundingClientRect())
    .filter((box) => box.width > 0 && box.height > 0);
}

function overlap(a, b) {
  const width = Math.min(a.right, b.right) - Math.max(a.left, b.left);
  const height = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// Where a toast of this size goes: the free spot closest to just under the
// top bar, in the middle; else the spot that covers the least.
function bestSpot(width, height) {
  const boxes = obstacleBoxes();
  const bar = document.querySelector('#app > [data-screen] .topbar');
  const wanted = { top: bar ? bar.getBoundingClientRect().bottom + GAP : GAP, left: (innerWidth - width) / 2 };
  let best = { ...wanted, covered: Infinity, distance: Infinity };
  for (let top = GAP; top + height + GAP <= innerHeight; top += STEP) {
    for (let left = GAP; left + width + GAP <= innerWidth; left += 2 * STEP) {
      const band = { left: left - GAP, right: left + width + GAP, top: top - GAP, bottom: top + height + GAP };
      const covered = boxes.reduce((sum, box) => sum + overlap(band, box), 0);
      const distance = Math.abs(top - wanted.top) + Math.abs(left - wanted.left) / 2;
      if (covered < best.covered || (covered === best.covered && distance < best.distance)) best = { top, left, covered, distance };
    }
  }
  return best;
}

function placeToast(node) {
  if (node.hidden) return;
  node.style.top = '0px';
  node.style.left = '0px';
  const box = node.getBoundingClientRect();
  const spot = bestSpot(box.width, box.height);
  node.style.top = `${spot.top}px`;
  node.style.left = `${spot.left}px`;
}

export function toast(text, seconds) {
  const node = document.getElementById('toast');
  node.textContent = text;
  node.hidden = false;
  node.classList.remove('toast--out');
  placeToast(node);
  clearTimeout(hideTimer);
  clearTimeout(removeTimer);
  hideTimer = setTimeout(() => {
    node.classList.add('toast--out');
    removeTimer = setTimeout(() => { node.hidden = true; }, 250);
  }, Math.max(0.5, seconds) * 1000);
}

// A toast given as the screen changes is placed again over the new screen.
const replace = () => requestAnimationFrame(() => placeToast(document.getElementById('toast')));
document.addEventListener('aptiquiz:screen', replace);
addEventListener('resize', replace);
