// Loading and saving the data document, the heartbeat and closing the program.
//
// Server mode: the page came from the program and its first load succeeded;
// the document lives in the program's data folder. Browser mode: the page was
// opened on its own or the program refused it; the document lives in this
// browser's local storage until the clerk takes a backup.

// The program writes its session token over the placeholder when it delivers
// the page; a page opened from disk still carries the placeholder, which
// begins with two underscores.
const TOKEN = typeof window.__TOKEN__ === 'string' && !window.__TOKEN__.startsWith('__') ? window.__TOKEN__ : null;
const LS_KEY = 'kalvora.v1';

const KAYIT_BEKLEME = 450; // ms after the last edit
const KAYIT_ERTELEME = 300; // ms between retries while a save is still running
const NABIZ_ARALIGI = 30000;
const KAPATMA_BEKLEME = 600; // lets the last save reach the program before it quits

let kayitZamanlayici = null;
let kaydediliyor = false;
let kirli = false;
// Set by a failed save and cleared by the next good one: until then the
// status line keeps saying so, whatever the clerk edits meanwhile.
let kayitHatali = false;
let kapandi = false;
let nabiz = null;
// Set once a newer tab has taken over the document.
let sekmeBirakti = false;

function durumYaz(metin) {
  const el = eleman('kayitDurum');
  el.textContent = metin;
  el.classList.toggle('bad', metin === 'KAYDEDİLEMEDİ!');
}

async function api(yontem, yol, govde) {
  const istek = { method: yontem, headers: { 'X-Token': TOKEN || '' } };
  if (govde !== undefined) {
    istek.headers['Content-Type'] = 'application/json';
    istek.body = JSON.stringify(govde);
  }
  const yanit = await fetch(yol, istek);
  if (!yanit.ok) {
    const metin = await yanit.text().catch(() => '');
    throw new Error(metin || 'HTTP ' + yanit.status);
  }
  return (yanit.headers.get('Content-Type') || '').includes('json') ? yanit.json() : yanit.text();
}

function yereldenYukle() {
  mode = 'local';
  try {
    veriyiYerlestir(migrate(JSON.parse(localStorage.getItem(LS_KEY) || '{}')));
  } catch (e) {
    console.error(e);
    veriyiYerlestir(migrate({}));
  }
}

async function yukle() {
  if (TOKEN) {
    try {
      const yanit = await api('GET', '/api/data');
      // A text where the document should be would start the page from
      // defaults and the first save would put them over the clerk's data.
      if (typeof yanit === 'string') throw new Error('Sunucu yanıtı okunamadı');
      veriyiYerlestir(migrate(yanit));
      mode = 'server';
      return;
    } catch (e) {
      console.error(e);
      toast('Program sunucusuna bağlanılamadı; veriler tarayıcı belleğinde tutulacak.', 'bad');
    }
  }
  yereldenYukle();
}

// Every edit: the whole document goes out once, 450 ms after the last one.
function kaydet() {
  // A tab that gave way to a newer one no longer saves: its copy of the
  // document would overwrite the newer tab's work.
  if (sekmeBirakti) return;
  kirli = true;
  if (!kayitHatali) durumYaz('Kaydediliyor…');
  clearTimeout(kayitZamanlayici);
  kayitZamanlayici = setTimeout(kaydetSimdi, KAYIT_BEKLEME);
}

function belgeyiYaz() {
  if (mode === 'server') return api('POST', '/api/data', data);
  return new Promise((tamam) => {
    localStorage.setItem(LS_KEY, JSON.stringify(data));
    tamam();
  });
}

function kaydetSimdi() {
  clearTimeout(kayitZamanlayici);
  kayitZamanlayici = null;
  // Before the load there is nothing of the clerk's to save, and saving the
  // empty state would overwrite the stored document.
  if (!data) return;
  if (kaydediliyor) {
    kayitZamanlayici = setTimeout(kaydetSimdi, KAYIT_ERTELEME);
    return;
  }
  kaydediliyor = true;
  kirli = false;
  belgeyiYaz()
    .then(
      () => {
        kayitHatali = false;
        // An edit made while this save ran is not in it; its own save follows.
        durumYaz(kirli ? 'Kaydediliyor…' : 'Kaydedildi ✓ ' + saat());
      },
      (e) => {
        kirli = true;
        kayitHatali = true;
        durumYaz('KAYDEDİLEMEDİ!');
        toast('Kayıt hatası: ' + (e && e.message ? e.message : String(e)), 'bad');
      },
    )
    .finally(() => {
      kaydediliyor = false;
    });
}

// Leaving with unsaved edits: save at once and let the browser ask.
window.addEventListener('beforeunload', (e) => {
  if (!kirli || kapandi) return;
  kaydetSimdi();
  e.preventDefault();
  e.returnValue = '';
});

// The program ends itself some minutes after the last heartbeat, so a page
// left open keeps it alive; once it has gone, failures are of no interest.
function nabziBaslat() {
  if (kapandi) return;
  nabiz = setInterval(() => api('POST', '/api/hb', {}).catch(() => {}), NABIZ_ARALIGI);
}

// The screen of a page that no longer works on the document: `govde` is the
// markup under the heading.
function kapaliEkranCiz(baslik, govde) {
  kapandi = true;
  clearInterval(nabiz);
  for (const a of eleman('nav').querySelectorAll('a.on')) a.classList.remove('on');
  eleman('main').innerHTML = `<div class="closed-screen"><h1>${esc(baslik)}</h1>${govde}</div>`;
}

