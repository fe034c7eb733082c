'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const Core = require('../../build/page/core.js');

const SON_UYARI =
  'Oran, vergiyi doğuran olay (ihalenin kesinleşmesi) tarihindeki mevzuata göre uygulanır; tereddütte vergi dairesinden yazılı görüş alın. İlanda yanlış KDV oranı yazılması ihalenin feshi sebebi sayılabilir.';
const ALAN_UYARISI = 'Konutun NET alanını girin (brüt değil). Net alan bilirkişi raporundan / proje veya iskândan alınır.';
const RUHSAT_UYARISI = 'Yapı ruhsatı tarihini seçin (belediyeden sorulur). Ruhsat tarihi KDV oranını belirler.';
const ARSA_BIRIM_UYARISI =
  'Büyükşehirde lüks/1. sınıf konut: emlak vergisine esas ARSA BİRİM m² VERGİ DEĞERİNİ belediyeden sorun.';
const ESKI_RUHSAT_ACIKLAMASI =
  "Yapı ruhsatı 1.4.2022 öncesi, net 150 m²'ye kadar konut: kural %1; ruhsatı 2013–2022 arası alınmış, büyükşehirde lüks/1. sınıf inşaatlarda arsa birim m² vergi değerine göre %10 veya %20.";
const LUKS = { nitelik: 'konut', netM2: '120', buyuksehir: true, luks: true };

const oranPay = (sonuc) => sonuc.kalemler.map((k) => [k.oran, k.pay]);

test('KDV oranı örnek tablosu: kalemler, etkin oran ve oran metni', () => {
  const tablo = [
    [{ nitelik: 'isyeri' }, [[20, 1]], 20, '%20'],
    [{ nitelik: 'arsa' }, [[10, 1]], 10, '%10'],
    [{ nitelik: 'konut', netM2: '118', ruhsat: 'r2013oncesi' }, [[1, 1]], 1, '%1'],
    [
      { nitelik: 'konut', netM2: '200', ruhsat: 'r2022sonrasi' },
      [[10, 0.75], [20, 0.25]],
      12.5,
      "150 m²'ye isabet eden kısım %10; 150 m²'yi aşan kısım %20",
    ],
    [
      { nitelik: 'konut', netM2: '200', kentsel: true, ruhsat: 'r2017_2022' },
      [[1, 0.75], [20, 0.25]],
      5.75,
      "150 m²'ye isabet eden kısım (6306 kentsel dönüşüm) %1; 150 m²'yi aşan kısım %20",
    ],
    [{ ...LUKS, ruhsat: 'r2017_2022', arsaBirim: '1.500' }, [[10, 1]], 10, '%10'],
    [{ ...LUKS, ruhsat: 'r2013_2016', arsaBirim: '1.000' }, [[20, 1]], 20, '%20'],
    [{ ...LUKS, ruhsat: 'r2013oncesi', arsaBirim: '5.000' }, [[1, 1]], 1, '%1'],
    [{ nitelik: 'konut', netM2: '160', ruhsat: 'r2017_2022' }, [[20, 1]], 20, '%20'],
    [{ nitelik: 'konut', netM2: '120' }, [], 0, ''],
  ];
  for (const [girdi, kalemler, etkin, metin] of tablo) {
    const s = Core.kdvOran(girdi);
    assert.deepEqual(oranPay(s), kalemler, JSON.stringify(girdi));
    assert.equal(s.etkinOran, etkin, JSON.stringify(girdi));
    assert.equal(Core.kdvMetni(s.kalemler), metin, JSON.stringify(girdi));
  }
});

