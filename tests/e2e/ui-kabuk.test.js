'use strict';
// The page frame: routes and navigation, the click dispatch of actions, the
// error boxes, and that nothing the clerk typed ever becomes live markup.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { bekle } = require('./program');
const { ortamKur, veriYaz, sayfaAc } = require('./ui-yardim');
const { gunSabitle, satirlar } = require('./ekran-yardim');

const ortam = ortamKur();

async function git(sayfa, hash) {
  await sayfa.evaluate((h) => {
    location.hash = h;
  }, hash);
  await sayfa.waitForFunction((h) => location.hash === h, hash);
}

const ekran = (sayfa) =>
  sayfa.evaluate(() => ({
    baslik: document.querySelector('#main h1')?.textContent,
    aktif: [...document.querySelectorAll('#nav a.on')].map((a) => a.dataset.nav),
    hata: document.querySelector('#main .alert.hata')?.textContent ?? null,
  }));

test('her yol kendi ekranına, bilinmeyen yol panoya çıkar; gezinme çizgisi etkin ögeyi gösterir', async () => {
  veriYaz(ortam.program, { ayarlar: { mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' }, dosyalar: [{ id: 'd1', satisNo: '2026/15' }] });
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url);
  // With a court name set, an empty address stays empty and shows the dashboard.
  assert.equal(await sayfa.evaluate(() => location.hash), '');
  assert.deepEqual(await ekran(sayfa), { baslik: 'Pano', aktif: ['pano'], hata: null });
  const nav = await sayfa.$$eval('#nav a', (l) => l.map((a) => [a.dataset.nav, a.getAttribute('href'), a.textContent, !!a.querySelector('svg')]));
  assert.deepEqual(nav, [
    ['pano', '#/', 'Pano', true],
    ['dosyalar', '#/dosyalar', 'Dosyalar', true],
    ['belgeler', '#/belgeler', 'Belgeler / müzekkereler', true],
    ['hesap', '#/hesap', 'Hesaplamalar', true],
    ['rehber', '#/rehber', 'Rehber (adım adım)', true],
    ['mevzuat', '#/mevzuat', 'Mevzuat ve 2026', true],
    ['sozluk', '#/sozluk', 'Sözlük', true],
    ['ayarlar', '#/ayarlar', 'Ayarlar', true],
    ['yedek', '#/yedek', 'Yedekleme', true],
  ]);
  assert.equal(await sayfa.$$eval('#nav .nav-sep', (l) => l.length), 2);
  const tablo = [
    ['#/dosyalar?f=tum', 'Dosyalar', 'dosyalar'],
    ['#/dosya/d1', 'Satış dosyası 2026/15', 'dosyalar'],
    ['#/dosya/d1/akis?ac=ilan', 'Satış dosyası 2026/15', 'dosyalar'],
    ['#/dosya/yok', 'Dosya bulunamadı', 'dosyalar'],
    ['#/belgeler', 'Belgeler ve müzekkereler', 'belgeler'],
    ['#/belge/d1/tensip', 'Belge', 'belgeler'],
    ['#/hesap', 'Hesaplamalar', 'hesap'],
    ['#/hesap/kdv', 'Hesaplamalar', 'hesap'],
    ['#/rehber/kimeTeblig', 'Rehber', 'rehber'],
    ['#/mevzuat', 'Mevzuat ve güncellemeler', 'mevzuat'],
    ['#/sozluk', 'Sözlük', 'sozluk'],
    ['#/ayarlar?ilk=1', 'Ayarlar', 'ayarlar'],
    ['#/yedek', 'Yedekleme', 'yedek'],
    ['#/pano', 'Pano', 'pano'],
    ['#/yokboyle/x?y=1', 'Pano', 'pano'],
    ['#/constructor', 'Pano', 'pano'],
    ['#/__proto__', 'Pano', 'pano'],
    ['#/', 'Pano', 'pano'],
  ];
  for (const [hash, baslik, aktif] of tablo) {
    await git(sayfa, hash);
    assert.deepEqual(await ekran(sayfa), { baslik, aktif: [aktif], hata: null }, hash);
    assert.ok(await sayfa.$('#main .card'), hash);
  }
  // A navigation link is an ordinary link through the fragment.
  await sayfa.click('#nav a[data-nav="sozluk"]');
  await sayfa.waitForFunction(() => location.hash === '#/sozluk');
  assert.equal((await ekran(sayfa)).baslik, 'Sözlük');
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('ekran değişince en üste kaydırılır', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1' }] });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosyalar');
  await sayfa.evaluate(() => {
    document.getElementById('main').insertAdjacentHTML('beforeend', '<div style="height:4000px"></div>');
    window.scrollTo(0, 2000);
  });
  assert.equal(await sayfa.evaluate(() => window.scrollY), 2000);
  await git(sayfa, '#/sozluk');
  assert.equal(await sayfa.evaluate(() => window.scrollY), 0);
  await sayfa.close();
});

test('eylem düğmesindeki simgeye tıklamak eylemi çalıştırır; tanınmayan eylem tıklamayı bozmaz', async () => {
  veriYaz(ortam.program, {});
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url);
  await sayfa.evaluate(() => {
    const simge = document.querySelector('#nav a[data-nav="ayarlar"] svg').outerHTML;
    document.getElementById('main').insertAdjacentHTML(
      'beforeend',
      `<button class="btn" id="simgeli" data-act="kapat" style="font-size:40px">${simge.replace('class="ic"', 'class="ic" style="width:48px;height:48px"')}<span>Kapat</span></button>` +
        '<a id="bilinmeyen" href="#/sozluk" data-act="boyleBirEylemYok">Sözlük</a>',
    );
  });
  const sorular = [];
  sayfa.on('dialog', (d) => {
    sorular.push(d.message());
    d.dismiss();
  });
  // The click lands on the drawing's own stroke, deep inside the button.
  const hedef = await sayfa.evaluate(() => {
    document.getElementById('simgeli').scrollIntoView();
    const kutu = document.querySelector('#simgeli svg circle').getBoundingClientRect();
    const x = kutu.left + kutu.width / 2;
    const y = kutu.top + 1;
    return { x, y, ad: document.elementFromPoint(x, y).tagName };
  });
  assert.equal(hedef.ad, 'circle');
  await sayfa.mouse.click(hedef.x, hedef.y);
  await bekle(200);
  assert.deepEqual(sorular, ['Program kapatılsın mı? (Veriler kaydedildi)']);
  await sayfa.click('#bilinmeyen');
  await sayfa.waitForFunction(() => location.hash === '#/sozluk');
  await sayfa.close();
});

test('hata veren eylem uyarı gösterir, hata veren ekran hata kutusu; sayfa çalışmayı sürdürür', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1' }] });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url);
  const isaret = '<img src=x onerror="window.__xss=1">';
  await sayfa.evaluate((m) => {
    window.confirm = () => {
      throw new Error(m);
    };
  }, isaret);
  await sayfa.click('.side-foot [data-act="kapat"]');
  const toast = await sayfa.$$eval('#toasts .toast', (l) => l.map((t) => [t.className, t.textContent]));
  assert.deepEqual(toast, [['toast bad', 'Hata: ' + isaret]]);

  // A screen that cannot be drawn: the box with the message, as text.
  await sayfa.evaluate((m) => {
    Object.defineProperty(window.__app.veri(), 'ayarlar', {
      configurable: true,
      get() {
        throw new Error(m);
      },
    });
  }, isaret);
  await git(sayfa, '#/dosya/d1');
  assert.equal((await ekran(sayfa)).hata, 'Ekran oluşturulurken hata oluştu: ' + isaret);
  await git(sayfa, '#/sozluk');
  assert.equal((await ekran(sayfa)).baslik, 'Sözlük');
  await bekle(300);
  assert.equal(await sayfa.evaluate(() => window.__xss), undefined);
  await sayfa.close();
});

