'use strict';
// The file list and the actions on whole files: new, copy, close and reopen,
// delete with its confirmation, filters and the search.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { bekle } = require('./program');
const { ortamKur, veriYaz, sayfaAc } = require('./ui-yardim');
const { gunSabitle, git, diyaloglar, belge, kayitBekle, satirlar } = require('./ekran-yardim');

const ortam = ortamKur();

const AYARLAR = { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' };

const DOSYALAR = [
  {
    id: 'a1',
    satisNo: '2026/15',
    ilam: { esas: '2025/412', karar: '2026/198' },
    paydaslar: [{ id: 'p1', ad: 'İsmail Işık' }, { id: 'p2', ad: 'Ayşe Kaya' }],
    tasinmazlar: [
      { id: 't1', ilce: 'Merkez', mahalle: 'ILGAZ Mahallesi', ada: '101', parsel: '7' },
      { id: 't2', mahalle: 'Bağlar', ada: '210' },
    ],
    asama: { kesinlesme: { d: 'yapildi', t: '2026-01-02', n: '' } },
  },
  { id: 'k1', satisNo: '2026/16', durum: 'kapali', ilam: { esas: '2025/9' }, paydaslar: [{ id: 'p3', ad: 'Ilgaz Doğan' }] },
  { id: 'a2', ornek: true, paydaslar: [{ id: 'p4', ad: 'Can Öz' }] },
];

const liste = (sayfa) => satirlar(sayfa, '#main table.dosya-listesi');
const filtre = (sayfa) =>
  sayfa.$$eval('#main .filtre a.btn', (l) => l.map((a) => [a.textContent, a.getAttribute('href'), a.classList.contains('p')]));

// Puts a button for an action into the screen, as the file's summary tab
// will have it, and presses it.
async function eylem(sayfa, ad, id) {
  await sayfa.evaluate(
    ([a, i]) => {
      document.getElementById('main').insertAdjacentHTML('beforeend', `<button id="deneme-eylem" data-act="${a}" data-id="${i}">x</button>`);
    },
    [ad, id],
  );
  await sayfa.click('#deneme-eylem');
}

test('liste: açık, kapalı, tümü; tablo sütunları; boş durum', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR, dosyalar: DOSYALAR });
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosyalar');
  assert.equal(await sayfa.textContent('#main h1'), 'Dosyalar');
  assert.equal(await sayfa.getAttribute('#main .ekran-bas [data-act="yeniDosya"]', 'class'), 'btn p');
  assert.deepEqual(await filtre(sayfa), [
    ['Açık', '#/dosyalar?f=acik', true],
    ['Kapalı', '#/dosyalar?f=kapali', false],
    ['Tümü', '#/dosyalar?f=tum', false],
  ]);
  assert.equal(await sayfa.getAttribute('#dosyaAra', 'placeholder'), 'Ara: dosya no, paydaş, ada/parsel… (Enter)');
  assert.deepEqual(
    await sayfa.$$eval('#main table.dosya-listesi th', (l) => l.map((th) => th.textContent)),
    ['Satış no', 'İlam', 'Taşınmaz', 'Paydaş', 'İlerleme', ''],
  );
  assert.deepEqual(await liste(sayfa), [
    ['2026/15', '2025/412 E. / 2026/198 K.', 'ILGAZ Mahallesi 101/7; Bağlar 210/', '2', '1/28', 'Aç Sil'],
    ['(numarasız) örnek', '', '', '1', '0/28', 'Aç Sil'],
  ]);
  const satir = await sayfa.$eval('#main table.dosya-listesi tbody tr', (tr) => ({
    no: tr.cells[0].querySelector('a').getAttribute('href'),
    ac: tr.cells[5].querySelector('a').getAttribute('href'),
    sil: [tr.cells[5].querySelector('button').className, tr.cells[5].querySelector('button').dataset.act, tr.cells[5].querySelector('button').dataset.id],
  }));
  assert.deepEqual(satir, { no: '#/dosya/a1/ozet', ac: '#/dosya/a1/ozet', sil: ['btn sm bad', 'dosyaSil', 'a1'] });

  await sayfa.click('#main .filtre a:text("Kapalı")');
  await sayfa.waitForFunction(() => location.hash === '#/dosyalar?f=kapali');
  assert.deepEqual(await liste(sayfa), [['2026/16 kapalı', '2025/9', '', '1', '0/28', 'Aç Sil']]);
  assert.deepEqual((await filtre(sayfa)).map((b) => b[2]), [false, true, false]);
  await git(sayfa, '#/dosyalar?f=tum');
  assert.deepEqual((await liste(sayfa)).map((r) => r[0]), ['2026/15', '2026/16 kapalı', '(numarasız) örnek']);

  veriYaz(ortam.program, { ayarlar: AYARLAR });
  await sayfa.reload();
  await sayfa.waitForSelector('#main h1');
  assert.equal(await sayfa.textContent('#main .card .empty'), 'Dosya bulunamadı.');
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('arama: Enter ya da alandan çıkış; Türkçe küçük harf; filtre değişince arama düşer', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR, dosyalar: DOSYALAR });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosyalar?f=tum');
  await sayfa.fill('#dosyaAra', 'ılgaz');
  // Typing alone does not search.
  await bekle(100);
  assert.equal(await sayfa.evaluate(() => location.hash), '#/dosyalar?f=tum');
  await sayfa.press('#dosyaAra', 'Enter');
  await sayfa.waitForFunction(() => location.hash === '#/dosyalar?f=tum&q=%C4%B1lgaz');
  assert.deepEqual((await liste(sayfa)).map((r) => r[0]), ['2026/15', '2026/16 kapalı']);
  assert.equal(await sayfa.inputValue('#dosyaAra'), 'ılgaz');

  // The filter buttons keep no search text.
  assert.deepEqual((await filtre(sayfa)).map((b) => b[1]), ['#/dosyalar?f=acik', '#/dosyalar?f=kapali', '#/dosyalar?f=tum']);
  await sayfa.click('#main .filtre a:text("Açık")');
  await sayfa.waitForFunction(() => location.hash === '#/dosyalar?f=acik');
  assert.equal(await sayfa.inputValue('#dosyaAra'), '');

  // Leaving the field searches too; a word in no value finds nothing.
  await sayfa.fill('#dosyaAra', 'esas');
  await sayfa.click('#main h1');
  await sayfa.waitForFunction(() => location.hash === '#/dosyalar?f=acik&q=esas');
  assert.equal(await sayfa.textContent('#main .card .empty'), 'Dosya bulunamadı.');
  await sayfa.fill('#dosyaAra', 'İSMAİL');
  await sayfa.press('#dosyaAra', 'Enter');
  await sayfa.waitForFunction(() => location.hash === '#/dosyalar?f=acik&q=%C4%B0SMA%C4%B0L');
  assert.deepEqual((await liste(sayfa)).map((r) => r[0]), ['2026/15']);
  await sayfa.close();
});

