'use strict';
// The file list: status filter, the Turkish-aware search, the short texts of
// its table, and the copy of a whole file.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { Saf, dosya, paydas, tasinmaz } = require('./analiz-ornek.js');

const DOSYALAR = [
  dosya({
    id: 'a1',
    satisNo: '2026/15',
    ilam: { mahkeme: 'Kastamonu 1. Sulh Hukuk Mahkemesi', esas: '2025/412', karar: '2026/198', kararTarihi: '2026-04-14' },
    paydaslar: [paydas({ ad: 'İSMAİL IŞIK' }), paydas({ id: 'p2', ad: 'Çağrı Öztürk' })],
    tasinmazlar: [tasinmaz({ ilce: 'Merkez', mahalle: 'ILGAZ Mahallesi', ada: '101', parsel: '7' })],
  }),
  dosya({
    id: 'k1',
    durum: 'kapali',
    satisNo: '2026/16',
    ilam: { kesinlesme: '2026-06-22' },
    tasinmazlar: [tasinmaz({ ilce: 'Tosya', mahalle: 'Kırkçeşme', ada: '55', parsel: '3' })],
  }),
  dosya({ id: 'a2', durum: 'beklemede', paydaslar: [paydas({ ad: 'Ilgaz Doğan' })] }),
  dosya({ id: 'k2', durum: 'kapali' }),
];

const bul = (f, q) => Saf.dosyaFiltrele(DOSYALAR, f, q).map((d) => d.id);

test('filtre: açık (varsayılan), kapalı, tümü; sıra saklandığı gibi', () => {
  const tablo = [
    ['acik', ['a1', 'a2']],
    [undefined, ['a1', 'a2']],
    ['bilinmeyen', ['a1', 'a2']],
    ['kapali', ['k1', 'k2']],
    ['tum', ['a1', 'k1', 'a2', 'k2']],
  ];
  for (const [f, beklenen] of tablo) assert.deepEqual(bul(f, ''), beklenen, String(f));
  assert.deepEqual(Saf.dosyaFiltrele(undefined, 'tum', ''), []);
});

test('arama Türkçe küçük harfle iki yönde; yalnız listelenen alanlarda', () => {
  const tablo = [
    // I is ı and İ is i, in the query and in the values.
    ['ılgaz', ['a1', 'a2']],
    ['ILGAZ', ['a1', 'a2']],
    ['ilgaz', []],
    ['ışık', ['a1']],
    ['işık', []],
    ['İSMAİL', ['a1']],
    ['ismail', ['a1']],
    ['ÇAĞRI', ['a1']],
    // Number, court, case and decision numbers, dates as stored.
    ['2026/16', ['k1']],
    ['kastamonu', ['a1']],
    ['2025/412', ['a1']],
    ['2026/198', ['a1']],
    ['2026-04-14', ['a1']],
    ['2026-06-22', ['k1']],
    // District, quarter, block, parcel.
    ['tosya', ['k1']],
    ['kırkçeşme', ['k1']],
    ['101', ['a1']],
    // A field's name is no value.
    ['esas', []],
    ['  ılgaz  ', ['a1', 'a2']],
    ['', ['a1', 'k1', 'a2', 'k2']],
  ];
  for (const [q, beklenen] of tablo) assert.deepEqual(bul('tum', q), beklenen, q);
  // The status filter applies as well.
  assert.deepEqual(bul('kapali', 'ılgaz'), []);
  assert.deepEqual(bul('acik', '2026'), ['a1']);
});

test('Türkçe küçük harf', () => {
  assert.equal(Saf.trKucuk('IĞDIR İZMİR ÇANAKKALE Şile Öz Ü'), 'ığdır izmir çanakkale şile öz ü');
  // Text pasted from other programs may carry a letter and its mark apart
  // (İ as I and a dot above, ş as s and a cedilla); it reads as the one letter.
  assert.equal(Saf.trKucuk('I\u0307SMAI\u0307L KIRKÇES\u0327ME'), 'ismail kırkçeşme');
  const yapistirilan = [dosya({ id: 'y1', paydaslar: [paydas({ ad: 'Ays\u0327e I\u0307nce' })] })];
  for (const q of ['ayşe', 'AYŞE İNCE', 'Ays\u0327e']) {
    assert.deepEqual(Saf.dosyaFiltrele(yapistirilan, 'tum', q).map((d) => d.id), ['y1'], q);
  }
  assert.equal(Saf.trKucuk(null), '');
  assert.equal(Saf.trKucuk(15), '15');
});

test('tablo metinleri: ilam ve taşınmazlar', () => {
  assert.equal(Saf.ilamKisa(DOSYALAR[0]), '2025/412 E. / 2026/198 K.');
  assert.equal(Saf.ilamKisa(dosya({ ilam: { esas: '2025/412' } })), '2025/412');
  assert.equal(Saf.ilamKisa(dosya({ ilam: { karar: '2026/198' } })), ' E. / 2026/198 K.');
  assert.equal(Saf.ilamKisa(dosya()), '');
  const iki = dosya({
    tasinmazlar: [tasinmaz({ mahalle: 'Yeni', ada: '1234', parsel: '5' }), tasinmaz({ id: 't2', mahalle: 'Bağlar', ada: '210' })],
  });
  assert.equal(Saf.tasinmazKisa(iki), 'Yeni 1234/5; Bağlar 210/');
  assert.equal(Saf.tasinmazKisa(dosya()), '');
});

test('kopya: yeni kimlik, “(kopya)” numarası, hiçbir zaman örnek; geri kalanı aynen', () => {
  const asil = Saf.ornekDosya();
  asil.durum = 'kapali';
  asil.satisNo = '2026/15';
  const kopya = Saf.dosyaKopyasi(asil);
  assert.notEqual(kopya.id, asil.id);
  assert.match(kopya.id, /^i[0-9a-z]+$/);
  assert.equal(kopya.satisNo, '2026/15 (kopya)');
  assert.equal(kopya.ornek, false);
  assert.equal(kopya.durum, 'kapali');
  const kalan = (f) => {
    const k = structuredClone(f);
    for (const alan of ['id', 'satisNo', 'ornek']) delete k[alan];
    return k;
  };
  assert.deepEqual(kalan(kopya), kalan(asil));
  // A deep copy: editing the copy leaves the original alone.
  kopya.paydaslar[0].ad = 'Başka';
  kopya.teblig[Object.keys(kopya.teblig)[0]].kiymet = '';
  assert.notEqual(asil.paydaslar[0].ad, 'Başka');
  assert.notEqual(asil.teblig[Object.keys(asil.teblig)[0]].kiymet, '');
  assert.equal(asil.ornek, true);

  const tablo = [
    ['', ' (kopya)'],
    [undefined, ' (kopya)'],
    [null, ' (kopya)'],
    ['2026/15 (kopya)', '2026/15 (kopya) (kopya)'],
  ];
  for (const [no, beklenen] of tablo) {
    const f = dosya({ satisNo: no });
    if (no === undefined) delete f.satisNo;
    assert.equal(Saf.dosyaKopyasi(f).satisNo, beklenen, String(no));
  }
});
