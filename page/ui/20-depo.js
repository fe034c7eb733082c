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
  nabiz = setInterval(() => api('POST', '/api/hb', {}).catch(() => {}), NABIZ_ARALIGI);
}

function kapaliEkran() {
  kapandi = true;
  clearInterval(nabiz);
  for (const a of eleman('nav').querySelectorAll('a.on')) a.classList.remove('on');
  eleman('main').innerHTML =
    '<div class="closed-screen"><h1>Program kapatıldı</h1>' +
    '<p>Bu sekmeyi kapatabilirsiniz. Yeniden açmak için programa çift tıklayın.</p></div>';
}

ACT.kapat = () => {
  if (kapandi) return;
  if (!confirm('Program kapatılsın mı? (Veriler kaydedildi)')) return;
  // Edits not stored yet when the clerk closes: should their save fail, they
  // exist only in this page, and ending the program would lose them.
  const bekleyen = kirli;
  kaydetSimdi();
  const bitir = () => {
    // The last save, or one deferred behind a running save, decides.
    if (kaydediliyor || kayitZamanlayici) {
      setTimeout(bitir, KAYIT_ERTELEME);
      return;
    }
    if (bekleyen && kirli) {
      toast(
        'Son değişiklikler kaydedilemediği için program kapatılmadı. Yedek indirip sorunu giderdikten sonra yeniden deneyin.',
        'bad',
        [['Yedek indir', () => ACT.yedekIndir()]],
      );
      return;
    }
    if (mode !== 'server') {
      kapaliEkran();
      return;
    }
    api('POST', '/api/quit', {})
      .catch(() => {})
      .then(kapaliEkran);
  };
  setTimeout(bitir, mode === 'server' ? KAPATMA_BEKLEME : 0);
};
