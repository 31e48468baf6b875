// The page side of aptiquiz: loads the game (WebAssembly), shows its screens,
// turns the page's events into game input, and gives the game the browser
// services it asks for through window.aptiquizShell. Generated text only
// ever goes into the page as textContent.

import createAptiquiz from './aptiquiz.js';
import { attachFit, fitSizes, runPendingFits } from './shell/fit.js';
import { focusHome, installFocus } from './shell/focus.js';
import { historyDatabase, historyWritten, openHistory, readHistory } from './shell/history.js';
import { installInput } from './shell/input.js';
import { storeAdd, storeClear, storeGet, storeSet, storeVersion } from './shell/store.js';

// What the first screen does not need comes when first asked for: sound,
// confetti, ads, toasts, the share card, the history's writer and the
// tables and charts. Each call runs as a task of its own (a
// tap's sound does not lengthen the tap's handling) and calls keep their
// order; a module that failed to load is asked for again next time.
const later = (load) => {
  let module = null;
  return (use) => {
    module ??= load().catch((error) => {
      module = null;
      throw error;
    });
    module.then((loaded) => setTimeout(() => use(loaded), 0))
      .catch((error) => console.log('Module not loaded: ' + error));
  };
};
const withAudio = later(() => import('./shell/audio.js'));
const withParticles = later(() => import('./shell/particles.js'));
const withShare = later(() => import('./shell/share.js'));
const withToasts = later(() => import('./shell/toast.js'));
const toast = (...args) => withToasts((toasts) => toasts.toast(...args));
const withHistoryWriter = later(() => import('./shell/history-write.js'));
const withTables = later(() => import('./shell/tables.js'));

const params = new URLSearchParams(location.search);
const adMode = params.get('ads') || 'house';
const withAds = later(() => import('./shell/ads.js').then((ads) =>
  ads.createHouseAds(adMode, (id, result) => game.adFinished(id, result))));
const MAX_FRAME_SECONDS = 0.25;
let app = null;  // once the page is parsed
let game = null;
// The mock papers' screens come with a fuller module of the game, loaded
// when a paper is first asked for; it then takes over from the first one.
let fullGame = false;
const loadFullGame = () => import('./aptiquiz-full.js');
const loadBlueprints = () => import('./shell/mocks.js').then((mocks) => mocks.loadBlueprints());
// The rest of the game comes after the first screen: the generators, in a
// module of their own (shell/generators.js), and the markup of the screens
// after the menu. Until they are in, a tap on the game waits for them, so
// no screen asks for a question it cannot make or a screen it lacks.
let gameRest = null;
let gameRestIn = false;
function withGameRest() {
  gameRest ??= Promise.all([
    import('./shell/generators.js').then((module) => module.loadGenerators(() => game)),
    loadLaterScreens(),
  ]).then(() => {
    gameRestIn = true;
    game.generatorsReady();
    document.documentElement.dataset.rest = 'in';
  }).catch((error) => {
    gameRest = null;
    throw error;
  });
  return gameRest;
}
// The built page holds the menu's markup alone; the other screens' markup
// comes in a file of its own (an unbuilt page holds them all already).
async function loadLaterScreens() {
  if (screenTemplate('Pattern')) return;
  const response = await fetch('./later-screens.html');
  if (!response.ok) throw new Error(`later-screens.html: ${response.status}`);
  document.body.insertAdjacentHTML('beforeend', await response.text());
}
// The game the page's events reach: whichever module runs.
const currentGame = new Proxy({}, { get: (_, name) => (...args) => game[name](...args) });

// A screen's markup: a template, or (in the built page) inert text that
// becomes a template when first asked for, so that the page's parse builds
// no screen but the first.
const SCREEN_MARKUP = 'template[data-screen], script[type="text/html"][data-screen]';
function screenTemplate(name) {
  const selector = `[data-screen="${CSS.escape(name)}"]`;
  const template = document.querySelector(`template${selector}`);
  if (template) return template;
  const text = document.querySelector(`script[type="text/html"]${selector}`);
  if (!text) return null;
  const made = document.createElement('template');
  made.dataset.screen = name;
  made.innerHTML = text.textContent;
  text.replaceWith(made);
  return made;
}

