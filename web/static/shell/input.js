// The page's input turned into game input: controls by event delegation
// (data-action + data-arg, data-key, data-back), switches, the physical
// keyboard, the back gesture and the rough-work pad's pointer.

const KEYBOARD_KEYS = { '*': 'X', x: 'X', X: 'X', '/': '/', '+': '+', '-': '-', '=': '=', Backspace: 'x', Delete: 'AC' };

function visible(node) {
  return node.offsetParent !== null && !node.disabled && !node.closest('[hidden]');
}

function firstVisible(app, selector) {
  return [...app.querySelectorAll(selector)].find(visible);
}

// `shell` tells whether a new screen is on its way in (the game has left the
// one on show, which then takes no taps), rests the focus at the end of the
// frame (restFocus), when the page is laid out anyway, and hears of each
// input the game has taken (handled), to lay out what it changed.
export function installInput(app, game, shell) {
  const adOverlay = document.getElementById('ad-overlay');
  const quitOverlay = document.getElementById('quit-overlay');

  document.addEventListener('click', (event) => {
    const shellControl = event.target.closest('[data-shell]');
    if (shellControl && shellControl.dataset.shell === 'reload') location.reload();
    const control = event.target.closest('[data-action], [data-key], [data-back]');
    if (!control || !app.contains(control) || control.disabled || shell.switching()) return;
    // A pointer click leaves the focus on the screen's resting place, not on
    // the control, so Enter keeps meaning "submit".
    if (event.detail > 0) shell.restFocus();
    if (control.hasAttribute('data-back')) {
      game.back();
      return;
    }
    // A control may be both a key and an action (submit, next, rough): the
    // key goes to the keypad first, then the action runs, as its listeners do.
    if (control.dataset.key !== undefined) game.pressKey(control.dataset.key);
    if (control.dataset.action !== undefined) game.invoke(control.dataset.action, argumentOf(control, app));
    shell.handled();
  });

  document.addEventListener('change', (event) => {
    const input = event.target;
    if (input.matches('input[type="checkbox"][data-field]') && app.contains(input) && !shell.switching()) {
      game.toggleChanged(input.dataset.field, input.checked);
      shell.handled();
    }
  });

  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || !adOverlay.hidden || !quitOverlay.hidden) return;
    if (event.key === 'Escape') {
      game.back();
      event.preventDefault();
      return;
    }
    if (event.key === 'Enter') {
      if (event.target instanceof HTMLButtonElement || event.target instanceof HTMLInputElement) return;
      if (event.target.closest?.('summary')) return;  // opens or closes its details
      const control = firstVisible(app, '[data-enter]');
      if (control) {
        control.click();
        event.preventDefault();
      }
      return;
    }
    const key = /^[0-9]$/.test(event.key) ? event.key : KEYBOARD_KEYS[event.key];
    if (!key) return;
    // Keys reach the keypad while it is on screen; the game decides what a
    // typed key opens (an operator opens the folded calculator).
    if (!firstVisible(app, '[data-key="0"]')) return;
    game.typeKey(key);
    shell.handled();
    const button = firstVisible(app, `[data-key="${CSS.escape(key)}"]`);
    if (button) flash(button);
    event.preventDefault();
  });

  installBackGesture(game);
  installPad(game);
}

// A control's text argument: data-arg, or the current text of the field
// named by data-arg-field (a multiple-choice button passes its own label).
function argumentOf(control, app) {
  if (control.dataset.arg !== undefined) return control.dataset.arg;
  const field = control.dataset.argField;
  if (field === undefined) return null;
  const source = app.querySelector(`[data-field="${CSS.escape(field)}"]`);
  return source ? source.textContent : '';
}

function flash(button) {
  button.classList.add('is-pressed');
  setTimeout(() => button.classList.remove('is-pressed'), 120);
}

// The browser's back gesture is the back key: a history entry of our own is
// re-pushed each time it is used up.
function installBackGesture(game) {
  if (history.state?.aptiquiz !== 'top') {
    history.replaceState({ aptiquiz: 'base' }, '');
    history.pushState({ aptiquiz: 'top' }, '');
  }
  addEventListener('popstate', () => {
    game.back();
    history.pushState({ aptiquiz: 'top' }, '');
  });
}

// Pointer on the rough-work pad, in pad units: 0..1 left to right and bottom
// to top. Only the first finger draws.
function installPad(game) {
  let activePointer = null;
  const handler = (event) => {
    const pad = event.target.closest('[data-pad]');
    if (!pad) return;
    if (event.type === 'pointerdown') {
      if (activePointer !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
      activePointer = event.pointerId;
      pad.setPointerCapture(event.pointerId);
    } else if (event.pointerId !== activePointer) {
      return;
    }
    const box = pad.getBoundingClientRect();
    const x = Math.min(1, Math.max(0, (event.clientX - box.left) / box.width));
    const y = Math.min(1, Math.max(0, 1 - (event.clientY - box.top) / box.height));
    const phase = event.type === 'pointerdown' ? 0 : event.type === 'pointermove' ? 1 : 2;
    if (phase === 2) activePointer = null;
    game.pointer(phase, x, y);
    event.preventDefault();
  };
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) {
    document.addEventListener(type, handler, { passive: false });
  }
}
