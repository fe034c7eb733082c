'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');

// Default fee settings: stamp duty 5,69 ‰, land-registry fee 20 ‰.
const ORAN = { damgaBinde: '5,69', tapuBinde: '20' };
const KDV10 = [{ oran: 10, pay: 1, aciklama: '' }];

// Equal to within half a kuruş, or to within `fark` where separately rounded
// figures meet.
const kurus = (a, b, mesaj, fark = 0.005) => assert.ok(Math.abs(a - b) < fark, `${mesaj || ''}: ${a} ≠ ${b}`);

test('eşik: taban, rüçhanlı alacak, masraf ve teminat', () => {
  const tablo = [
    // Ordinary sale: half the value, replaced (not increased) by larger claims.
    [{ muhammen: '1.000.000', ruchanli: '600.000', masraf: '25.000' }, 0.5, 500000, 600000, 625000, 100000],
    [{ muhammen: '1.000.000', ruchanli: '400.000', masraf: '25.000' }, 0.5, 500000, 500000, 525000, 100000],
    // First auction among heirs only: the full value.
    [{ muhammen: '1.000.000', ruchanli: '600.000', masraf: '25.000', mirasci: true }, 1, 1000000, 1000000, 1025000, 100000],
    [{ muhammen: '1.000.000', ruchanli: '1.200.000', masraf: '25.000', mirasci: true }, 1, 1000000, 1200000, 1225000, 100000],
    [{ muhammen: '800.000 TL', mirasci: true }, 1, 800000, 800000, 800000, 80000],
    [{}, 0.5, 0, 0, 0, 0],
  ];
  for (const [girdi, oran, taban, esas, esik, teminat] of tablo) {
    const e = Core.esik(girdi);
    assert.deepEqual(
      [e.oran, e.taban, e.esas, e.esik, e.teminat],
      [oran, taban, esas, esik, teminat],
      JSON.stringify(girdi)
    );
    assert.equal(e.ruchanli, Core.num(girdi.ruchanli));
    assert.equal(e.masraf, Core.num(girdi.masraf));
  }
  assert.equal(Core.esik().esik, 0);
});

test('eşiğe eşit teklif yetmez, bir kuruş fazlası yeter', () => {
  const { esik } = Core.esik({ muhammen: '1.000.000', ruchanli: '600.000', masraf: '25.000' });
  assert.equal(625000 > esik, false);
  assert.equal(625000.01 > esik, true);
});

test('teminat yüzdesi boşsa %10, yazılmışsa yazıldığı gibi', () => {
  const tablo = [
    [undefined, 100000],
    [null, 100000],
    ['', 100000],
    [' ', 100000],
    ['0', 0],
    [0, 0],
    ['7,5', 75000],
    [20, 200000],
  ];
  for (const [teminatYuzde, teminat] of tablo) {
    assert.equal(Core.esik({ muhammen: '1.000.000', teminatYuzde }).teminat, teminat, String(teminatYuzde));
  }
});

test('ihale mali hesabı örnekleri', () => {
  const disAlici = Core.ihaleHesap({ bedel: '1.000.000', kalemler: KDV10, ...ORAN });
  assert.deepEqual(
    {
      kdv: disAlici.kdv,
      damga: disAlici.damga,
      alimHarci: disAlici.alimHarci,
      satisHarci: disAlici.satisHarci,
      toplamYuk: disAlici.toplamYuk,
      mahsup: disAlici.mahsup,
      odenecek: disAlici.odenecek,
      satilanOran: disAlici.satilanOran,
      kdvMatrah: disAlici.kdvMatrah,
      damgaMatrah: disAlici.damgaMatrah,
    },
    {
      kdv: 100000,
      damga: 5690,
      alimHarci: 20000,
      satisHarci: 20000,
      toplamYuk: 1125690,
      mahsup: 0,
      odenecek: 1125690,
      satilanOran: 1,
      kdvMatrah: 1000000,
      damgaMatrah: 1000000,
    }
  );

  const paydas = { bedel: '1.000.000', kalemler: KDV10, aliciPay: 1 / 3, istisnaPay: 0.25, payDusulecekGider: '40.000', ...ORAN };
  const tam = Core.ihaleHesap(paydas);
  kurus(tam.satilanOran, 2 / 3, 'satılan');
  kurus(tam.kdvMatrah, 416666.67, 'matrah');
  assert.equal(tam.kdv, 41666.67);
  assert.equal(tam.damga, 5690);
  assert.equal(tam.alimHarci, 13333.33);
  assert.equal(tam.satisHarci, 13333.33);
  assert.equal(tam.toplamYuk, 1060690);
  assert.equal(tam.mahsup, 320000);
  assert.equal(tam.odenecek, 740690);

  const satilan = Core.ihaleHesap({ ...paydas, damgaTamBedel: false });
  assert.equal(satilan.damga, 3793.33);
  assert.equal(satilan.toplamYuk, 1058793.33);
  assert.equal(satilan.odenecek, 738793.33);
});

test('damga vergisi yalnız damgaTamBedel tam olarak false iken satılan paylarla sınırlanır', () => {
  for (const [damgaTamBedel, matrah] of [[undefined, 900000], [true, 900000], [0, 900000], ['', 900000], [false, 600000]]) {
    const h = Core.ihaleHesap({ bedel: 900000, aliciPay: 1 / 3, damgaTamBedel, ...ORAN });
    kurus(h.damgaMatrah, matrah, String(damgaTamBedel));
  }
});

