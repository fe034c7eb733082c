'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { Saf, ayarla, dosya, paydas, tasinmaz, takyidat, teblig } = require('./analiz-ornek.js');

before(() => ayarla());

test('tebliğ yapılacak kişiler: paydaşlar, ek ilgililer, takyidat lehdarları sırayla', () => {
  const mirasci = { id: 'e1', ad: 'Ali Demir', sifat: 'Hasan Demir mirasçısı', adres: 'Manisa' };
  const adsiz = { id: 'e2', ad: '', sifat: '', adres: '' };
  const f = dosya({
    paydaslar: [
      paydas({ id: 'p1', ad: 'Ayşe Demir', vekil: 'Av. Kemal Sarı' }),
      paydas({ id: 'p2', ad: 'Hasan Demir', olu: true, vekil: 'Av. Kemal Sarı' }),
      paydas({ id: 'p3', ad: '', kisitli: true }),
      paydas({ id: 'p4', ad: 'Zeynep Demir', vekil: '  ', kisitli: true }),
    ],
    ekIlgili: [mirasci, adsiz],
    tasinmazlar: [
      tasinmaz({
        id: 't1',
        takyidat: [
          takyidat({ id: 'y1', tur: 'ipotek', lehdar: 'Ziraat Bankası A.Ş.', dosyaNo: '1. derece' }),
          takyidat({ id: 'y2', tur: 'beyan', lehdar: 'Yönetim planı' }),
          takyidat({ id: 'y3', tur: 'haciz', lehdar: '' }),
        ],
      }),
      tasinmaz({
        id: 't2',
        takyidat: [
          takyidat({ id: 'y4', tur: 'haciz', lehdar: 'Manisa 2. İcra Dairesi', dosyaNo: '2025/8812' }),
          takyidat({ id: 'y5', tur: 'serh', lehdar: 'Ahmet Yıldız' }),
          takyidat({ id: 'y6', tur: 'diger', lehdar: 'Belediye' }),
          takyidat({ id: 'y7', tur: 'irtifak', lehdar: 'TEİAŞ', dosyaNo: '' }),
        ],
      }),
    ],
  });
  const kisiler = Saf.tebligKisileri(f);
  assert.deepEqual(kisiler, [
    { key: 'p:p1', ad: 'Ayşe Demir', sifat: 'Paydaş — vekili Av. Kemal Sarı' },
    {
      key: 'p:p2',
      ad: 'Hasan Demir',
      sifat: 'Paydaş — MÜTEVEFFA (tebligat mirasçılarına) — vekili Av. Kemal Sarı',
      olu: true,
    },
    { key: 'p:p3', ad: '(adsız paydaş)', sifat: 'Paydaş — kısıtlı (vasiye)' },
    { key: 'p:p4', ad: 'Zeynep Demir', sifat: 'Paydaş — kısıtlı (vasiye)' },
    { key: 'e:e1', ad: 'Ali Demir', sifat: 'Hasan Demir mirasçısı', ek: mirasci },
    { key: 'e:e2', ad: '(adsız)', sifat: 'İlgili', ek: adsiz },
    { key: 't:y1', ad: 'Ziraat Bankası A.Ş. (1. derece)', sifat: "İpotek alacaklısı — 1 no'lu taşınmaz" },
    { key: 't:y4', ad: 'Manisa 2. İcra Dairesi (2025/8812)', sifat: "Haciz alacaklısı — 2 no'lu taşınmaz" },
    { key: 't:y5', ad: 'Ahmet Yıldız', sifat: "Şerh sahibi — 2 no'lu taşınmaz" },
    { key: 't:y7', ad: 'TEİAŞ', sifat: "İrtifak hakkı sahibi — 2 no'lu taşınmaz" },
  ]);
  // The notifications tab deletes an extra party through its own record.
  assert.equal(kisiler[4].ek, mirasci);
  assert.equal(Saf.tebligKisileri(dosya()).length, 0);
});