test('her dal kendi kalem metnini, açıklamasını ve uyarılarını verir', () => {
  const tablo = [
    [{ nitelik: 'isyeri' }, ['İşyeri (dükkân, ofis, depo vb.)'], 'Genel oran %20 uygulanır.', []],
    [{ nitelik: 'diger' }, ['Konut ve arsa dışındaki taşınmazlar'], 'Genel oran %20 uygulanır.', []],
    [
      { nitelik: 'arsa' },
      ['Arsa / arazi / tarla'],
      "Arsa ve arazi teslimlerinde oran %10'dur (1.4.2022'den itibaren %8, 10.7.2023'ten itibaren %10).",
      [
        'Üzerinde bina bulunan arsalarda arsanın binanın bütünleyici parçası (mütemmim cüz) sayılıp sayılmadığına göre oran değişir; bilirkişiden arsa ve yapı değerlerini ayrı göstermesini isteyin.',
      ],
    ],
    [
      { nitelik: 'konut', netM2: '90', kentsel: true },
      ["Net 150 m²'ye kadar konut (6306 kentsel dönüşüm)"],
      "6306 kapsamında net 150 m²'ye kadar konut %1.",
      [],
    ],
    [
      { nitelik: 'konut', netM2: '300', kentsel: true },
      ["150 m²'ye isabet eden kısım (6306 kentsel dönüşüm)", "150 m²'yi aşan kısım"],
      "6306 sayılı Kanun kapsamında: net alanın 150 m²'lik kısmı %1, aşan kısım %20 (kademeli).",
      [],
    ],
    [
      { nitelik: 'konut', netM2: '90', ruhsat: 'r2022sonrasi' },
      ["Net 150 m²'ye kadar konut (ruhsat 1.4.2022 ve sonrası)"],
      "Yapı ruhsatı 1.4.2022 ve sonrası olan net 150 m²'ye kadar konutlarda %10.",
      [],
    ],
    [
      { nitelik: 'konut', netM2: '300', ruhsat: 'r2022sonrasi' },
      ["150 m²'ye isabet eden kısım", "150 m²'yi aşan kısım"],
      "Yapı ruhsatı 1.4.2022 ve sonrası: net alanın 150 m²'lik kısmı %10, aşan kısım %20 (kademeli).",
      [],
    ],
    [
      { nitelik: 'konut', netM2: '300', ruhsat: 'r2013_2016' },
      ["Net alanı 150 m²'yi aşan konut"],
      "Yapı ruhsatı 1.4.2022 öncesi olan ve net alanı 150 m²'yi aşan konutlarda %20.",
      [],
    ],
    [{ nitelik: 'konut', netM2: '90', ruhsat: 'r2013oncesi' }, ["Net 150 m²'ye kadar konut"], ESKI_RUHSAT_ACIKLAMASI, []],
    [{ nitelik: 'konut', netM2: '90' }, [], '', [RUHSAT_UYARISI]],
    [{ nitelik: 'konut', ruhsat: 'r2013oncesi' }, ["Net 150 m²'ye kadar konut"], ESKI_RUHSAT_ACIKLAMASI, [ALAN_UYARISI]],
    [{ nitelik: 'konut', netM2: 'yok' }, [], '', [ALAN_UYARISI, RUHSAT_UYARISI]],
    [{}, [], '', []],
    [{ nitelik: 'bilinmeyen', netM2: '90', ruhsat: 'r2022sonrasi' }, [], '', []],
  ];
  for (const [girdi, metinler, aciklama, uyarilar] of tablo) {
    const s = Core.kdvOran(girdi);
    const ad = JSON.stringify(girdi);
    assert.deepEqual(s.kalemler.map((k) => k.aciklama), metinler, ad);
    assert.equal(s.aciklama, aciklama, ad);
    // The warning about the taxable event always closes the list.
    assert.deepEqual(s.uyarilar, [...uyarilar, SON_UYARI], ad);
  }
  assert.deepEqual(Core.kdvOran(), { kalemler: [], etkinOran: 0, aciklama: '', uyarilar: [SON_UYARI] });
});

test('konutta kademe 150 m²nin üstünde başlar; tam 150 m² kademelenmez', () => {
  const dallar = [
    [{ kentsel: true }, 1],
    [{ kentsel: true, ruhsat: 'r2022sonrasi' }, 1],
    [{ ruhsat: 'r2022sonrasi' }, 10],
  ];
  for (const [dal, taban] of dallar) {
    const tam = Core.kdvOran({ nitelik: 'konut', netM2: '150', ...dal });
    assert.deepEqual(oranPay(tam), [[taban, 1]]);
    const ust = Core.kdvOran({ nitelik: 'konut', netM2: '150,5', ...dal });
    assert.deepEqual(oranPay(ust), [[taban, 150 / 150.5], [20, 0.5 / 150.5]]);
  }
  // Permits before 1.4.2022: above 150 m² the whole price carries 20 %.
  assert.deepEqual(oranPay(Core.kdvOran({ nitelik: 'konut', netM2: '150', ruhsat: 'r2017_2022' })), [[1, 1]]);
  assert.deepEqual(oranPay(Core.kdvOran({ nitelik: 'konut', netM2: '150,5', ruhsat: 'r2017_2022' })), [[20, 1]]);
});