function createScreen(name) {
  const template = screenTemplate(name);
  if (!template) {
    const missing = document.createElement('section');
    missing.className = 'screen';
    missing.dataset.screen = name;
    return missing;
  }
  return template.content.firstElementChild.cloneNode(true);
}

// The styles of the Progress and Review screens are not part of a first
// visit: they load in idle time after the first screen, or when one of
// these screens is asked for first, and such a screen goes into the page
// only once they are in (never unstyled). A failed load lets it in anyway.
const laterStyled = (name) => ['Progress', 'Review', 'Mock', 'Exam', 'MockReport'].includes(name);
let laterStyles = null;  // 'loading', then 'in'
function loadLaterStyles() {
  if (laterStyles) return;
  laterStyles = 'loading';
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = './progress-review.css';
  link.onload = link.onerror = () => { laterStyles = 'in'; };
  document.head.append(link);
}
const waitsForStyles = (name) => laterStyled(name) && laterStyles !== 'in';

// What a tap changes is laid out in a task of its own right after the tap's,
// so that the frame after only paints it: laid out inside the tap's handling,
// or in the frame, it would make one long task, and a long task is a late
// answer to the next tap. (After a long tap the browser may draw its frame
// first; the task then finds the page laid out.) A new screen goes into the
// page in that task: the tap that asked for it only builds it, and a frame
// before the task leaves the old one on show, which takes no taps (the game
// has left it). The new screen takes the focus in the frame.
let arriving = null;
let autofocus = null;
let layoutQueued = false;
function layOutSoon() {
  if (layoutQueued) return;
  layoutQueued = true;
  nextTask().then(() => {
    layoutQueued = false;
    putArrivingScreen();
    runPendingFits();
    void app.offsetHeight;  // lays the page out now
  });
}

function showScreen(root) {
  arriving = root;
  attachFit(root);
  layOutSoon();
}

function putArrivingScreen() {
  if (!arriving) return;
  if (waitsForStyles(arriving.dataset.screen)) {
    loadLaterStyles();  // a later frame puts it in
    return;
  }
  const root = arriving;
  arriving = null;
  // The first screen is drawn as it is; a later one fades in (not one built
  // again in place, as a screen is once the history is in).
  const leaving = app.querySelector(':scope > [data-screen]');
  if (leaving && leaving.dataset.screen !== root.dataset.screen) root.classList.add('screen--later');
  app.replaceChildren(root);
  autofocus = root.querySelector('[data-autofocus]');
  focusToRest = false;  // the new screen's own resting place is taken instead
  document.dispatchEvent(new CustomEvent('aptiquiz:screen', { detail: root.dataset.screen }));
}

function quit() {
  const overlay = document.getElementById('quit-overlay');
  overlay.hidden = false;
  app.inert = true;  // the game behind takes no more taps, keys or focus
  overlay.querySelector('button').focus({ preventScroll: true });
  window.close();
}


window.aptiquizShell = {
  storeGet,
  storeSet,
  storeAdd,
  storeClear,
  storeVersion,
  historyAppend: (record) => withHistoryWriter((writer) =>
    writer.appendRecord(record, historyDatabase(), historyWritten)),
  attemptAppend: (attempt) => withHistoryWriter((writer) =>
    writer.appendAttempt(attempt, historyDatabase(), { storeGet, storeSet })),
  createScreen,
  showScreen,
  historyWait,
  toast,
  playSound: (...args) => withAudio((audio) => audio.playSound(...args)),
  loopSound: (...args) => withAudio((audio) => audio.loopSound(...args)),
  vibrate: () => withAudio((audio) => audio.vibrate()),
  adReady: () => adMode !== 'off',  // known before the provider loads
  showAd: (placement, id) => withAds((ads) => ads.showAd(placement, id)),
  // The game passes the share card's whole text (lines joined by "\n").
  captureScreenshot: (path, cardText) => withShare((card) => card.captureScreenshot(path, app, cardText)),
  share: (details) => withShare((card) => card.share(details, toast)),
  openStorePage: (url) => window.open(url, '_blank', 'noopener'),
  renderRows: (node, rows) => withTables((tables) => tables.renderRows(node, rows)),
  renderBars: (node, bars, top) => withTables((tables) => tables.renderBars(node, bars, top)),
  renderPie: (node, slices) => withTables((tables) => tables.renderPie(node, slices)),
  spawnParticles: (node) => withParticles((confetti) => confetti.spawnParticles(node, app)),
  quit,
};

