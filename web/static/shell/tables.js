// Tables, lists of cards and bar charts, drawn from what the game's layout
// elements were given (web/platform/dom_layout.cpp decides when: only on a
// change). Loaded with the first screen that has one. Every text goes in as
// textContent.
//
// Rows arrive as text: the headings, then each row, split by U+001E; the
// cells of each split by U+001F. Bars the same way: label U+001F value.

const FIELD = '\x1f';
const RECORD = '\x1e';
const SVG = 'http://www.w3.org/2000/svg';

function add(parent, tag, text) {
  const node = parent.appendChild(document.createElement(tag));
  if (text) node.textContent = text;
  return node;
}

const rounded = (value) => (typeof value === 'number' ? Math.round(value * 100) / 100 : value);

function addSvg(parent, tag, attributes) {
  const node = parent.appendChild(document.createElementNS(SVG, tag));
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, rounded(value));
  return node;
}

const split = (packed) => packed.split(RECORD).map((line) => (line === '' ? [] : line.split(FIELD)));

// The mastery map (data-render="map"): rows of category, generator number,
// name, band and predicted success become a heading per category and a
// cell per generator, a button shaded by its band that shows its place in
// the category and tells a screen reader the rest.
function renderMap(node, rows) {
  node.replaceChildren();
  let group;
  let cells;
  for (const [category, number, name, band, predicted] of rows) {
    if (category !== group) {
      group = category;
      const section = add(node, 'section');
      section.className = 'map__group';
      add(section, 'h3', category).className = 'map__category';
      cells = add(section, 'ul');
      cells.className = 'map__cells';
    }
    const cell = add(add(cells, 'li'), 'button');
    cell.type = 'button';
    cell.className = `map__cell map__cell--${(band || '').replace(/ /g, '-')}`;
    cell.dataset.action = 'ShowMastery';
    cell.dataset.arg = number;
    // The number shown, the whole of it heard: a name that starts with
    // what the cell shows. No hidden text of its own: the map has 142 cells,
    // and every element more is laid out each time Progress opens.
    cell.textContent = name.slice(name.lastIndexOf(' ') + 1);
    cell.setAttribute('aria-label', `${name}: ${band}, ${predicted}`);
  }
}

// A group of toggle buttons (data-render="pressed"): its one cell is the
// argument of the button pressed in; every button of the group says whether
// it is (aria-pressed).
function renderPressed(node, rows) {
  const pressed = rows[0]?.[0];
  for (const button of node.querySelectorAll('[data-arg]')) button.setAttribute('aria-pressed', String(button.dataset.arg === pressed));
}

// A card's cells have a height limit (the style sheet's): one taller than
// its box scrolls inside the card, and takes the keyboard focus so that it
// can be scrolled without a pointer. Checked whenever the list's size
// changes (laid out, a card opened, the screen turned); a list whose
// screen has gone is let go.
const scrolling = new ResizeObserver((entries) => {
  for (const { target } of entries) {
    if (!target.isConnected) scrolling.unobserve(target);
    for (const cell of target.querySelectorAll('dd')) {
      if (cell.scrollHeight > cell.clientHeight + 1) cell.tabIndex = 0;
      else cell.removeAttribute('tabindex');
    }
  }
});

// The cards of a list: a <dl> of heading and cell per row (<li> in a list).
// The column named by data-reveal goes behind a disclosure of its own,
// "Show solution" for "Solution", left out where the cell is empty.
function renderCards(node, headings, rows) {
  const item = node.matches('ol, ul') ? 'li' : 'div';
  const reveal = headings.indexOf(node.dataset.reveal);
  node.replaceChildren();
  for (const row of rows) {
    const card = add(node, item);
    const list = add(card, 'dl');
    headings.forEach((heading, column) => {
      if (column === reveal) return;
      const pair = add(list, 'div');
      add(pair, 'dt', heading);
      add(pair, 'dd', row[column]);
    });
    if (reveal < 0 || !row[reveal]) continue;
    const more = add(card, 'details');
    add(more, 'summary', `Show ${headings[reveal].toLowerCase()}`);
    add(more, 'p', row[reveal]);
  }
  scrolling.observe(node);
}

// A <table> gets a head row of column headings (scope="col") and a body;
// its caption stays. Any other element becomes a list of cards.
export function renderRows(node, packed) {
  const [headings, ...rows] = split(packed);
  if (node.dataset.render === 'map') {
    renderMap(node, rows);
    return;
  }
  if (node.dataset.render === 'pressed') {
    renderPressed(node, rows);
    return;
  }
  if (node.dataset.rowAction) {
    renderButtons(node, rows);
    return;
  }
  if (node instanceof HTMLTableElement) {
    const { caption } = node;
    node.replaceChildren(...(caption ? [caption] : []));
    const head = add(add(node, 'thead'), 'tr');
    for (const heading of headings) add(head, 'th', heading).scope = 'col';
    const body = add(node, 'tbody');
    for (const row of rows) {
      const line = add(body, 'tr');
      for (let column = 0; column < Math.max(headings.length, row.length); column++) add(line, 'td', row[column]);
    }
    return;
  }
  renderCards(node, headings, rows);
}

