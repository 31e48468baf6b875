// The mock papers' blueprints: JSON files beside the page, parsed here and
// handed to the game in a compact text form (the game's module carries no
// JSON parser). One record per line, fields split by tabs:
//   B id name / S name seconds right wrong skipped submit|time cutoff|- /
//   C count category... / G count generator...
// Marks in hundredths. Blueprints are split by U+001E.

const hundredths = (value) => Math.round(Number(value) * 100);
const plain = (text) => String(text).replace(/[\t\n\r\x1e]/g, ' ');

export function compactBlueprint(blueprint) {
  const lines = [`B\t${plain(blueprint.id)}\t${plain(blueprint.name)}`];
  for (const section of blueprint.sections) {
    const marks = section.marks ?? {};
    lines.push(['S', plain(section.name), Math.round(Number(section.minutes) * 60), hundredths(marks.right),
      hundredths(marks.wrong), hundredths(marks.skipped ?? 0), section.locks === 'at-time' ? 'time' : 'submit',
      section.cutoff === undefined ? '-' : hundredths(section.cutoff)].join('\t'));
    for (const item of section.mix) {
      const listed = item.categories ? ['C', item.count, ...item.categories.map(plain)] : ['G', item.count, ...item.generators];
      lines.push(listed.join('\t'));
    }
  }
  return lines.join('\n') + '\n';
}

// Every built-in blueprint, in menu order, as the game takes them.
export async function loadBlueprints() {
  const fetchJson = async (name) => {
    const response = await fetch(`./blueprints/${name}`);
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    return response.json();
  };
  const ids = await fetchJson('index.json');
  const blueprints = await Promise.all(ids.map((id) => fetchJson(`${encodeURIComponent(id)}.json`)));
  return blueprints.map(compactBlueprint).join('\x1e');
}