test('yeni dosya ve kopya: yeni kimlik, genel sekmesine gidilir, kaydedilir', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR, dosyalar: [{ ...DOSYALAR[0], durum: 'kapali' }, DOSYALAR[2]] });
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosyalar', (s) => gunSabitle(s, '2026-11-12'));
  await sayfa.click('#main [data-act="yeniDosya"]');
  await sayfa.waitForFunction(() => /^#\/dosya\/[^/]+\/genel$/.test(location.hash));
  let b = await belge(sayfa);
  const yeni = b.dosyalar[2];
  assert.equal(await sayfa.evaluate(() => location.hash), `#/dosya/${yeni.id}/genel`);
  assert.deepEqual(
    [yeni.satisNo, yeni.ornek, yeni.durum, yeni.olusturma, yeni.ilam.esas, yeni.kiymet.raporSure, yeni.paydaslar],
    ['', false, 'acik', '2026-11-12', '', 15, []],
  );
  await kayitBekle(ortam.program, (k) => k.dosyalar.length === 3);

  // The copy of a closed, numbered file is closed and numbered "(kopya)".
  await eylem(sayfa, 'dosyaKopya', 'a1');
  await sayfa.waitForFunction(() => window.__app.veri().dosyalar.length === 4);
  b = await belge(sayfa);
  const kopya = b.dosyalar[3];
  assert.equal(await sayfa.evaluate(() => location.hash), `#/dosya/${kopya.id}/genel`);
  assert.notEqual(kopya.id, 'a1');
  assert.equal(kopya.satisNo, '2026/15 (kopya)');
  assert.equal(kopya.durum, 'kapali');
  assert.deepEqual(kopya.paydaslar, b.dosyalar[0].paydaslar);
  assert.deepEqual(kopya.asama, b.dosyalar[0].asama);

  // The copy of the sample is no sample; a file without number gets " (kopya)".
  await eylem(sayfa, 'dosyaKopya', 'a2');
  await sayfa.waitForFunction(() => window.__app.veri().dosyalar.length === 5);
  const ornekKopya = (await belge(sayfa)).dosyalar[4];
  assert.deepEqual([ornekKopya.satisNo, ornekKopya.ornek], [' (kopya)', false]);
  const kayitli = await kayitBekle(ortam.program, (k) => k.dosyalar.length === 5);
  assert.deepEqual(kayitli.dosyalar.map((f) => f.satisNo), ['2026/15', '', '', '2026/15 (kopya)', ' (kopya)']);

  // An identifier that no file has: nothing happens.
  await eylem(sayfa, 'dosyaKopya', 'yok');
  await bekle(100);
  assert.equal((await belge(sayfa)).dosyalar.length, 5);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('kapat ve yeniden aç: onay yok, ekran yerinde yeniden çizilir, kapalı dosya panodan çıkar', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR, dosyalar: [DOSYALAR[0]] });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/');
  const d = diyaloglar(sayfa);
  const sayaclar = () => sayfa.$$eval('#main .stat .n', (l) => l.map((n) => n.textContent));
  assert.deepEqual(await sayaclar(), ['1', '0', '1', '0']);
  await eylem(sayfa, 'dosyaDurum', 'a1');
  assert.deepEqual(await sayaclar(), ['0', '0', '0', '1']);
  assert.equal(await sayfa.textContent('#main .card:last-child .empty'), 'Henüz dosya yok.');
  await kayitBekle(ortam.program, (k) => k.dosyalar?.[0]?.durum === 'kapali');
  await eylem(sayfa, 'dosyaDurum', 'a1');
  assert.deepEqual(await sayaclar(), ['1', '0', '1', '0']);
  await kayitBekle(ortam.program, (k) => k.dosyalar?.[0]?.durum === 'acik');
  assert.deepEqual(d.mesajlar, []);
  await sayfa.close();
});