// The game's clock: one frame per animation frame, paused with the tab.
let lastFrame = 0;
let settleFocus = () => {};
let focusToRest = false;
function frame(now) {
  const seconds = lastFrame ? Math.min(MAX_FRAME_SECONDS, (now - lastFrame) / 1000) : 0;
  lastFrame = now;
  if (!layoutQueued) putArrivingScreen();
  game.frame(seconds);
  runPendingFits();
  if (autofocus?.isConnected) autofocus.focus({ preventScroll: true });
  autofocus = null;
  if (focusToRest) focusHome(app, { panels: false });
  focusToRest = false;
  settleFocus();
  requestAnimationFrame(frame);
}

// A task of its own, at once (timers nested this deep would wait 4 ms each).
const nextTask = () => new Promise((resolve) => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => resolve();
  channel.port2.postMessage(null);
});

// Draws come from ?seed=N when given (a replayable game), else from crypto.
// ?log writes the game's routine log lines to the console (the answer of each
// question among them), as the browser tests read them.
function seed() {
  const given = Number.parseInt(params.get('seed') ?? '', 10);
  if (Number.isFinite(given) && given >= 0) return given >>> 0;
  const value = new Uint32Array(1);
  crypto.getRandomValues(value);
  return value[0];
}

// ?screen=NAME opens another screen first (for testing); Main otherwise.
// The screen the address asks for (?screen=NAME), once its markup is in;
// the main menu otherwise.
async function firstScreen() {
  const asked = params.get('screen');
  if (!asked || asked === 'Main') return 'Main';
  if (!screenTemplate(asked)) await withGameRest().catch((error) => console.log(error));
  return screenTemplate(asked) ? asked : 'Main';
}

// This script runs as soon as it has arrived, while the page is still being
// parsed, so that the game's module and the stored history load alongside;
// the screens are only touched once the page is all in.
const pageParsed = () => (document.readyState !== 'loading' ? Promise.resolve()
  : new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true })));

// A screen that read the player's history before it was all in says so
// until the game builds it again with the whole of it.
function historyWait(root) {
  if (root.querySelector('.history-wait')) return;
  const note = document.createElement('p');
  note.className = 'history-wait';
  note.setAttribute('role', 'status');
  note.textContent = 'Loading your history';
  root.classList.add('screen--history-wait');
  root.append(note);
}

// The stored history comes after the first screen: the newest records at
// once (the game numbers its stages after them), the rest a chunk per idle
// period.
const idle = window.requestIdleCallback ?? ((run) => setTimeout(run, 500));
const historyIdle = window.requestIdleCallback ?? ((run) => setTimeout(run, 20));
function loadHistoryLater() {
  const target = game;  // a module that takes over reads the history afresh
  let first = true;
  let deadline = null;  // of the idle period the last chunk came in
  const wait = () => new Promise((resolve) => {
    if (first) {
      first = false;
      nextTask().then(resolve);
    } else if (deadline?.timeRemaining() > 10) {
      resolve();  // the same idle period has room for another chunk
    } else {
      historyIdle((given) => {
        deadline = given;
        resolve();
      }, { timeout: 250 });
    }
  });
  readHistory((chunk) => target.loadHistory(chunk), wait, (attempts) => target.loadAttempts(attempts)).finally(() => {
    target.historyLoaded();
    document.documentElement.dataset.history = 'in';
    performance.mark('aptiquiz-history-in');
    warmFigures();
    // Records come in during a stage: the figures catch up once it is over.
    document.addEventListener('aptiquiz:screen', (event) => {
      if (!PLAYING_SCREENS.includes(event.detail)) warmFigures();
    });
  });
}