test('etkin tebliğ tarihi: e-tebligatta gönderme + 5 takvim günü, diğer usullerde girilen gün', () => {
  const tablo = [
    [null, 'kiymet', ''],
    [teblig(), 'kiymet', ''],
    [teblig({ kiymet: '2026-05-04' }), 'kiymet', '2026-05-04'],
    [teblig({ kiymet: '2026-05-04', kiymetTur: 'tk21' }), 'kiymet', '2026-05-04'],
    [teblig({ kiymet: '2026-05-04', kiymetTur: 'vekil' }), 'kiymet', '2026-05-04'],
    [teblig({ kiymet: '2026-05-04', kiymetTur: 'ilanen' }), 'kiymet', '2026-05-04'],
    [teblig({ kiymet: '2026-05-04', kiymetTur: 'yurtdisi' }), 'kiymet', '2026-05-04'],
    // Saturday 9 May stays: the five days are not moved off a weekend.
    [teblig({ kiymet: '2026-05-04', kiymetTur: 'etebligat' }), 'kiymet', '2026-05-09'],
    // The kind belongs to its own date: electronic valuation service leaves the notice date alone.
    [teblig({ kiymet: '2026-05-04', kiymetTur: 'etebligat', ilan: '2026-06-03' }), 'ilan', '2026-06-03'],
    [teblig({ ilan: '2026-06-01', ilanTur: 'etebligat' }), 'ilan', '2026-06-06'],
    [teblig({ ilanTur: 'etebligat' }), 'ilan', ''],
    // Across a month's end.
    [teblig({ ilan: '2026-06-28', ilanTur: 'etebligat' }), 'ilan', '2026-07-03'],
  ];
  for (const [kayit, alan, beklenen] of tablo) {
    assert.equal(Saf.tebligTarihi(kayit, alan), beklenen, JSON.stringify(kayit) + ' ' + alan);
  }
});

// Co-owners A and B and one creditor; each case enters the valuation service.
function kiymetDosyasi(tebligler) {
  return dosya({
    paydaslar: [paydas({ id: 'a', ad: 'A', pay: '1/2' }), paydas({ id: 'b', ad: 'B', pay: '1/2' })],
    tasinmazlar: [tasinmaz({ takyidat: [takyidat({ id: 'y', tur: 'ipotek', lehdar: 'Banka' })] })],
    teblig: tebligler,
  });
}

test('kıymet tebliği: itiraz süresinin son günü ve kesinleşme', () => {
  const hepsi = (a, b, y) => ({ 'p:a': teblig(a), 'p:b': teblig(b), 't:y': teblig(y) });
  const tablo = [
    {
      ad: 'e-tebligat 04.05 → 09.05 tebliğ; süre Cumartesi 16.05 biter, Pazartesi 18.05’e uzar; kesinleşme 19.05 (tatil olsa da)',
      teblig: hepsi({ kiymet: '2026-05-04', kiymetTur: 'etebligat' }, { kiymet: '2026-05-05' }, { kiymet: '2026-05-06' }),
      beklenen: { eksik: [], sonItiraz: '2026-05-18', kesin: '2026-05-19', toplam: 3 },
    },
    {
      ad: 'bayrama düşen son gün (29.05) 01.06 Pazartesi’ye uzar',
      teblig: hepsi({ kiymet: '2026-05-22' }, { kiymet: '2026-05-05' }, { kiymet: '2026-05-06' }),
      beklenen: { eksik: [], sonItiraz: '2026-06-01', kesin: '2026-06-02', toplam: 3 },
    },
    {
      ad: 'yarım güne (28.10 arife) düşen son gün yerinde kalır',
      teblig: hepsi({ kiymet: '2026-10-21' }, { kiymet: '2026-10-20' }, { kiymet: '2026-10-19' }),
      beklenen: { eksik: [], sonItiraz: '2026-10-28', kesin: '2026-10-29', toplam: 3 },
    },
    {
      ad: 'en geç tebliğ alanın günü belirler: bir gün önce, aynı gün, bir gün sonra',
      teblig: hepsi({ kiymet: '2026-06-08' }, { kiymet: '2026-06-09' }, { kiymet: '2026-06-10' }),
      beklenen: { eksik: [], sonItiraz: '2026-06-17', kesin: '2026-06-18', toplam: 3 },
    },
    {
      ad: 'bir kişi tebliğ almadıkça kesinleşme hesaplanmaz, son itiraz günü yine gösterilir',
      teblig: hepsi({ kiymet: '2026-06-08' }, {}, { kiymet: '2026-06-10' }),
      beklenen: { eksik: ['B'], sonItiraz: '2026-06-17', kesin: '', toplam: 3 },
    },
    {
      ad: 'tebliğ kaydı hiç olmayan kişi de eksiktir',
      teblig: { 'p:a': teblig({ kiymet: '2026-06-08' }) },
      beklenen: { eksik: ['B', 'Banka'], sonItiraz: '2026-06-15', kesin: '', toplam: 3 },
    },
    {
      ad: 'hiç tebliğ yok',
      teblig: {},
      beklenen: { eksik: ['A', 'B', 'Banka'], sonItiraz: '', kesin: '', toplam: 3 },
    },
    {
      ad: 'tarih olmayan bir metin tebliğ sayılmaz',
      teblig: hepsi({ kiymet: '2026-06-08' }, { kiymet: 'yarın' }, { kiymet: '2026-06-10' }),
      beklenen: { eksik: ['B'], sonItiraz: '2026-06-17', kesin: '', toplam: 3 },
    },
  ];
  for (const ornek of tablo) {
    assert.deepEqual(Saf.kiymetDurum(kiymetDosyasi(ornek.teblig)), ornek.beklenen, ornek.ad);
  }
});