test('silme: onay reddedilince hiçbir şey değişmez, kabul edilince dosya gider ve listeye dönülür', async () => {
  veriYaz(ortam.program, { ayarlar: AYARLAR, dosyalar: DOSYALAR });
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosyalar?f=tum');
  const d = diyaloglar(sayfa);
  const soru = '“2026/15 Satış — Merkez ILGAZ Mahallesi 101/7 +1” silinsin mi? Bu işlem geri alınamaz (otomatik yedekler hariç).';

  d.cevap = false;
  await sayfa.click('#main [data-act="dosyaSil"][data-id="a1"]');
  await bekle(600);
  assert.deepEqual(d.mesajlar, [soru]);
  assert.deepEqual((await belge(sayfa)).dosyalar.map((f) => f.id), ['a1', 'k1', 'a2']);
  assert.equal(await sayfa.evaluate(() => location.hash), '#/dosyalar?f=tum');
  assert.equal(istekler.filter((k) => k.yontem === 'POST' && k.yol === '/api/data').length, 0);

  d.cevap = true;
  await sayfa.click('#main [data-act="dosyaSil"][data-id="a1"]');
  await sayfa.waitForFunction(() => location.hash === '#/dosyalar');
  assert.deepEqual((await belge(sayfa)).dosyalar.map((f) => f.id), ['k1', 'a2']);
  assert.deepEqual((await liste(sayfa)).map((r) => r[0]), ['(numarasız) örnek']);
  const kayitli = await kayitBekle(ortam.program, (k) => k.dosyalar.length === 2);
  assert.deepEqual(kayitli.dosyalar.map((f) => f.id), ['k1', 'a2']);

  // From the file's own screen the clerk also ends on the list.
  await git(sayfa, '#/dosya/k1');
  await eylem(sayfa, 'dosyaSil', 'k1');
  await sayfa.waitForFunction(() => location.hash === '#/dosyalar');
  assert.equal(d.mesajlar[2], '“2026/16 Satış” silinsin mi? Bu işlem geri alınamaz (otomatik yedekler hariç).');
  assert.deepEqual((await belge(sayfa)).dosyalar.map((f) => f.id), ['a2']);

  // A file that is no longer there: no question, nothing removed.
  await eylem(sayfa, 'dosyaSil', 'k1');
  await bekle(100);
  assert.equal(d.mesajlar.length, 3);
  const son = await kayitBekle(ortam.program, (k) => k.dosyalar.length === 1);
  assert.deepEqual(son.dosyalar.map((f) => f.id), ['a2']);
  await sayfa.close();
});