test('her ruhsat dönemi kendi oranını verir', () => {
  const tablo = [
    ['r2013oncesi', 1, 20],
    ['r2013_2016', 1, 20],
    ['r2017_2022', 1, 20],
    ['r2022sonrasi', 10, 12.5],
    ['', 0, 0],
  ];
  for (const [ruhsat, kucuk, buyuk] of tablo) {
    assert.equal(Core.kdvOran({ nitelik: 'konut', netM2: '120', ruhsat }).etkinOran, kucuk, ruhsat);
    assert.equal(Core.kdvOran({ nitelik: 'konut', netM2: '200', ruhsat }).etkinOran, buyuk, ruhsat);
  }
});

test('büyükşehirde lüks konutta arsa birim değeri eşiklerde yüksek orana geçer', () => {
  const tablo = [
    ['r2013_2016', '499,99', 1, "Büyükşehir, lüks/1. sınıf, arsa birim m² değeri 500 TL'nin altında"],
    ['r2013_2016', '500', 10, 'Büyükşehir, lüks/1. sınıf, arsa birim m² değeri 500–1.000 TL arası'],
    ['r2013_2016', '999,99', 10, 'Büyükşehir, lüks/1. sınıf, arsa birim m² değeri 500–1.000 TL arası'],
    ['r2013_2016', '1.000', 20, 'Büyükşehir, lüks/1. sınıf, arsa birim m² değeri ≥ 1.000 TL'],
    ['r2017_2022', '999,99', 1, "Büyükşehir, lüks/1. sınıf, arsa birim m² değeri 1.000 TL'nin altında"],
    ['r2017_2022', '1.000', 10, 'Büyükşehir, lüks/1. sınıf, arsa birim m² değeri 1.000–2.000 TL arası'],
    ['r2017_2022', '1.999,99', 10, 'Büyükşehir, lüks/1. sınıf, arsa birim m² değeri 1.000–2.000 TL arası'],
    ['r2017_2022', '2.000 TL', 20, 'Büyükşehir, lüks/1. sınıf, arsa birim m² değeri ≥ 2.000 TL'],
  ];
  for (const [ruhsat, arsaBirim, oran, neden] of tablo) {
    const s = Core.kdvOran({ ...LUKS, ruhsat, arsaBirim });
    assert.deepEqual(s.kalemler, [{ oran, pay: 1, aciklama: neden }], ruhsat + ' ' + arsaBirim);
    assert.equal(s.aciklama, ESKI_RUHSAT_ACIKLAMASI);
    assert.deepEqual(s.uyarilar, [SON_UYARI]);
  }
  // Without a land value the lowest rate applies, with a request to ask for it.
  const bos = Core.kdvOran({ ...LUKS, ruhsat: 'r2017_2022' });
  assert.deepEqual(oranPay(bos), [[1, 1]]);
  assert.deepEqual(bos.uyarilar, [ARSA_BIRIM_UYARISI, SON_UYARI]);
});

test('lüks kuralı yalnız 2013-2022 ruhsatında, büyükşehirde ve lüks inşaatta işler', () => {
  const tablo = [
    [{ ...LUKS, ruhsat: 'r2013oncesi', arsaBirim: '9.000' }, 1],
    [{ ...LUKS, ruhsat: 'r2022sonrasi', arsaBirim: '9.000' }, 10],
    [{ ...LUKS, ruhsat: 'r2017_2022', arsaBirim: '9.000', buyuksehir: false }, 1],
    [{ ...LUKS, ruhsat: 'r2017_2022', arsaBirim: '9.000', luks: false }, 1],
    [{ ...LUKS, ruhsat: 'r2017_2022', arsaBirim: '9.000', netM2: '151' }, 20],
    [{ ...LUKS, ruhsat: 'r2017_2022', arsaBirim: '9.000', kentsel: true }, 1],
  ];
  for (const [girdi, oran] of tablo) {
    const s = Core.kdvOran(girdi);
    assert.equal(s.etkinOran, oran, JSON.stringify(girdi));
    assert.ok(!s.uyarilar.includes(ARSA_BIRIM_UYARISI));
  }
  // A permit before 2013 never asks for the land value.
  assert.deepEqual(Core.kdvOran({ ...LUKS, ruhsat: 'r2013oncesi' }).uyarilar, [SON_UYARI]);
});