test('son kişi tebliğ alınca kıymet takdiri kesinleşir; ölen paydaş sayılmaz, mirasçısı sayılır', () => {
  const f = dosya({
    paydaslar: [paydas({ id: 'a', ad: 'A' }), paydas({ id: 'o', ad: 'Ölen', olu: true })],
    ekIlgili: [{ id: 'm', ad: 'Mirasçı', sifat: 'Ölen mirasçısı', adres: '' }],
    teblig: { 'p:a': teblig({ kiymet: '2026-06-01' }) },
  });
  assert.deepEqual(Saf.kiymetDurum(f), { eksik: ['Mirasçı'], sonItiraz: '2026-06-08', kesin: '', toplam: 2 });
  f.teblig['e:m'] = teblig({ kiymet: '2026-06-03' });
  assert.deepEqual(Saf.kiymetDurum(f), { eksik: [], sonItiraz: '2026-06-10', kesin: '2026-06-11', toplam: 2 });
  // A service entered for the deceased himself changes nothing.
  f.teblig['p:o'] = teblig({ kiymet: '2026-06-30' });
  assert.deepEqual(Saf.kiymetDurum(f), { eksik: [], sonItiraz: '2026-06-10', kesin: '2026-06-11', toplam: 2 });
});

test('tebliğ edilecek kimse yoksa kesinleşme hesaplanmaz', () => {
  assert.deepEqual(Saf.kiymetDurum(dosya()), { eksik: [], sonItiraz: '', kesin: '', toplam: 0 });
  const yalnizOlu = dosya({ paydaslar: [paydas({ id: 'o', ad: 'Ölen', olu: true })] });
  assert.deepEqual(Saf.kiymetDurum(yalnizOlu), { eksik: [], sonItiraz: '', kesin: '', toplam: 0 });
  assert.deepEqual(Saf.ilanDurum(yalnizOlu), { eksik: [], gec: [], toplam: 0 });
});

test('ilan tebliği: eksikler ve 1. artırma başladıktan sonra tebliğ edilenler', () => {
  const f = (art1Bas, tebligler) =>
    dosya({
      paydaslar: [
        paydas({ id: 'a', ad: 'A' }),
        paydas({ id: 'b', ad: 'B' }),
        paydas({ id: 'c', ad: 'C' }),
        paydas({ id: 'o', ad: 'Ölen', olu: true }),
      ],
      takvim: { art1Bas },
      teblig: tebligler,
    });
  const tablo = [
    {
      ad: 'bir gün önce, aynı gün, bir gün sonra',
      dosya: f('2026-09-16T10:00', {
        'p:a': teblig({ ilan: '2026-09-15' }),
        'p:b': teblig({ ilan: '2026-09-16' }),
        'p:c': teblig({ ilan: '2026-09-17' }),
      }),
      beklenen: { eksik: [], gec: ['C'], toplam: 3 },
    },
    {
      ad: 'e-tebligat: 12.09 gönderilen 17.09’da tebliğ sayılır, geç kalır',
      dosya: f('2026-09-16T10:00', {
        'p:a': teblig({ ilan: '2026-09-12', ilanTur: 'etebligat' }),
        'p:b': teblig({ ilan: '2026-09-11', ilanTur: 'etebligat' }),
        'p:c': teblig({ kiymet: '2026-06-01' }),
      }),
      beklenen: { eksik: ['C'], gec: ['A'], toplam: 3 },
    },
    {
      ad: '1. artırma girilmemişse kimse geç sayılmaz',
      dosya: f('', { 'p:a': teblig({ ilan: '2027-01-15' }) }),
      beklenen: { eksik: ['B', 'C'], gec: [], toplam: 3 },
    },
  ];
  for (const ornek of tablo) assert.deepEqual(Saf.ilanDurum(ornek.dosya), ornek.beklenen, ornek.ad);
});
