// Sound effects synthesised with WebAudio (no sound files to download), and
// the vibration motor. The game decides whether a sound plays at all.

let context = null;
let loopTimer = 0;
let loopName = '';

function audioContext() {
  if (!context) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    context = new Context();
  }
  if (context.state === 'suspended') context.resume().catch(() => {});
  return context;
}

function tone(frequency, seconds, volume, type = 'sine', delay = 0) {
  const audio = audioContext();
  if (!audio || volume <= 0) return;
  const start = audio.currentTime + delay;
  const oscillator = audio.createOscillator();
  const gain = audio.createGain();
  oscillator.type = type;
  oscillator.frequency.setValueAtTime(frequency, start);
  gain.gain.setValueAtTime(0.0001, start);
  gain.gain.exponentialRampToValueAtTime(Math.max(0.0002, 0.2 * volume), start + 0.008);
  gain.gain.exponentialRampToValueAtTime(0.0001, start + seconds);
  oscillator.connect(gain).connect(audio.destination);
  oscillator.start(start);
  oscillator.stop(start + seconds + 0.02);
}

const effects = {
  buttonclick: (volume) => tone(740, 0.05, volume, 'triangle'),
  tick: (volume) => tone(1320, 0.025, volume * 0.5, 'square'),
  gift: (volume) => [523, 659, 784, 1047].forEach((hz, i) => tone(hz, 0.22, volume, 'triangle', i * 0.09)),
};

export function playSound(name, volume) {
  (effects[name] || effects.buttonclick)(volume);
}

// A looping effect (the ticking of a running offer or count), one at a time.
// Callers restart it on every step of their sequence: a loop that is already
// playing keeps its rhythm instead of ticking once per request.
export function loopSound(name, on) {
  if (on && loopTimer && loopName === name) return;
  clearInterval(loopTimer);
  loopTimer = 0;
  loopName = '';
  if (!on) return;
  loopName = name;
  playSound(name, 1);
  loopTimer = setInterval(() => playSound(name, 1), 250);
}

// Making the audio context is slow (tens of milliseconds on a phone): the
// shell asks for it in idle time, so that the first tap's sound costs
// nothing. Until a tap it stays suspended; the first sound resumes it.
export function prepareAudio() {
  audioContext();
}

export function vibrate() {
  if (navigator.vibrate) navigator.vibrate(35);
}