function kapaliEkran() {
  kapaliEkranCiz('Program kapatıldı', '<p>Bu sekmeyi kapatabilirsiniz. Yeniden açmak için programa çift tıklayın.</p>');
}

ACT.kapat = async () => {
  if (kapandi) return;
  if (!confirm('Program kapatılsın mı? (Veriler kaydedildi)')) return;
  // Edits not stored yet when the clerk closes: should their save fail, they
  // exist only in this page, and ending the program would lose them.
  const bekleyen = kirli;
  kaydetSimdi();
  await new Promise((r) => setTimeout(r, mode === 'server' ? KAPATMA_BEKLEME : 0));
  // The last save, or one deferred behind a running save, decides.
  await kayitlarBitince();
  if (bekleyen && kirli) {
    toast(
      'Son değişiklikler kaydedilemediği için program kapatılmadı. Yedek indirip sorunu giderdikten sonra yeniden deneyin.',
      'bad',
      [['Yedek indir', () => ACT.yedekIndir()]],
    );
    return;
  }
  if (mode === 'server') await api('POST', '/api/quit', {}).catch(() => {});
  kapaliEkran();
};

// One tab at a time. Starting the program while it runs opens another tab on
// it, and every tab saves its whole copy of the document: an edit in the
// older tab would wipe out what was done in the newer one. So the newest tab
// wins: it announces itself, the older tab saves what is pending, lets go of
// the lock and stops; only then does the newer tab load the document.
const SEKME_KANALI = 'kalvora';
const SEKME_KILIDI = 'kalvora-etkin';
const KILIT_BEKLEME = 3000; // then an older tab that does not answer is overruled

let sekmeKanali = null;
// Ends the holding of the lock.
let kilidiBirak = null;
// Ends the wait for it, when a still newer tab opens meanwhile.
let kilitBeklemesi = null;

function kilitIste(secenekler) {
  let alindi;
  const alinca = new Promise((r) => {
    alindi = r;
  });
  const sonuc = navigator.locks.request(SEKME_KILIDI, secenekler, () => {
    alindi(true);
    return new Promise((r) => {
      kilidiBirak = r;
    });
  });
  // A lock taken from this tab by a newer one ends the request with an error.
  sonuc.then(
    () => {},
    () => {
      if (kilidiBirak) sekmedenCekil();
    },
  );
  return Promise.race([alinca, sonuc]);
}

// Waits until this tab may work on the document. False when a newer tab took
// over meanwhile. Without the browser's locks or channels the tab works as
// it always did, alone.
async function sekmeyiEtkinlestir() {
  if (!navigator.locks || typeof BroadcastChannel !== 'function') return true;
  try {
    // Pages opened from disk may be refused the locks.
    await navigator.locks.query();
  } catch {
    return true;
  }
  sekmeKanali = new BroadcastChannel(SEKME_KANALI);
  sekmeKanali.onmessage = (e) => {
    if (e.data && e.data.tur === 'acildi') sekmedenCekil();
  };
  sekmeKanali.postMessage({ tur: 'acildi' });
  const bekleme = new AbortController();
  kilitBeklemesi = bekleme;
  const sure = setTimeout(() => bekleme.abort(), KILIT_BEKLEME);
  try {
    await kilitIste({ signal: bekleme.signal });
  } catch (e) {
    if (sekmeBirakti) return false;
    if (!bekleme.signal.aborted) {
      console.error(e);
      return true;
    }
    try {
      await kilitIste({ steal: true });
    } catch (e2) {
      console.error(e2);
      return !sekmeBirakti;
    }
  } finally {
    clearTimeout(sure);
    kilitBeklemesi = null;
  }
  return !sekmeBirakti;
}

// Resolves once no save is running or waiting.
function kayitlarBitince() {
  return new Promise((bitti) => {
    const bak = () => (kaydediliyor || kayitZamanlayici ? setTimeout(bak, KAYIT_ERTELEME / 3) : bitti());
    bak();
  });
}

// A newer tab has opened (or taken the lock): edits stop here, what is pending
// is saved once more, and the lock goes to the newer tab.
async function sekmedenCekil() {
  if (sekmeBirakti) return;
  sekmeBirakti = true;
  kapaliEkranCiz('Kalvora başka bir sekmede açıldı.', '');
  if (kilitBeklemesi) kilitBeklemesi.abort();
  // A save already on its way settles first; a retry of a failed one and the
  // edits not yet sent go out together in the last save.
  clearTimeout(kayitZamanlayici);
  kayitZamanlayici = null;
  await kayitlarBitince();
  if (kirli) {
    kaydetSimdi();
    await kayitlarBitince();
  }
  const kaydedilemedi = kirli;
  if (kilidiBirak) kilidiBirak();
  if (sekmeKanali) sekmeKanali.close();
  kapaliEkranCiz(
    'Kalvora başka bir sekmede açıldı.',
    kaydedilemedi
      ? '<p>Son değişiklikler kaydedilemedi.</p>' +
          '<p><button type="button" class="btn p" data-act="yedekIndir">Yedek indir</button></p>'
      : '<p>Bu sekmeyi kapatabilirsiniz; çalışmanız kaydedildi.</p>',
  );
}
