'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');

const paydas = (id, pay, kesinti) => ({ id, ad: 'Paydaş ' + id, pay, kesinti: kesinti || [] });
const payUyarisi = (toplam) => `Payların toplamı 1 (tam) değil: ${toplam}. Payları kontrol edin.`;
const rakamlar = (r) => [r.brut, r.muhdesat, r.satisHarci, r.kesintiTop, r.net];

test('paylaştırma örneği: ortak giderler, alıcının satış harcı, payı aşan haciz', () => {
  const sonuc = Core.paylastirma({
    bedel: '900.000',
    ortak: [
      { ad: 'Satış giderleri', tutar: '40.000' },
      { ad: 'OG karar ve ilam harcı', tutar: (900000 * 11.38) / 1000 },
    ],
    paydaslar: [paydas('a', '1/3'), paydas('b', '1/3', [{ ad: 'haciz', tutar: '300.000' }]), paydas('c', '1/3')],
    aliciId: 'c',
    satisHarciBinde: 20,
  });
  assert.equal(sonuc.bedel, 900000);
  assert.equal(sonuc.ortakTop, 50242);
  assert.equal(sonuc.muhTop, 0);
  assert.equal(sonuc.dagitilacak, 849758);
  assert.deepEqual(sonuc.satirlar.map(rakamlar), [
    [283252.67, 0, 6000, 0, 277252.67],
    [283252.67, 0, 6000, 300000, -22747.33],
    [283252.67, 0, 0, 0, 283252.67],
  ]);
  assert.deepEqual(sonuc.satirlar.map((r) => r.alici), [false, false, true]);
  assert.deepEqual(sonuc.uyari, [
    'Paydaş b için kesintiler payını aşıyor (-22.747,33 TL). Fazla kısım için sıra cetveli/İİK 140-142 hükümlerini değerlendirin.',
  ]);
  // A lien one kuruş above the share is already too large.
  const kurusFazla = Core.paylastirma({ bedel: 1000, paydaslar: [paydas('a', 'tam', [{ ad: 'haciz', tutar: '1.000,01' }])] });
  assert.deepEqual(kurusFazla.uyari, [
    'Paydaş a için kesintiler payını aşıyor (-0,01 TL). Fazla kısım için sıra cetveli/İİK 140-142 hükümlerini değerlendirin.',
  ]);
  const satir = sonuc.satirlar[1];
  assert.deepEqual([satir.id, satir.ad, satir.pay, satir.kesinti], ['b', 'Paydaş b', '1/3', [{ ad: 'haciz', tutar: '300.000' }]]);
  assert.equal(satir.oran, 1 / 3);
});

test('payların toplamı 1 değilse uyarı; on binde birlik fark uyarı vermez', () => {
  const tablo = [
    [['0,9999'], []],
    [['0,5', '0,4999'], []],
    [['0,5', '0,5001'], []],
    [['1/2', '1/2'], []],
    [['0,99'], [payUyarisi('0,990000')]],
    [['0,5', '0,499'], [payUyarisi('0,999000')]],
    [['1/2', '1/3'], [payUyarisi('0,833333')]],
    [['1/2', '1/2', '1/4'], [payUyarisi('1,250000')]],
    [['1/2', 'yarısı'], [payUyarisi('0,500000')]],
    [[], []],
  ];
  for (const [paylar, uyari] of tablo) {
    const sonuc = Core.paylastirma({ bedel: 100000, paydaslar: paylar.map((p, i) => paydas(String(i), p)) });
    assert.deepEqual(sonuc.uyari, uyari, paylar.join(' + '));
  }
});

test('okunamayan pay 0 sayılır; muhdesat ve kesintiler yine o satırda', () => {
  const sonuc = Core.paylastirma({
    bedel: '1.000.000',
    muhdesat: [{ ad: 'Ev', tutar: '200.000', sahipId: 'x' }],
    paydaslar: [paydas('x', 'bilinmiyor', [{ ad: 'haciz', tutar: '50.000' }]), paydas('y', '1/0'), paydas('z', 'tam')],
    satisHarciBinde: '20',
  });
  const [x, y, z] = sonuc.satirlar;
  assert.equal(x.oran, 0);
  assert.deepEqual(rakamlar(x), [0, 200000, 0, 50000, 150000]);
  assert.deepEqual(rakamlar(y), [0, 0, 0, 0, 0]);
  assert.deepEqual(rakamlar(z), [800000, 0, 20000, 0, 780000]);
  assert.deepEqual(sonuc.uyari, []);
});

