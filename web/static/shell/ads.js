// The built-in house ad provider: an in-page overlay that plays a short promo
// with a close control. Closing before the end reports "skipped", after the
// end "finished". ?ads=off makes no ad ready; ?ads=fail fails every show.
// The shell loads this module when the first ad is shown; an ad is ready
// whenever the mode is not "off" (the shell answers that itself).

const PROMO_SECONDS = { rewardedVideo: 5, video: 3 };

export function createHouseAds(mode, report) {
  function showAd(placement, id) {
    if (mode === 'fail' || mode === 'off') {
      setTimeout(() => report(id, 'failed'), 0);
      return;
    }
    const overlay = document.getElementById('ad-overlay');
    const bar = overlay.querySelector('.ad__progress');
    const count = overlay.querySelector('.ad__count');
    const close = overlay.querySelector('.ad__close');
    const rewarded = placement === 'rewardedVideo';
    const seconds = PROMO_SECONDS[placement] ?? 3;
    overlay.querySelector('.ad__kind').textContent =
      rewarded ? 'Watch to the end for your reward' : 'A short break';
    overlay.dataset.placement = placement;
    overlay.dataset.state = 'playing';
    close.textContent = rewarded ? 'Skip' : 'Close';
    bar.style.setProperty('--fill', '0');
    count.textContent = String(seconds);
    overlay.hidden = false;
    // Keys, taps and focus stay with the ad until it closes.
    document.getElementById('app').inert = true;

    const started = performance.now();
    let finished = false;
    const timer = setInterval(() => {
      const elapsed = (performance.now() - started) / 1000;
      const left = Math.max(0, Math.ceil(seconds - elapsed));
      count.textContent = left > 0 ? String(left) : 'Thanks for watching';
      bar.style.setProperty('--fill', String(Math.min(1, elapsed / seconds)));
      if (elapsed >= seconds && !finished) {
        finished = true;
        overlay.dataset.state = 'finished';
        close.textContent = 'Close';
      }
    }, 100);
    close.onclick = () => {
      clearInterval(timer);
      close.onclick = null;
      overlay.hidden = true;
      document.getElementById('app').inert = false;
      delete overlay.dataset.state;
      report(id, finished ? 'finished' : 'skipped');
    };
    close.focus({ preventScroll: true });
  }

  return { showAd };
}