// A list whose rows are controls (data-row-action="Action"): each row is a
// button for that action with its first cell as the argument. The palette's
// cells (data-row-kind="cells") show their number, carry their state for the
// style sheet and their spoken name; a tile shows the other cells as lines.
function renderButtons(node, rows) {
  const cells = node.dataset.rowKind === 'cells';
  const focused = node.contains(document.activeElement) ? document.activeElement.dataset.arg : null;
  node.replaceChildren();
  for (const [argument, ...rest] of rows) {
    const holder = cells ? node : add(node, 'li');
    const button = add(holder, 'button');
    button.type = 'button';
    button.className = cells ? 'cell' : 'tile';
    button.dataset.action = node.dataset.rowAction;
    button.dataset.arg = argument;
    if (cells) {
      const [text, state, name] = rest;
      button.textContent = text;
      button.dataset.state = state;
      button.setAttribute('aria-label', name);
      if (state.includes('current')) button.setAttribute('aria-current', 'step');
    } else {
      const [name, ...lines] = rest;
      add(button, 'strong', name).className = 'tile__name';
      for (const line of lines.filter(Boolean)) add(button, 'span', line).className = 'tile__line';
    }
    if (argument === focused) button.focus({ preventScroll: true });
  }
}

// The chart's drawing units: 300 across, about a pixel each on a phone. The
// bars stand on a base line on a scale from 0 to `top`; their labels are
// text under it and their values text over each bar (HTML, so contrast
// checks can read them), both thinned to every k-th bar (counted from the
// newest) where they would run into each other. Hidden from screen
// readers: a table beside the chart carries the values.
const WIDTH = 300;
const HEIGHT = 120;
const LABEL_SIZE = 11;

export function renderBars(node, packed, top) {
  const bars = split(packed).filter((bar) => bar.length > 0)
    .map(([label, value]) => [label, Number(value), String(rounded(Number(value)))]);
  const plot = document.createElement('div');
  plot.className = 'chart__plot';
  const svg = addSvg(plot, 'svg', {
    viewBox: `0 0 ${WIDTH} ${HEIGHT}`, class: 'chart__svg', 'aria-hidden': 'true', focusable: 'false',
  });
  addSvg(svg, 'line', { class: 'chart__base', x1: 0, y1: HEIGHT, x2: WIDTH, y2: HEIGHT });
  const values = add(plot, 'div');
  values.className = 'chart__values';
  const labels = document.createElement('div');
  labels.className = 'chart__labels';
  const slot = WIDTH / Math.max(bars.length, 10);
  const longest = Math.max(1, ...bars.flatMap(([label, , text]) => [label.length, text.length]));
  const every = Math.max(1, Math.ceil((longest * LABEL_SIZE * 0.62 + 4) / slot));
  bars.forEach(([label, value, text], i) => {
    const share = top > 0 ? Math.min(1, Math.max(0, value / top)) : 0;
    const height = Math.max(share * (HEIGHT - 2), 1);
    const x = slot * i;
    addSvg(svg, 'rect', {
      class: 'chart__bar', x: x + slot * 0.15, y: HEIGHT - height, width: slot * 0.7, height, rx: 1.5,
    });
    if ((bars.length - 1 - i) % every !== 0) return;
    const left = `${rounded(((x + slot / 2) / WIDTH) * 100)}%`;
    add(labels, 'span', label).style.left = left;
    const shown = add(values, 'span', text);
    shown.style.left = left;
    shown.style.bottom = `${rounded((height / HEIGHT) * 100)}%`;
  });
  node.replaceChildren(plot, labels);
}

// A pie of the values (data-render chart with slices): one wedge per value,
// its share of their sum, and a key of label and value beside it (the
// values, not the shares: a question may ask for a share). Hidden
// from screen readers: the table beside it carries the same values as text.
const PIE_RADIUS = 50;
const PIE_HUES = 6;
export function renderPie(node, packed) {
  const slices = split(packed).filter((slice) => slice.length > 0).map(([label, value]) => [label, Number(value)]);
  const sum = slices.reduce((total, [, value]) => total + Math.max(0, value), 0);
  const svg = addSvg(document.createDocumentFragment(), 'svg', {
    viewBox: `-${PIE_RADIUS} -${PIE_RADIUS} ${2 * PIE_RADIUS} ${2 * PIE_RADIUS}`,
    class: 'chart__svg chart__pie', 'aria-hidden': 'true', focusable: 'false',
  });
  const key = document.createElement('ul');
  key.className = 'chart__key';
  key.setAttribute('aria-hidden', 'true');
  let start = 0;
  const point = (turn) => [PIE_RADIUS * Math.sin(2 * Math.PI * turn), -PIE_RADIUS * Math.cos(2 * Math.PI * turn)]
    .map((coordinate) => rounded(coordinate));
  slices.forEach(([label, value], i) => {
    const share = sum > 0 ? Math.max(0, value) / sum : 0;
    const tone = `chart__slice--${i % PIE_HUES}`;
    if (share >= 0.9999) {
      addSvg(svg, 'circle', { class: `chart__slice ${tone}`, r: PIE_RADIUS });
    } else if (share > 0) {
      const [x1, y1] = point(start);
      const [x2, y2] = point(start + share);
      addSvg(svg, 'path', {
        class: `chart__slice ${tone}`,
        d: `M0 0L${x1} ${y1}A${PIE_RADIUS} ${PIE_RADIUS} 0 ${share > 0.5 ? 1 : 0} 1 ${x2} ${y2}Z`,
      });
    }
    start += share;
    const entry = add(key, 'li');
    add(entry, 'span').className = `chart__swatch ${tone}`;
    add(entry, 'span', `${label}: ${Math.round(value)}`);
  });
  node.replaceChildren(svg, key);
}