test('alıcı satış harcı ödemez; diğerlerinin harcı ortak giderlerden önceki bedel üzerinden', () => {
  const ortak = [{ ad: 'Gider', tutar: '400.000' }];
  const tablo = [
    ['', [10000, 10000]],
    [undefined, [10000, 10000]],
    ['a', [0, 10000]],
    ['b', [10000, 0]],
    ['yok', [10000, 10000]],
  ];
  for (const [aliciId, harclar] of tablo) {
    const sonuc = Core.paylastirma({ bedel: 1000000, ortak, paydaslar: [paydas('a', '%50'), paydas('b', '50')], aliciId, satisHarciBinde: 20 });
    assert.deepEqual(sonuc.satirlar.map((r) => r.satisHarci), harclar, String(aliciId));
    assert.deepEqual(sonuc.satirlar.map((r) => r.brut), [300000, 300000]);
  }
  // A missing or empty buyer id never marks a co-owner without an id as the buyer.
  for (const [aliciId, id] of [[undefined, undefined], ['', '']]) {
    const kimliksiz = Core.paylastirma({ bedel: 1000, paydaslar: [{ id, ad: 'A', pay: 'tam' }], aliciId, satisHarciBinde: 20 });
    assert.equal(kimliksiz.satirlar[0].alici, false);
    assert.equal(kimliksiz.satirlar[0].satisHarci, 20);
  }
});

test('giderler bedeli aşarsa dağıtılacak tutar ve brütler eksiye düşer', () => {
  const sonuc = Core.paylastirma({
    bedel: '100.000',
    ortak: [{ ad: 'Gider', tutar: '150.000' }],
    paydaslar: [paydas('a', '1/2'), paydas('b', '1/2')],
  });
  assert.equal(sonuc.dagitilacak, -50000);
  assert.deepEqual(sonuc.satirlar.map((r) => r.brut), [-25000, -25000]);
  assert.equal(sonuc.uyari.length, 2);
});

test('boş veya sıfır tutarlı kalemler listeden düşer', () => {
  const sonuc = Core.paylastirma({
    bedel: 500000,
    ortak: [
      { ad: 'Satış giderleri', tutar: '40000' },
      { ad: 'Emlak vergisi', tutar: '0' },
      { ad: 'Boş', tutar: '' },
      { ad: 'Okunmaz', tutar: 'yok' },
      null,
      { ad: 'Diğer', tutar: 2500.5 },
    ],
    muhdesat: [
      { ad: 'Ağaç', tutar: '', sahipId: 'a' },
      { ad: 'Depo', tutar: '10.000', sahipId: 'a' },
      { ad: 'Sahipsiz', tutar: '5.000' },
      { ad: 'Sahibi boş', tutar: '2.000', sahipId: '' },
    ],
    paydaslar: [{ ad: 'Kimliksiz', pay: '1/2' }, { id: '', ad: 'Boş kimlik', pay: '0' }, paydas('a', '1/2', [{ ad: 'haciz', tutar: 0 }, { ad: 'ipotek', tutar: '1.000' }])],
  });
  assert.deepEqual(sonuc.ortak.map((k) => k.ad), ['Satış giderleri', 'Diğer']);
  assert.equal(sonuc.ortakTop, 42500.5);
  assert.equal(sonuc.muhTop, 17000);
  assert.equal(sonuc.dagitilacak, 440499.5);
  // An improvement without an owner is paid to nobody, not to a co-owner without an id.
  assert.deepEqual(sonuc.satirlar.map((r) => r.muhdesat), [0, 0, 10000]);
  assert.deepEqual(sonuc.satirlar[2].kesinti, [{ ad: 'ipotek', tutar: '1.000' }]);
  assert.equal(sonuc.satirlar[2].kesintiTop, 1000);
});

test('boş paylaştırma', () => {
  assert.deepEqual(Core.paylastirma(), { bedel: 0, ortak: [], ortakTop: 0, muhTop: 0, dagitilacak: 0, satirlar: [], uyari: [] });
});

test('paylar tamken dağıtılanlar, giderler ve muhdesat bedele kuruşu kuruşuna eşit; net satırı tutar', () => {
  const paylar = [['1/3', '1/3', '1/3'], ['1/7', '2/7', '4/7'], ['%12,5', '0,375', '1/2'], ['12/240', '228/240']];
  for (let i = 1; i <= 200; i++) {
    const liste = paylar[i % paylar.length];
    const bedel = i * 98765.43 + (i % 10) / 100;
    const sonuc = Core.paylastirma({
      bedel,
      ortak: [{ ad: 'Gider', tutar: i * 123.45 }, { ad: 'Harç', tutar: (bedel * 11.38) / 1000 }],
      muhdesat: [{ ad: 'Muhdesat', tutar: i * 10.013, sahipId: '0' }],
      paydaslar: liste.map((p, j) => paydas(String(j), p, j === 1 ? [{ ad: 'haciz', tutar: i * 7.77 }] : [])),
      aliciId: String(i % 4),
      satisHarciBinde: 20,
    });
    assert.deepEqual(sonuc.uyari.filter((u) => u.startsWith('Payların')), [], String(i));
    const dagitilan = sonuc.satirlar.reduce((t, r) => t + r.brut + r.muhdesat, 0);
    const fark = Math.abs(dagitilan + sonuc.ortakTop - bedel);
    // Each row and each total is rounded on its own: at most half a kuruş each.
    assert.ok(fark <= 0.005 * (sonuc.satirlar.length + 2) + 1e-6, `${i}: ${fark}`);
    for (const r of sonuc.satirlar) {
      for (const alan of ['brut', 'muhdesat', 'satisHarci', 'kesintiTop', 'net']) assert.equal(r[alan], Core.round2(r[alan]), alan);
      assert.ok(Math.abs(r.net - (r.brut + r.muhdesat - r.satisHarci - r.kesintiTop)) <= 0.025 + 1e-9, `${i} ${r.id}`);
    }
  }
});

