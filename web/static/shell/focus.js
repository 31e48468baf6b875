// Keyboard focus and spoken updates while the game shows and hides panels.
// The game only toggles `hidden`; this module keeps the focus where a
// keyboard or screen-reader player can go on from:
// - a panel marked data-focus-panel takes the focus when it opens (its
//   data-focus-first control, else its first control) and, when it closes
//   with the focus inside, gives it back to the control that opened it
//   (or, with data-focus-return="home", to the screen's resting place);
// - focus that would fall to the page body goes to the screen's resting
//   place ([data-focus-home], else [data-autofocus]);
// - a panel marked data-announce-panel is read out in the polite live region
//   when it opens: the texts of its [data-announce] parts, and with
//   data-announce-answer the answer just given.

const CONTROL = 'button, [href], input, [tabindex]:not([tabindex="-1"])';

// On screen, even while an ad makes the game inert behind it.
function shown(node) {
  return node.isConnected && !node.closest('[hidden]') && node.getClientRects().length > 0
    && getComputedStyle(node).visibility !== 'hidden';
}

function focusable(node) {
  return node && shown(node) && !node.disabled && !node.closest('[inert]');
}

function place(node) {
  if (!focusable(node)) return false;
  node.focus({ preventScroll: true });
  return document.activeElement === node;
}

function liveScreen(app) {
  return app.querySelector(':scope > [data-screen]');
}

// Where the focus rests on the live screen: in the last open panel, else on
// the screen's resting place. A pointer tap rests it there without a panel,
// so that Enter keeps meaning the screen's main control.
export function focusHome(app, { panels = true } = {}) {
  const root = liveScreen(app);
  if (!root) return;
  const open = panels && [...root.querySelectorAll('[data-focus-panel]')].filter(shown).pop();
  if (open && focusFirst(open)) return;
  for (const selector of ['[data-focus-home]', '[data-autofocus]', 'h1']) {
    const target = [...root.querySelectorAll(selector)].find(shown);
    if (target && place(target)) return;
  }
}

function focusFirst(panel) {
  const first = panel.querySelector('[data-focus-first]');
  if (first && place(first)) return true;
  return [...panel.querySelectorAll(CONTROL)].some(place);
}

function lost() {
  const active = document.activeElement;
  return !active || active === document.body || !focusable(active);
}

// Returns the settling step, to be run at the end of every frame.
export function installFocus(app) {
  const announcer = document.getElementById('announcer');
  const openers = new WeakMap();  // panel -> the control that had the focus when it opened
  let wasShown = new Set();
  let chosen = null;  // the multiple-choice answer picked for this question
  let lastFocus = null;

  document.addEventListener('focusin', (event) => { lastFocus = event.target; });
  document.addEventListener('click', (event) => {
    const choice = event.target.closest?.('[data-answer-choice]');
    if (choice) chosen = choice.textContent.trim();
  }, true);

  function announce(text) {
    if (!announcer || !text) return;
    // Emptied first, so the same words said twice in a row are heard twice.
    announcer.textContent = '';
    setTimeout(() => { announcer.textContent = text; }, 60);
  }

  function spoken(panel) {
    const parts = [...panel.querySelectorAll('[data-announce]')].filter(shown).map((node) => node.textContent.trim());
    const words = (parts.length ? parts : [panel.textContent.trim()]).filter(Boolean);
    let text = words.map((word) => (/[.!?]$/.test(word) ? word : word + '.')).join(' ');
    // A panel that says the answer itself (after a miss) is not followed by it again.
    const ownAnswer = [...panel.querySelectorAll('[data-announce-own-answer]')].some((node) => shown(node) && node.textContent.trim());
    if (panel.hasAttribute('data-announce-answer') && !ownAnswer) {
      const line = panel.closest('[data-screen]')?.querySelector('[data-spoken-answer]');
      const answer = chosen ?? line?.textContent.trim() ?? '';
      text += ` Your answer: ${answer || 'none'}`;
    }
    return text;
  }

  function settle() {
    const root = liveScreen(app);
    const panels = root ? [...root.querySelectorAll('[data-focus-panel], [data-announce-panel]')] : [];
    const now = new Set(panels.filter(shown));
    let moved = false;
    for (const panel of now) {
      if (wasShown.has(panel)) continue;
      if (panel.hasAttribute('data-announce-panel')) announce(spoken(panel));
      if (panel.hasAttribute('data-focus-panel')) {
        if (lastFocus && !panel.contains(lastFocus)) openers.set(panel, lastFocus);
        moved = focusFirst(panel) || moved;
      }
    }
    for (const panel of wasShown) {
      if (now.has(panel) || !panel.isConnected) continue;
      if (panel.hasAttribute('data-announce-answer')) chosen = null;
      if (!moved && lost() && panel.dataset.focusReturn !== 'home') moved = place(openers.get(panel));
    }
    wasShown = now;
    for (const toggle of root ? root.querySelectorAll('[aria-controls][aria-expanded]') : []) {
      const target = document.getElementById(toggle.getAttribute('aria-controls'));
      const expanded = String(Boolean(target) && !target.hidden);
      if (toggle.getAttribute('aria-expanded') !== expanded) toggle.setAttribute('aria-expanded', expanded);
    }
    if (lost() && document.getElementById('ad-overlay')?.hidden !== false) focusHome(app);
  }

  // Settled once per frame with changes, at its end (settleFocus), when the
  // frame's layout is done: what is on screen is then known without laying
  // the page out again, and never inside a tap's handling.
  let changed = false;
  const observer = new MutationObserver(() => { changed = true; });
  observer.observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden', 'disabled', 'inert'] });
  document.addEventListener('aptiquiz:screen', () => {
    wasShown = new Set();
    chosen = null;
  });
  return () => {
    if (observer.takeRecords().length) changed = true;
    if (!changed) return;
    changed = false;
    settle();
  };
}