test('kullanıcının yazdığı işaretleme ve tırnaklar hiçbir yerde canlı işaretlemeye dönüşmez', async () => {
  const kotu = `<img src=x onerror="window.__xss=1">"'><svg onload="window.__xss=2"></svg>&amp;<b>kalın</b>`;
  veriYaz(ortam.program, {
    ayarlar: { mahkemeAdi: kotu, birimAdi: kotu },
    dosyalar: [
      {
        id: 'd1',
        satisNo: kotu,
        ilam: { mahkeme: kotu, esas: kotu, karar: kotu },
        paydaslar: [{ id: 'p1', ad: kotu, adres: kotu }],
        tasinmazlar: [{ id: 't1', mahalle: kotu, ada: kotu }],
        // A reminder due today: its text is the dashboard's list of upcoming dates.
        notlar: [{ id: 'n1', metin: kotu, hatirlat: '2026-11-12' }],
      },
    ],
  });
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, (s) => gunSabitle(s, '2026-11-12'));
  const parca = encodeURIComponent(kotu);
  const yollar = [
    '#/',
    '#/dosyalar?q=' + parca,
    '#/dosya/d1',
    '#/dosya/d1/' + parca,
    '#/dosya/' + parca,
    '#/belgeler?dosya=' + parca,
    '#/belge/d1/' + parca,
    '#/hesap/' + parca,
    '#/rehber/' + parca + '?q=' + parca,
    '#/ayarlar?ilk=' + parca,
    '#/yedek',
  ];
  for (const hash of yollar) {
    await git(sayfa, hash);
    const canli = await sayfa.evaluate(() =>
      [...document.querySelectorAll('#main *, #nav *, #toasts *')]
        .filter((el) => /^(img|script|b|iframe|object)$/i.test(el.tagName) || el.hasAttribute('onerror') || el.hasAttribute('onload'))
        .map((el) => el.outerHTML),
    );
    assert.deepEqual(canli, [], hash);
  }
  // Where the texts are shown, they read exactly as typed.
  await git(sayfa, '#/');
  assert.deepEqual(await satirlar(sayfa, '#main table.yaklasan'), [['12.11.2026 Perşembe', 'BUGÜN', kotu, 'Hatırlatma: ' + kotu]]);
  await git(sayfa, '#/dosya/d1');
  assert.equal(await sayfa.textContent('#main h1'), 'Satış dosyası ' + kotu);
  assert.equal(await sayfa.textContent('#main .sub'), kotu);
  for (const yol of ['satisNo', 'ilam.mahkeme', 'ilam.esas', 'ilam.karar']) {
    assert.equal(await sayfa.inputValue(`[data-b="${yol}"]`), kotu, yol);
  }
  assert.equal(await sayfa.getAttribute('[data-b="ilam.mahkeme"]', 'placeholder'), kotu);
  await git(sayfa, '#/belge/d1/' + parca);
  assert.equal(await sayfa.textContent('#main .sub'), kotu);
  await bekle(300);
  assert.equal(await sayfa.evaluate(() => window.__xss), undefined);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});
