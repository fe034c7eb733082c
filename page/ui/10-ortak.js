// Shared page functions that touch the document: the action table and toasts.

// Actions by the name an element gives in data-act (see the click dispatch).
// Each screen's file adds its own: Object.assign(ACT, { ... }).
const ACT = {};

function eleman(id) {
  return document.getElementById(id);
}

// A message in the bottom right corner, as plain text, optionally with
// buttons given as [caption, function] pairs; it removes itself after `ms`.
function toast(mesaj, sinif, dugmeler, ms) {
  const kutu = document.createElement('div');
  kutu.className = 'toast' + (sinif ? ' ' + sinif : '');
  kutu.setAttribute('role', sinif === 'bad' ? 'alert' : 'status');
  const yazi = document.createElement('span');
  yazi.textContent = mesaj;
  kutu.appendChild(yazi);
  const liste = dugmeler || [];
  if (liste.length) {
    const satir = document.createElement('span');
    satir.className = 'toast-btns';
    for (const [baslik, fn] of liste) {
      const dugme = document.createElement('button');
      dugme.type = 'button';
      dugme.className = 'btn sm';
      dugme.textContent = baslik;
      dugme.addEventListener('click', () => {
        kutu.remove();
        hataliIs(fn);
      });
      satir.appendChild(dugme);
    }
    kutu.appendChild(satir);
  }
  eleman('toasts').appendChild(kutu);
  setTimeout(() => kutu.remove(), ms || (liste.length ? 9000 : 3500));
}

// Runs what the clerk asked for; a failure, also a later one of a promise,
// becomes the "Hata: " toast instead of passing silently.
function hataliIs(fn, ...args) {
  const goster = (e) => {
    console.error(e);
    toast('Hata: ' + (e && e.message ? e.message : String(e)), 'bad');
  };
  try {
    const sonuc = fn(...args);
    if (sonuc && typeof sonuc.then === 'function') sonuc.then(null, goster);
  } catch (e) {
    goster(e);
  }
}
