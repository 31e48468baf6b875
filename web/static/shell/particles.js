// The gift celebration's burst of confetti, drawn with CSS animations.

const PIECES = 28;

export function spawnParticles(node, fallbackHost) {
  if (matchMedia('(prefers-reduced-motion: reduce)').matches) return;
  const host = node.isConnected ? node : fallbackHost;
  for (let i = 0; i < PIECES; i++) {
    const piece = document.createElement('span');
    piece.className = 'particle';
    piece.style.setProperty('--dx', `${Math.round((Math.random() - 0.5) * 340)}px`);
    piece.style.setProperty('--dy', `${Math.round(-140 - Math.random() * 240)}px`);
    piece.style.setProperty('--hue', String(Math.round(Math.random() * 360)));
    piece.style.setProperty('--delay', `${Math.round(Math.random() * 180)}ms`);
    host.appendChild(piece);
    setTimeout(() => piece.remove(), 1900);
  }
}