test('tüm payların sahibi alıcı KDV ve alım harcı ödemez, damga vergisini tüm bedelden öder', () => {
  const tam = Core.ihaleHesap({ bedel: '500.000', kalemler: KDV10, aliciPay: 1, ...ORAN });
  assert.deepEqual([tam.kdv, tam.alimHarci, tam.satisHarci, tam.damga], [0, 0, 0, 2845]);
  assert.equal(Core.ihaleHesap({ bedel: '500.000', kalemler: KDV10, aliciPay: 1, damgaTamBedel: false, ...ORAN }).damga, 0);
});

test('paylar 0 ile 1 arasına kırpılır; KDV matrahı eksiye düşmez', () => {
  const tablo = [
    [{ aliciPay: 1.5 }, 0, 0, 1000],
    [{ aliciPay: -0.2 }, 1, 1000, 0],
    [{ istisnaPay: 2 }, 1, 0, 0],
    [{ aliciPay: 0.6, istisnaPay: 0.6 }, 0.4, 0, 600],
    [{ aliciPay: '0,25', istisnaPay: '0,25' }, 0.75, 500, 250],
  ];
  for (const [paylar, satilanOran, kdvMatrah, mahsup] of tablo) {
    const h = Core.ihaleHesap({ bedel: 1000, ...paylar, ...ORAN });
    kurus(h.satilanOran, satilanOran, JSON.stringify(paylar));
    kurus(h.kdvMatrah, kdvMatrah, JSON.stringify(paylar));
    assert.equal(h.mahsup, mahsup, JSON.stringify(paylar));
  }
});

test('paydaş alıcının mahsubu: verilen tutar tahminin yerine geçer, eksi tutar 0 sayılır', () => {
  const temel = { bedel: '1.200.000', aliciPay: 0.25, payDusulecekGider: '40.000', aliciPayKesinti: '50.000', ...ORAN };
  const tablo = [
    [{}, 240000], // 300.000 − 10.000 − 50.000
    [{ aliciPayKesinti: '400.000' }, 0],
    [{ mahsupTutar: '123.456,78' }, 123456.78],
    [{ mahsupTutar: 0 }, 0],
    [{ mahsupTutar: '' }, 0],
    [{ mahsupTutar: -5000 }, 0],
    [{ mahsupTutar: null }, 240000],
    [{ mahsupTutar: 99999, aliciPay: 0 }, 0],
  ];
  for (const [ek, mahsup] of tablo) {
    const h = Core.ihaleHesap({ ...temel, ...ek });
    assert.equal(h.mahsup, mahsup, JSON.stringify(ek));
    kurus(h.odenecek, h.toplamYuk - mahsup, JSON.stringify(ek), 0.011);
  }
});

test('KDV kalemleri: kalem yoksa %0 tek satır, kademeli kalemler ayrı satırlar', () => {
  for (const kalemler of [undefined, []]) {
    const h = Core.ihaleHesap({ bedel: '100.000', kalemler, ...ORAN });
    assert.deepEqual(h.kdvDetay, [{ oran: 0, matrah: 100000, kdv: 0, aciklama: '' }]);
    assert.equal(h.kdv, 0);
  }
  const kademeli = Core.kdvOran({ nitelik: 'konut', netM2: '200', ruhsat: 'r2022sonrasi' }).kalemler;
  const h = Core.ihaleHesap({ bedel: '2.000.000', kalemler: kademeli, ...ORAN });
  assert.deepEqual(
    h.kdvDetay.map((k) => [k.oran, k.matrah, k.kdv, k.aciklama]),
    [
      [10, 1500000, 150000, "150 m²'ye isabet eden kısım"],
      [20, 500000, 100000, "150 m²'yi aşan kısım"],
    ]
  );
  assert.equal(h.kdv, 250000);
  // Rates typed as text are read too.
  assert.equal(Core.ihaleHesap({ bedel: 1000, kalemler: [{ oran: '18', pay: '0,5' }] }).kdv, 90);
});

test('boş girdi her tutarı 0 verir', () => {
  const h = Core.ihaleHesap();
  for (const alan of ['bedel', 'kdvMatrah', 'kdv', 'damga', 'alimHarci', 'satisHarci', 'doner', 'toplamYuk', 'mahsup', 'odenecek']) {
    assert.equal(h[alan], 0, alan);
  }
});

test('toplam yük yuvarlanmamış kalemlerden bir kez yuvarlanır; ödenecek toplam yük eksi mahsuptur', () => {
  for (let i = 1; i <= 300; i++) {
    const bedel = i * 12345.67 + 0.01 * (i % 7);
    const girdi = {
      bedel,
      kalemler: [{ oran: 10, pay: 150 / (150 + i) }, { oran: 20, pay: i / (150 + i) }],
      aliciPay: (i % 5) / 7,
      istisnaPay: (i % 3) / 11,
      donerSermaye: String(i % 4 ? 0 : 1234.5).replace('.', ','),
      damgaTamBedel: i % 2 === 0,
      payDusulecekGider: i * 3.33,
      ...ORAN,
    };
    const h = Core.ihaleHesap(girdi);
    const parca = h.bedel + h.kdv + h.damga + h.alimHarci + h.doner;
    kurus(h.toplamYuk, parca, String(i), 0.021);
    kurus(h.odenecek, h.toplamYuk - h.mahsup, String(i), 0.011);
    kurus(h.kdv, h.kdvDetay.reduce((t, k) => t + k.kdv, 0), String(i));
    assert.equal(h.alimHarci, h.satisHarci);
    for (const alan of ['kdv', 'damga', 'alimHarci', 'toplamYuk', 'mahsup', 'odenecek']) {
      assert.equal(h[alan], Core.round2(h[alan]), alan);
    }
  }
});

test('ihale hesapları sayfanın Core modülünde', () => {
  for (const ad of ['esik', 'ihaleHesap']) assert.equal(typeof Core[ad], 'function', ad);
});
