// Short messages at the bottom of the screen.

let hideTimer = 0;
let removeTimer = 0;

export function toast(text, seconds) {
  const node = document.getElementById('toast');
  node.textContent = text;
  node.hidden = false;
  node.classList.remove('toast--out');
  clearTimeout(hideTimer);
  clearTimeout(removeTimer);
  hideTimer = setTimeout(() => {
    node.classList.add('toast--out');
    removeTimer = setTimeout(() => { node.hidden = true; }, 250);
  }, Math.max(0.5, seconds) * 1000);
}