test('masraf avansı', () => {
  const varsayilan = { tarifeTasinmaz: 40000, tebligatUcret: 300, eTebligatUcret: 20 };
  const tablo = [
    [
      { ...varsayilan, tasinmazSayisi: 1, kisiSayisi: 4, tebligatAsama: 3, bilirkisiSayi: 1, bilirkisiUcret: '2.200' },
      { tarifeTop: 40000, tebligat: 3600, bilirkisi: 2200, detayTop: 5800, oneri: 40000 },
    ],
    [{ ...varsayilan, tasinmazSayisi: '3', indirimYuzde: '50' }, { tarifeTop: 80000 }],
    [{ ...varsayilan, tasinmazSayisi: '3', indirimYuzde: '80' }, { tarifeTop: 80000 }],
    [{ ...varsayilan, tasinmazSayisi: '3', indirimYuzde: '25' }, { tarifeTop: 100000 }],
    [{ ...varsayilan, tasinmazSayisi: '3', indirimYuzde: '-10' }, { tarifeTop: 120000 }],
    [{ ...varsayilan, tasinmazSayisi: '3' }, { tarifeTop: 120000 }],
    [{ ...varsayilan, tasinmazSayisi: '2,7', indirimYuzde: 0 }, { tarifeTop: 80000 }],
    [{ ...varsayilan, tasinmazSayisi: '-2' }, { tarifeTop: 40000 }],
    [{ ...varsayilan, tasinmazSayisi: '' }, { tarifeTop: 40000 }],
    [{ ...varsayilan, tasinmazSayisi: 0 }, { tarifeTop: 40000 }],
    [
      { ...varsayilan, kisiSayisi: 10, tebligatAsama: 5, eTebligatSayi: 3, bilirkisiSayi: 2, bilirkisiUcret: '12.500', ilan: '8.000', yol: '1.500,50', diger: 99.49 },
      { tarifeTop: 40000, tebligat: 15060, bilirkisi: 25000, detayTop: 49659.99, oneri: 49659.99 },
    ],
    // Every input empty: one property at a tariff of 0, nothing else.
    [{}, { tarifeTop: 0, tebligat: 0, bilirkisi: 0, detayTop: 0, oneri: 0 }],
  ];
  for (const [girdi, beklenen] of tablo) {
    const a = Core.avans(girdi);
    for (const [alan, deger] of Object.entries(beklenen)) assert.equal(a[alan], deger, `${JSON.stringify(girdi)} ${alan}`);
    assert.equal(a.oneri, Math.max(a.tarifeTop, a.detayTop));
  }
  assert.deepEqual(Core.avans(), { tarifeTop: 0, tebligat: 0, bilirkisi: 0, detayTop: 0, oneri: 0 });
  assert.equal(Core.avans({ tarifeTasinmaz: '33.333,336', tasinmazSayisi: 1 }).tarifeTop, 33333.34);
});

test('ilan türü muhammen bedele ve iki sınıra göre; sınıra eşit değer üst sınıfa geçmez, ikinciye eşit geçer', () => {
  const yerel =
    'Muhammen bedel 1.180.000,00 TL – 4.740.000,00 TL arası: satışın yapılacağı yerde yayınlanan resmî ilan hakkını haiz bir YEREL gazete veya bir internet haber sitesinde Basın İlan Kurumu aracılığıyla ilan yapılır.';
  const ulusal =
    'Muhammen bedel 4.740.000,00 TL ve üzeri: bir internet haber sitesinde veya yurt genelinde dağıtılan (günlük fiili satışı 50.000 üzeri) resmî ilan hakkını haiz bir gazetede Basın İlan Kurumu aracılığıyla ilan yapılır.';
  const takdir =
    "Muhammen bedel 1.180.000,00 TL'ye kadar: gazete / internet haber sitesi ilanı yapılıp yapılmayacağına alakadarların menfaatine göre satış memurluğunca karar verilir.";
  const tablo = [
    ['', ''],
    ['0', ''],
    ['yok', ''],
    ['500.000', takdir],
    ['1.180.000', takdir],
    ['1.180.000,01', yerel],
    ['4.739.999,99', yerel],
    ['4.740.000', ulusal],
    [9000000, ulusal],
  ];
  for (const [muhammen, metin] of tablo) {
    assert.equal(Core.ilanTuru(muhammen, '1.180.000', '4.740.000'), metin, String(muhammen));
  }
  assert.equal(Core.ilanTuru(2000000, 1180000, 4740000), yerel);
});

test('paylaştırma hesapları sayfanın Core modülünde', () => {
  for (const ad of ['paylastirma', 'avans', 'ilanTuru']) assert.equal(typeof Core[ad], 'function', ad);
});