// The figures the menus show of the whole history (Progress, the mastery
// map, Daily practice's pick) are worked out ahead, one per idle period,
// so that a tap finds them ready; never during play.
const PLAYING_SCREENS = ['Pattern', 'Exam'];
let warming = false;
function warmFigures() {
  if (warming) return;
  warming = true;
  const step = () => {
    if (!PLAYING_SCREENS.includes(game.currentScreen()) && game.warmFigures()) {
      historyIdle(step, { timeout: 2000 });
    } else {
      warming = false;
    }
  };
  historyIdle(step, { timeout: 2000 });
}

async function main() {
  // The database opens while the module loads; its records are read after
  // the first screen is up.
  openHistory();
  [game] = await Promise.all([createAptiquiz(), pageParsed()]);
  app = document.getElementById('app');
  installFullScreens();
  holdTapsForGameRest();
  installInput(app, currentGame, {
    switching: () => arriving !== null,
    restFocus: () => { focusToRest = true; },
    handled: layOutSoon,
  });
  settleFocus = installFocus(app);
  document.documentElement.dataset.ready = 'true';
  const first = await firstScreen();
  if (wantsMockPaper()) {
    await startFullGame('Exam');
  } else {
    // A first screen that asks questions (a stage, Review) waits for them.
    if (first !== 'Main') await withGameRest();
    game.start(first, seed(), params.has('log'), true);
    loadHistoryLater();
  }
  putArrivingScreen();  // no tap to keep short: the first screen goes in at once
  // Its first layout (the page's first, the dearest) is a task of its own:
  // inside the first frame, with the game's frame and the focus, it made
  // one long task on a slow phone.
  await nextTask();
  void app.offsetHeight;
  requestAnimationFrame(frame);
  // The menu's questions, right after its first frame.
  requestAnimationFrame(() => setTimeout(() => withGameRest()
    .catch((error) => console.log('Generators not loaded: ' + error)), 0));
  // Sound is made ready, and the offline cache filled, while the player
  // looks at the menu: neither holds up the first screen.
  idle(() => withAudio((audio) => audio.prepareAudio()), { timeout: 3000 });
  const warmUp = {
    idle,
    screen: (name) => {
      if (!waitsForStyles(name)) return createScreen(name);
      loadLaterStyles();  // laid out unstyled, it would warm up nothing
      return null;
    },
    box: () => ({ width: app.clientWidth, height: app.clientHeight }),
    fitSizes,
  };
  // From the first idle period: one piece is a short task, so a quick
  // player's first tap waits little, and the first screen's own panels (a
  // verdict) are warm before a quick answer opens them.
  // The first screen warms up first: its panels have not been laid out yet;
  // then the others, once their markup is in.
  const screens = () => [first, ...[...document.querySelectorAll(SCREEN_MARKUP)].map((markup) => markup.dataset.screen)
    .filter((name) => name !== first).sort((a, b) => (b === 'Pattern') - (a === 'Pattern'))];
  withGameRest().catch(() => {}).finally(() => idle(() => import('./shell/warm-up.js')
    .then((module) => module.warmUpScreens(screens(), warmUp))
    .catch((error) => console.log('Module not loaded: ' + error))));
  // So are the modules of the first answer and of the progress screens,
  // those screens' styles, and the tab's icon: an SVG picture, which the
  // browser draws in a document of its own (some 10 ms of a phone's main
  // thread, in the start's critical path were the page to name it).
  idle(() => {
    addTabIcon();
    withHistoryWriter(() => {});
    withTables(() => {});
    loadLaterStyles();
  });
  // The offline cache is for later visits: the worker (which fetches every
  // file the cache holds) starts only once the first screen has been drawn,
  // so that none of its fetches competes with the first visit's.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    requestAnimationFrame(() => setTimeout(() => idle(() => navigator.serviceWorker.register('./sw.js')
      .catch((error) => console.log('Offline cache unavailable: ' + error)), { timeout: 3000 }), 0));
  }
}

