// The site kept by the browser for visits without a connection (service_worker.js), and the
// offer to start a new version of it that this visit found.

// Called once the first screen is up: filling the cache takes the machine for a while.
export async function keepSiteOffline() {
  if (!('serviceWorker' in navigator)) return;
  const hadWorker = Boolean(navigator.serviceWorker.controller);
  let registration;
  try {
    registration = await navigator.serviceWorker.register('service_worker.js');
  } catch (error) {
    console.warn('The site is not kept for offline visits:', error);
    return;
  }
  const offer = () => {
    if (!hadWorker || !registration.waiting) return;
    const button = document.getElementById('new-version');
    button.hidden = false;
    button.onclick = () => registration.waiting?.postMessage('take-over');
  };
  offer();
  registration.addEventListener('updatefound', () => {
    const coming = registration.installing;
    coming?.addEventListener('statechange', () => { if (coming.state === 'installed') offer(); });
  });
  // Reloaded only when the player asked for the new version; a first visit's worker taking
  // over changes nothing on the page.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (hadWorker) location.reload();
  });
}
