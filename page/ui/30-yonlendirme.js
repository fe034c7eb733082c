// Routing by the address fragment, drawing screens, the form binding and the
// click dispatch of actions.

// What the screen being built wants done once its markup is in the page
// (binding its fields, drawing results, attaching listeners).
const after = [];

// Fills an amount field's read-out, the element right after its input.
function tlGoster(el, deger) {
  const cikti = el.nextElementSibling;
  if (el.hasAttribute('data-tl') && cikti && cikti.classList.contains('tlh')) cikti.textContent = tlOkunus(deger);
}

// Ties every not yet bound control under `kok` that names a path in data-b to
// that path in `nesne`: it shows the stored value, and every change is
// written straight into the document and saved.
function bind(kok, nesne, degisince) {
  for (const el of kok.querySelectorAll('[data-b]')) {
    if (el.hasAttribute('data-bagli')) continue;
    el.setAttribute('data-bagli', '');
    const yol = el.getAttribute('data-b');
    const deger = getP(nesne, yol);
    const kutu = el.type === 'checkbox';
    if (kutu) el.checked = !!deger;
    else el.value = deger == null ? '' : deger;
    tlGoster(el, deger);
    // Text is written at every keystroke; choices and dates when they settle.
    const olay = kutu || el.tagName === 'SELECT' || el.type === 'date' || el.type === 'datetime-local' ? 'change' : 'input';
    el.addEventListener(olay, () => {
      const yeni = kutu ? el.checked : el.value;
      setP(nesne, yol, yeni);
      kaydet();
      tlGoster(el, yeni);
      if (degisince) degisince(yol, yeni, el);
    });
  }
}

// Screens by the first part of the fragment; anything else is the dashboard.
const ROTALAR = {
  pano: () => vPano(),
  dosyalar: (p, q) => vDosyalar(q),
  dosya: (p, q) => vDosya(p[1], p[2] || 'ozet', q),
  belgeler: (p, q) => vBelgeler(q),
  belge: (p, q) => vBelge(p[1], p[2], q),
  hesap: (p) => vHesap(p[1] || 'takvim'),
  rehber: (p, q) => vRehber(p[1] || 'baslangic', q),
  mevzuat: () => vMevzuat(),
  sozluk: () => vSozluk(),
  ayarlar: (p, q) => vAyarlar(q),
  yedek: () => vYedek(),
};

// The navigation entry each screen belongs to.
const NAV_ESI = { dosya: 'dosyalar', belge: 'belgeler' };

const NAV = [
  ['pano', '#/', 'Pano', 'pano'],
  ['dosyalar', '#/dosyalar', 'Dosyalar', 'dosya'],
  ['belgeler', '#/belgeler', 'Belgeler / müzekkereler', 'belge'],
  ['hesap', '#/hesap', 'Hesaplamalar', 'hesap'],
  null,
  ['rehber', '#/rehber', 'Rehber (adım adım)', 'rehber'],
  ['mevzuat', '#/mevzuat', 'Mevzuat ve 2026', 'mevzuat'],
  ['sozluk', '#/sozluk', 'Sözlük', 'sozluk'],
  null,
  ['ayarlar', '#/ayarlar', 'Ayarlar', 'ayar'],
  ['yedek', '#/yedek', 'Yedekleme', 'yedek'],
];

function navCiz() {
  eleman('nav').innerHTML = NAV.map((n) =>
    n ? `<a href="${n[1]}" data-nav="${n[0]}">${ic(n[3])}<span>${esc(n[2])}</span></a>` : '<div class="nav-sep"></div>',
  ).join('');
}

function render(kaydirmaKalsin) {
  // After "Programı kapat" the closed screen stays: the program has gone.
  if (kapandi) return;
  const y = window.scrollY;
  const { parts, params } = parseHash();
  const bilinen = Object.hasOwn(ROTALAR, parts[0] || 'pano');
  const anahtar = bilinen ? parts[0] || 'pano' : 'pano';
  const navAnahtar = NAV_ESI[anahtar] || anahtar;
  for (const a of eleman('nav').querySelectorAll('a[data-nav]')) {
    a.classList.toggle('on', a.getAttribute('data-nav') === navAnahtar);
  }
  after.length = 0;
  let html;
  try {
    html = ROTALAR[anahtar](parts, params);
  } catch (e) {
    console.error(e);
    html = `<div class="alert hata">Ekran oluşturulurken hata oluştu: ${esc(e && e.message)}</div>`;
  }
  eleman('main').innerHTML = html;
  for (const fn of after.splice(0)) {
    try {
      fn();
    } catch (e) {
      console.error(e);
    }
  }
  window.scrollTo(0, kaydirmaKalsin ? y : 0);
}

// Goes to a fragment; when already there, redraws in place. The screens'
// actions use it to show what they changed.
function go(hash) {
  const hedef = hash.startsWith('#') ? hash : '#' + hash;
  if (location.hash === hedef) render(true);
  else location.hash = hedef;
}

window.addEventListener('hashchange', () => {
  if (data) render(false);
});

document.addEventListener('click', (e) => {
  const el = e.target instanceof Element ? e.target.closest('[data-act]') : null;
  if (!el) return;
  const ad = el.getAttribute('data-act');
  if (!Object.hasOwn(ACT, ad)) return;
  e.preventDefault();
  hataliIs(ACT[ad], el, e);
});

// Pressing a formatting button must not take the text selection away from
// the editable paper.
document.addEventListener('mousedown', (e) => {
  if (e.target instanceof Element && e.target.closest('.toolbar button')) e.preventDefault();
});
