'use strict';
// The backup screen: the data folder and its buttons, the backup download,
// and restoring a backup: the safety copy first, all or nothing.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { KOK, bekle, kosulBekle } = require('./program');
const { ortamKur, veriYaz, veriOku, kayitlar, sayfaAc } = require('./ui-yardim');
const { gunSabitle, git, diyaloglar, toastlar, belge, kayitBekle, satirlar } = require('./ekran-yardim');

const ortam = ortamKur();

const AYARLAR = { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' };
const GUN = '2026-11-12';

function yedekDosyasi(metin, ad = 'yedek.json') {
  return { name: ad, mimeType: 'application/json', buffer: Buffer.from(metin) };
}

async function indirilen(indirme) {
  return { ad: indirme.suggestedFilename(), metin: fs.readFileSync(await indirme.path(), 'utf8') };
}

// Chooses a file in the restore chooser; the download it gives (the safety copy).
async function geriYukle(sayfa, metin) {
  const indirme = sayfa.waitForEvent('download');
  await sayfa.setInputFiles('#yedekDosyasi', yedekDosyasi(metin));
  return indirme;
}

test('veri klasörü gösterilir; klasör düğmeleri programa açtırır, hata iletisi uyarı olur', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR });
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/yedek');
  assert.equal(await sayfa.textContent('#main h1'), 'Yedekleme');
  await sayfa.waitForFunction(() => document.getElementById('veriKlasoru').textContent !== '…');
  assert.equal(await sayfa.textContent('#veriKlasoru'), fs.realpathSync(ortam.program.veri));
  assert.equal(
    await sayfa.textContent('#main .card p'),
    `Tüm dosyalar programın yanındaki klasörde saklanır: ${fs.realpathSync(ortam.program.veri)}Program her kayıtta önceki hâlin bir yedeğini yedek alt klasörüne otomatik alır (son 40 yedek). Hazırladığınız Word/UDF belgeleri Belgeler klasöründedir.`,
  );
  assert.deepEqual(
    await sayfa.$$eval('#main .btn', (l) => l.map((b) => [b.textContent, b.dataset.act ?? '', b.dataset.k ?? ''])),
    [
      ['Veri klasörünü aç', 'klasorAc', 'veri'],
      ['Belgeler klasörünü aç', 'klasorAc', 'belgeler'],
      ['Yedek indir (.json)', 'yedekIndir', ''],
      ['Yedekten geri yükle', '', ''],
    ],
  );
  assert.equal(await sayfa.getAttribute('#yedekDosyasi', 'accept'), '.json,application/json');

  const acilanlar = path.join(ortam.program.klasor, 'acilanlar.txt');
  await sayfa.click('[data-act="klasorAc"][data-k="veri"]');
  await kosulBekle(() => fs.existsSync(acilanlar) && fs.readFileSync(acilanlar, 'utf8').includes('Kalvora_Veri'));
  await sayfa.click('[data-act="klasorAc"][data-k="belgeler"]');
  await kosulBekle(() => fs.readFileSync(acilanlar, 'utf8').includes(path.join('Kalvora_Veri', 'Belgeler')));
  fs.rmSync(path.join(ortam.program.veri, 'Belgeler'), { recursive: true });
  await sayfa.click('[data-act="klasorAc"][data-k="belgeler"]');
  await kosulBekle(async () => (await toastlar(sayfa)).length);
  assert.deepEqual(await toastlar(sayfa), [['toast bad', 'bulunamadı']]);
  fs.mkdirSync(path.join(ortam.program.veri, 'Belgeler'));
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('bilgi alınamazsa klasör yerinde “…” kalır', async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/yedek', (s) =>
    s.route('**/api/info', (r) => r.fulfill({ status: 500, body: 'hata\n' })),
  );
  await bekle(300);
  assert.equal(await sayfa.textContent('#veriKlasoru'), '…');
  assert.deepEqual(await toastlar(sayfa), []);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('indirilen yedek geri yüklenince belge aynen döner; önce mevcut veri otomatik yedeklenir', async () => {
  veriYaz(ortam.program, {
    ayarlar: { ...AYARLAR, memurAdi: 'Zeynep Ak', tarifeYil: '2026' },
    dosyalar: [{ id: 'a1', satisNo: '2026/15', paydaslar: [{ id: 'p1', ad: 'Ayşe Kaya', pay: 'tam' }] }],
    hesap: { kdv: { nitelik: 'arsa' } },
  });
  const { sayfa, istekler, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/yedek', (s) => gunSabitle(s, GUN));
  const d = diyaloglar(sayfa);
  const [indirme] = await Promise.all([sayfa.waitForEvent('download'), sayfa.click('[data-act="yedekIndir"]')]);
  const yedek = await indirilen(indirme);
  const asil = await belge(sayfa);
  assert.equal(yedek.ad, `Kalvora-yedek-${GUN}.json`);
  assert.equal(yedek.metin, JSON.stringify(asil, null, 1));
  // Downloading sends nothing to the program.
  assert.equal(kayitlar(istekler).length, 0);

  // Work goes on after the backup.
  await git(sayfa, '#/ayarlar');
  await sayfa.fill('[data-b="memurAdi"]', 'Başka Memur');
  await git(sayfa, '#/');
  await sayfa.click('[data-act="yeniDosya"]');
  await sayfa.waitForFunction(() => window.__app.veri().dosyalar.length === 2);
  await kayitBekle(ortam.program, (b) => b.dosyalar.length === 2 && b.ayarlar.memurAdi === 'Başka Memur');
  const onceki = await belge(sayfa);

  await git(sayfa, '#/yedek');
  const guvenlik = await indirilen(await geriYukle(sayfa, yedek.metin));
  assert.deepEqual(d.mesajlar, ['Mevcut verilerin yerine yedekteki 1 dosya yüklenecek. Emin misiniz? (Mevcut veriler önce otomatik yedeklenir)']);
  assert.equal(guvenlik.ad, `Kalvora-otomatik-yedek-${GUN}.json`);
  assert.equal(guvenlik.metin, JSON.stringify(onceki));
  await sayfa.waitForFunction(() => location.hash === '#/');
  assert.deepEqual(await toastlar(sayfa), [['toast ok', 'Yedek yüklendi.']]);
  assert.deepEqual(await belge(sayfa), asil);
  const kayitli = await kayitBekle(ortam.program, (b) => b.dosyalar.length === 1);
  assert.deepEqual(kayitli, asil);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('elle hazırlanmış üç dosyalı eski yedek: onayda 3, yükseltilerek yüklenir, tatil haritası yenilenir', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR, dosyalar: [{ id: 'x1', satisNo: '2026/1' }] });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/yedek', (s) => gunSabitle(s, GUN));
  const d = diyaloglar(sayfa);
  const eski = {
    ayarlar: { mahkemeAdi: 'Kastamonu 1. Sulh Hukuk Mahkemesi', kurulum: true, harc: { tebligat: '175' }, tatiller: '2026-11-19 İdari izin' },
    dosyalar: [
      { id: 'b1', satisNo: '2026/15', paydaslar: [{ id: 'p1', ad: 'Ayşe Kaya', pay: 'tam' }], teblig: { 'p:p1': { kiymet: '2026-11-12' } } },
      { id: 'b2', durum: 'kapali' },
      { id: 'b3' },
    ],
  };
  assert.ok(await geriYukle(sayfa, JSON.stringify(eski)));
  assert.deepEqual(d.mesajlar, ['Mevcut verilerin yerine yedekteki 3 dosya yüklenecek. Emin misiniz? (Mevcut veriler önce otomatik yedeklenir)']);
  await sayfa.waitForFunction(() => location.hash === '#/');
  const b = await belge(sayfa);
  assert.deepEqual(b.dosyalar.map((f) => [f.id, f.durum, f.ilam.esas, f.kiymet.raporSure]), [
    ['b1', 'acik', '', 15],
    ['b2', 'kapali', '', 15],
    ['b3', 'acik', '', 15],
  ]);
  assert.equal(b.ayarlar.harc.tebligat, 300);
  assert.equal(b.ayarlar.harc.ilanLimit2, 4740000);
  assert.equal(b.ayarlar.mahkemeAdi, 'Kastamonu 1. Sulh Hukuk Mahkemesi');
  // The restored holiday on 19.11 moves the objection period's end.
  const itiraz = (await satirlar(sayfa, '#main table.yaklasan')).find((r) => r[3].startsWith('Kıymet takdirine itiraz'));
  assert.equal(itiraz[0], '20.11.2026 Cuma');
  const kayitli = await kayitBekle(ortam.program, (k) => k.dosyalar.length === 3);
  assert.deepEqual(kayitli, b);
  await sayfa.close();
});