// A paper in the address (?mock=ID&seed=S), or one left in progress by a
// reload, opens on the exam screen of the fuller module.
const PAPER_IN_PROGRESS = 'MockInProgress';
function wantsMockPaper() {
  if (params.has('mock')) return true;
  if (params.has('screen')) return false;
  // Read as it lies, so the store's own start (and its catching up with the
  // database) keeps its time.
  try {
    return !!localStorage.getItem('aptiquiz:' + PAPER_IN_PROGRESS);
  } catch {
    return false;
  }
}

// The fuller module's own screens come in a file of their own (the page of
// a first visit leaves them out); a page that holds them already keeps them.
async function loadFullScreens() {
  if (screenTemplate('Exam')) return;
  const response = await fetch('./full-screens.html');
  if (!response.ok) throw new Error(`full-screens.html: ${response.status}`);
  document.body.insertAdjacentHTML('beforeend', await response.text());
}

// Starts the fuller module on `screen` with the blueprints, then reads it the
// history; the first module, if any, is left for good (its screen goes with it).
async function startFullGame(screen) {
  const [{ default: createFull }, blueprints] =
    await Promise.all([loadFullGame(), loadBlueprints(), loadFullScreens(), withGameRest()]);
  const full = await createFull();
  full.generatorsReady();
  full.setBlueprints(blueprints);
  if (params.has('mock')) {
    const asked = Number.parseInt(params.get('seed') ?? '', 10);
    full.setMock(params.get('mock'), Number.isFinite(asked) && asked >= 0 ? asked : -1);
  }
  fullGame = true;
  game = full;
  game.start(screen, seed(), params.has('log'), true);
  loadHistoryLater();
  layOutSoon();
}

// A control with data-full-screen="NAME" opens a screen of the fuller
// module: until that module runs, the tap loads it instead of reaching the game.
let fullLoading = false;
function installFullScreens() {
  app.addEventListener('click', (event) => {
    const control = event.target.closest('[data-full-screen]');
    if (!control || fullGame) return;
    event.stopImmediatePropagation();
    event.preventDefault();
    if (fullLoading) return;
    fullLoading = true;
    startFullGame(control.dataset.fullScreen)
      .catch((error) => { toast('Mock tests could not be loaded. Try again.', 2); console.log(error); })
      .finally(() => { fullLoading = false; });
  }, { capture: true });
}

// A tap made before the generators are in is kept, and made again once they
// are (a slow line says it is waiting); one that finds them gone fetches
// them again.
let heldTap = null;
function holdTapsForGameRest() {
  app.addEventListener('click', (event) => {
    if (gameRestIn) return;
    const control = event.target.closest('[data-action], [data-key], [data-back]');
    if (!control) return;
    event.stopImmediatePropagation();
    event.preventDefault();
    if (heldTap) return;
    heldTap = control;
    const slow = setTimeout(() => toast('Loading the questions', 2), 400);
    withGameRest().then(() => {
      if (heldTap.isConnected) heldTap.click();
    }).catch((error) => {
      toast('The questions could not be loaded. Try again.', 2);
      console.log(error);
    }).finally(() => {
      clearTimeout(slow);
      heldTap = null;
    });
  }, { capture: true });
}

function addTabIcon() {
  const link = document.createElement('link');
  link.rel = 'icon';
  link.type = 'image/svg+xml';
  link.href = 'icons/icon.svg';
  document.head.append(link);
}

function loadFailed(error) {
  console.error(error);
  pageParsed().then(() => { document.getElementById('load-error').hidden = false; });
}
// The game's loader reports a module that could not be fetched or compiled
// only as an unhandled rejection.
addEventListener('unhandledrejection', (event) => { if (!game) loadFailed(event.reason); });
main().catch(loadFailed);

// For tests and the measurement script.
window.aptiquizGame = () => game;