test('kentsel dönüşüm ruhsat seçilmemiş olsa da ruhsat dönemine üstün gelir', () => {
  for (const ruhsat of [undefined, '', 'r2013oncesi', 'r2022sonrasi']) {
    const s = Core.kdvOran({ nitelik: 'konut', netM2: '100', kentsel: true, ruhsat });
    assert.deepEqual(oranPay(s), [[1, 1]], String(ruhsat));
    assert.deepEqual(s.uyarilar, [SON_UYARI]);
  }
});

test('kalemlerin payları toplamı 1, etkin oran en küçük ve en büyük oran arasındadır', () => {
  const dallar = [
    { kentsel: true },
    { ruhsat: 'r2013oncesi' },
    { ruhsat: 'r2013_2016', buyuksehir: true, luks: true, arsaBirim: '700' },
    { ruhsat: 'r2017_2022', buyuksehir: true, luks: true, arsaBirim: '2500' },
    { ruhsat: 'r2022sonrasi' },
  ];
  for (const dal of dallar) {
    for (const netM2 of ['', '1', '149,99', '150', '150,01', '175', '999', '12.345,6']) {
      const s = Core.kdvOran({ nitelik: 'konut', netM2, ...dal });
      const oranlar = s.kalemler.map((k) => k.oran);
      const toplam = s.kalemler.reduce((t, k) => t + k.pay, 0);
      assert.ok(Math.abs(toplam - 1) < 1e-12, JSON.stringify({ netM2, dal }));
      assert.ok(s.etkinOran >= Math.min(...oranlar) - 1e-12 && s.etkinOran <= Math.max(...oranlar) + 1e-12);
    }
  }
});

test('oran metni: boş liste boş metin, tek kalem yalnız yüzde, birden çok kalem noktalı virgülle', () => {
  assert.equal(Core.kdvMetni(), '');
  assert.equal(Core.kdvMetni([]), '');
  assert.equal(Core.kdvMetni([{ oran: 1, pay: 1, aciklama: 'Net 150 m²ye kadar' }]), '%1');
  assert.equal(
    Core.kdvMetni([
      { oran: 10, pay: 0.5, aciklama: 'Konut kısmı' },
      { oran: 20, pay: 0.3, aciklama: 'Dükkân' },
      { oran: 1, pay: 0.2, aciklama: 'Depo' },
    ]),
    'Konut kısmı %10; Dükkân %20; Depo %1'
  );
});

test('elle yazılan oran metinde kalemlere üstün gelir, hesapta kalem yoksa kullanılır', () => {
  const kalemler = Core.kdvOran({ nitelik: 'konut', netM2: '200', ruhsat: 'r2022sonrasi' }).kalemler;
  const tablo = [
    [{ kdvKalemler: kalemler, kdvManuel: '%18' }, '%18', kalemler],
    [{ kdvKalemler: kalemler, kdvManuel: '' }, Core.kdvMetni(kalemler), kalemler],
    [{ kdvKalemler: kalemler, kdvManuel: '   ' }, Core.kdvMetni(kalemler), kalemler],
    [{ kdvKalemler: [], kdvManuel: '%10' }, '%10', [{ oran: 10, pay: 1 }]],
    [{ kdvManuel: '8,5%' }, '8,5%', [{ oran: 8.5, pay: 1 }]],
    [{ kdvManuel: '20' }, '20', [{ oran: 20, pay: 1 }]],
    [{ kdvKalemler: [], kdvManuel: '' }, '', [{ oran: 0, pay: 1 }]],
    [undefined, '', [{ oran: 0, pay: 1 }]],
  ];
  for (const [tasinmaz, metin, hesapKalemleri] of tablo) {
    assert.deepEqual(Core.kdvTasinmaz(tasinmaz), { metin, kalemler: hesapKalemleri }, JSON.stringify(tasinmaz));
  }
});

test('KDV hesapları sayfanın Core modülünde; sayfa aynı core.js metnini taşır', () => {
  for (const ad of ['kdvOran', 'kdvMetni', 'kdvTasinmaz']) assert.equal(typeof Core[ad], 'function', ad);
  const dizin = path.join(__dirname, '../../build/page');
  const core = fs.readFileSync(path.join(dizin, 'core.js'), 'utf8');
  const sayfa = fs.readFileSync(path.join(dizin, 'index.html'), 'utf8');
  assert.ok(sayfa.includes('<script>\n' + core + '</script>'));
});