test('vazgeçilen ya da yedek olmayan dosya hiçbir şeyi değiştirmez', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR, dosyalar: [{ id: 'x1', satisNo: '2026/1' }] });
  const { sayfa, istekler, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/yedek');
  const d = diyaloglar(sayfa);
  const indirmeler = [];
  sayfa.on('download', (i) => indirmeler.push(i));
  const asil = await belge(sayfa);

  d.cevap = false;
  await sayfa.setInputFiles('#yedekDosyasi', yedekDosyasi('{"dosyalar":[{"id":"y1"},{"id":"y2"}]}'));
  await kosulBekle(() => d.mesajlar.length === 1);
  assert.deepEqual(d.mesajlar, ['Mevcut verilerin yerine yedekteki 2 dosya yüklenecek. Emin misiniz? (Mevcut veriler önce otomatik yedeklenir)']);

  const tablo = [
    ['Kalvora yedeği değil', /^Yüklenemedi: .+/],
    ['{"dosyalar":[', /^Yüklenemedi: .+/],
    ['{"ayarlar":{}}', /^Yüklenemedi: Geçersiz yedek dosyası$/],
    ['[{"dosyalar":[]}]', /^Yüklenemedi: Geçersiz yedek dosyası$/],
    ['{"dosyalar":{"a":{}}}', /^Yüklenemedi: Geçersiz yedek dosyası$/],
    // The same file chosen once more is read once more.
    ['{"dosyalar":{"a":{}}}', /^Yüklenemedi: Geçersiz yedek dosyası$/],
  ];
  for (const [metin, beklenen] of tablo) {
    await sayfa.evaluate(() => document.getElementById('toasts').replaceChildren());
    await sayfa.setInputFiles('#yedekDosyasi', yedekDosyasi(metin));
    const t = await kosulBekle(async () => {
      const l = await toastlar(sayfa);
      return l.length ? l : null;
    });
    assert.equal(t.length, 1, metin);
    assert.equal(t[0][0], 'toast bad');
    assert.match(t[0][1], beklenen);
  }
  await bekle(300);
  // Only the cancelled restore asked anything, and nothing was downloaded.
  assert.equal(d.mesajlar.length, 1);
  assert.deepEqual(indirmeler, []);
  assert.equal(await sayfa.evaluate(() => location.hash), '#/yedek');
  assert.deepEqual(await belge(sayfa), asil);
  assert.equal(kayitlar(istekler).length, 0);
  assert.deepEqual(veriOku(ortam.program).dosyalar, [{ id: 'x1', satisNo: '2026/1' }]);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('tarayıcı modu: uyarı kutusu, klasör düğmesi yok; yedek yine indirilir', async () => {
  const { sayfa, hatalar } = await sayfaAc(
    ortam.krom.tarayici,
    pathToFileURL(path.join(KOK, 'build', 'page', 'index.html')).href + '#/yedek',
  );
  assert.equal(
    await sayfa.textContent('#main .alert.uyari'),
    'Program tarayıcı modunda çalışıyor: veriler yalnızca bu tarayıcının belleğinde. Tarayıcı verilerini temizlerseniz kaybolur — düzenli yedek indirin.',
  );
  assert.equal(await sayfa.$('[data-act="klasorAc"]'), null);
  assert.equal(await sayfa.$('#veriKlasoru'), null);
  const [indirme] = await Promise.all([sayfa.waitForEvent('download'), sayfa.click('[data-act="yedekIndir"]')]);
  assert.deepEqual(JSON.parse((await indirilen(indirme)).metin), await belge(sayfa));
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});
