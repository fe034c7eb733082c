'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const Icerik = require('../../build/page/icerik.js');
const { Saf, ayarla, dosya, tasinmaz, teblig, analizTablosu } = require('./analiz-ornek.js');

before(() => ayarla());

const t = (tarih, olay) => ({ t: tarih, olay });
const ITIRAZ = 'Kıymet takdirine itiraz süresinin son günü (en geç tebliğ alan)';
const GECERLILIK = 'Kıymet takdirinin 2 yıllık geçerlilik sonu';
const AVANS = 'Avans muhtırası süresi (tebliğden itibaren — muhtıra tarihine göre yaklaşık)';
const odeme = (n) => `${n} no'lu taşınmaz: ihale bedeli ödeme son günü`;
const fesih = (n) => `${n} no'lu taşınmaz: ihalenin feshi süresinin sonu (7 gün)`;

const kiymetTebligi = (f, p1, p2) => {
  if (p1) f.teblig['p:p1'] = teblig({ kiymet: p1 });
  if (p2) f.teblig['p:p2'] = teblig({ kiymet: p2 });
};

const TARIHLER = [
  { ad: 'temiz dosyada tarih yok', degis: () => {}, beklenen: [] },
  {
    ad: 'sonuç tutanağı yayımlanmış, bedel ödenmemiş: son gün yarım güne (28.10) düşer ve kalır',
    degis: (f) => (f.tasinmazlar[0].ihale = { tarih: '2026-10-20T10:00', tutanakTarihi: '2026-10-21' }),
    beklenen: [t('2026-10-28', odeme(1)), t('2026-10-27', fesih(1))],
  },
  {
    ad: 'bayrama düşen son günler 01.06 Pazartesi’ye uzar',
    degis: (f) => (f.tasinmazlar[0].ihale = { tarih: '2026-05-21T10:00', tutanakTarihi: '2026-05-22' }),
    beklenen: [t('2026-06-01', odeme(1)), t('2026-06-01', fesih(1))],
  },
  {
    ad: 'ihale tarihi yoksa fesih süresi de tutanaktan',
    degis: (f) => (f.tasinmazlar[0].ihale = { tutanakTarihi: '2026-09-14' }),
    beklenen: [t('2026-09-21', odeme(1)), t('2026-09-21', fesih(1))],
  },
  {
    ad: 'bedel ödenmişse ihale tarihi yok',
    degis: (f) =>
      (f.tasinmazlar[0].ihale = { tarih: '2026-09-10T10:00', tutanakTarihi: '2026-09-14', odemeTarihi: '2026-09-18' }),
    beklenen: [],
  },
  {
    ad: 'tutanak yayımlanmadan ihale tarihi yok',
    degis: (f) => (f.tasinmazlar[0].ihale = { tarih: '2026-09-10T10:00' }),
    beklenen: [],
  },
  {
    ad: 'taşınmazın numarası',
    degis: (f) => f.tasinmazlar.push(tasinmaz({ id: 't2', ihale: { tutanakTarihi: '2026-09-14' } })),
    beklenen: [t('2026-09-21', odeme(2)), t('2026-09-21', fesih(2))],
  },
  {
    ad: 'herkese tebliğ: son itiraz günü ve iki yıllık geçerlilik',
    degis: (f) => kiymetTebligi(f, '2026-06-08', '2026-06-10'),
    beklenen: [t('2026-06-17', ITIRAZ), t('2028-06-18', GECERLILIK)],
  },
  {
    ad: 'biri eksik: son itiraz günü var, geçerlilik yok',
    degis: (f) => kiymetTebligi(f, '2026-06-08'),
    beklenen: [t('2026-06-15', ITIRAZ)],
  },
  {
    ad: 'elle girilen kesinleşmenin geçerlilik sonu',
    degis: (f) => (f.kiymet.kesinlesme = '2026-08-31'),
    beklenen: [t('2028-08-31', GECERLILIK)],
  },
  {
    ad: 'geçerlilik sona ermişse (kural 12) geçerlilik tarihi listelenmez',
    bugun: '2028-06-19',
    degis: (f) => kiymetTebligi(f, '2026-06-08', '2026-06-10'),
    beklenen: [t('2026-06-17', ITIRAZ)],
  },
  {
    ad: 'geçerliliğin son günü hâlâ listelenir',
    bugun: '2028-06-18',
    degis: (f) => kiymetTebligi(f, '2026-06-08', '2026-06-10'),
    beklenen: [t('2026-06-17', ITIRAZ), t('2028-06-18', GECERLILIK)],
  },
  {
    ad: 'keşif saatli',
    degis: (f) => (f.kiymet.kesifTarihi = '2026-04-20T10:30'),
    beklenen: [t('2026-04-20', 'Mahallinde inceleme (keşif) 10:30')],
  },
  {
    ad: 'keşif saatsiz',
    degis: (f) => (f.kiymet.kesifTarihi = '2026-04-20'),
    beklenen: [t('2026-04-20', 'Mahallinde inceleme (keşif)')],
  },
  {
    ad: 'satış takvimi',
    degis: (f) => Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00', art2Bas: '2026-10-07T14:00' }),
    beklenen: [
      t('2026-09-01', 'Satış ilanı (portal)'),
      t('2026-09-16', '1. artırma başlıyor 10:00'),
      t('2026-09-23', '1. artırma bitiyor 10:00'),
      t('2026-09-24', '1. artırma sonuç tutanağı'),
      t('2026-10-07', '2. artırma başlıyor 14:00'),
      t('2026-10-14', '2. artırma bitiyor 14:00'),
    ],
  },
  {
    ad: 'saatsiz 1. artırma bayramda biter, sonuç tutanağı ertesi iş günü',
    degis: (f) => (f.takvim.art1Bas = '2026-10-22'),
    beklenen: [
      t('2026-10-22', '1. artırma başlıyor'),
      t('2026-10-29', '1. artırma bitiyor'),
      t('2026-10-30', '1. artırma sonuç tutanağı'),
    ],
  },
  {
    ad: 'yalnız ilan',
    degis: (f) => (f.takvim.ilan = '2026-09-01'),
    beklenen: [t('2026-09-01', 'Satış ilanı (portal)')],
  },
  {
    ad: 'avans yatırılmamış: 15 gün bayrama düşer, uzar',
    degis: (f) => (f.avans.muhtira = '2026-05-12'),
    beklenen: [t('2026-06-01', AVANS)],
  },
  {
    ad: 'avans süresi 0 okunursa 15 gün',
    harc: { avansSure: '0' },
    degis: (f) => (f.avans.muhtira = '2026-05-12'),
    beklenen: [t('2026-06-01', AVANS)],
  },
  {
    ad: 'ayarlardaki avans süresi',
    harc: { avansSure: '10' },
    degis: (f) => (f.avans.muhtira = '2026-05-12'),
    beklenen: [t('2026-05-22', AVANS)],
  },
  {
    ad: 'avans yatırılmış',
    degis: (f) => Object.assign(f.avans, { muhtira: '2026-05-12', yatirma: '2026-05-20' }),
    beklenen: [],
  },
  {
    ad: 'hatırlatmalar: tamamlanmış ve tarihsiz notlar tarih vermez',
    degis: (f) =>
      (f.notlar = [
        { id: 'n1', tarih: '2026-08-01', metin: 'Tapudan cevap bekleniyor', hatirlat: '2026-09-10' },
        { id: 'n2', tarih: '2026-08-01', metin: 'Bilirkişi ücreti ödendi', hatirlat: '2026-08-15', tamam: true },
        { id: 'n3', tarih: '2026-08-01', metin: 'Genel not', hatirlat: '' },
        { id: 'n4', tarih: '2026-08-02', metin: 'Vekili ara', hatirlat: '2026-09-03', tamam: false },
      ]),
    beklenen: [t('2026-09-10', 'Hatırlatma: Tapudan cevap bekleniyor'), t('2026-09-03', 'Hatırlatma: Vekili ara')],
  },
  {
    ad: 'sıra: ihale, itiraz, geçerlilik, keşif, takvim, avans, notlar (tarihe göre sıralanmaz)',
    degis: (f) => {
      f.notlar = [{ id: 'n1', tarih: '2026-03-20', metin: 'Dosyayı incele', hatirlat: '2026-03-25' }];
      f.avans.muhtira = '2026-03-23';
      f.takvim.ilan = '2026-07-01';
      f.kiymet.kesifTarihi = '2026-04-20T10:30';
      kiymetTebligi(f, '2026-06-08', '2026-06-10');
      f.tasinmazlar[0].ihale = { tutanakTarihi: '2026-09-14' };
    },
    beklenen: [
      t('2026-09-21', odeme(1)),
      t('2026-09-21', fesih(1)),
      t('2026-06-17', ITIRAZ),
      t('2028-06-18', GECERLILIK),
      t('2026-04-20', 'Mahallinde inceleme (keşif) 10:30'),
      t('2026-07-01', 'Satış ilanı (portal)'),
      t('2026-04-07', AVANS),
      t('2026-03-25', 'Hatırlatma: Dosyayı incele'),
    ],
  },
];

test('tarih kayıtları', async (tt) => {
  await analizTablosu(tt, TARIHLER, 'tarih');
});

test('ilerleme: yapılan ve atlanan aşamalar sayılır, sıradaki ilk açık aşama', () => {
  const A = Icerik.asamalar;
  const durum = (d) => ({ d, t: d ? '2026-06-01' : '', n: '' });
  const tablo = [
    { ad: 'boş', asama: {}, yap: 0, sira: 'kesinlesme' },
    {
      ad: 'ilk üçü yapıldı, dördüncüsü atlandı',
      asama: { kesinlesme: durum('yapildi'), talep: durum('yapildi'), avans: durum('yapildi'), taraflar: durum('atlandi') },
      yap: 4,
      sira: 'tapu',
    },
    {
      ad: 'arada açık aşama kalırsa sıradaki odur',
      asama: { kesinlesme: durum('yapildi'), talep: durum(''), avans: durum('atlandi'), kdv: durum('yapildi') },
      yap: 3,
      sira: 'talep',
    },
    {
      ad: 'tanınmayan durum ve tanınmayan anahtar sayılmaz',
      asama: { kesinlesme: durum('beklemede'), eskiAsama: durum('yapildi'), toString: durum('yapildi') },
      yap: 0,
      sira: 'kesinlesme',
    },
    {
      ad: 'hepsi yapıldı veya atlandı',
      asama: Object.fromEntries(A.map((a, i) => [a.k, durum(i % 3 ? 'yapildi' : 'atlandi')])),
      yap: 28,
      sira: null,
    },
    {
      ad: 'yalnız son aşama açık',
      asama: Object.fromEntries(A.slice(0, 27).map((a) => [a.k, durum('yapildi')])),
      yap: 27,
      sira: 'kapanis',
    },
  ];
  for (const ornek of tablo) {
    const p = Saf.ilerleme(dosya({ asama: ornek.asama }));
    assert.equal(p.yap, ornek.yap, ornek.ad);
    assert.equal(p.top, 28, ornek.ad);
    if (ornek.sira === null) assert.equal(p.sira, null, ornek.ad);
    // The stage record itself, so screens can draw its card.
    else assert.equal(p.sira, A.find((a) => a.k === ornek.sira), ornek.ad);
  }
});

test('dosya başlığı', () => {
  const yer = (ek) => tasinmaz({ ilce: 'Merkez', mahalle: 'Yeni', ada: '101', parsel: '7', ...ek });
  const tablo = [
    [{ satisNo: '2026/15', tasinmazlar: [yer(), yer(), yer()] }, '2026/15 Satış — Merkez Yeni 101/7 +2'],
    [{ satisNo: '2026/15', tasinmazlar: [yer()] }, '2026/15 Satış — Merkez Yeni 101/7'],
    [{ satisNo: '', tasinmazlar: [yer()] }, '(numarasız dosya) — Merkez Yeni 101/7'],
    [{ satisNo: '2026/15', tasinmazlar: [] }, '2026/15 Satış'],
    [{ satisNo: '', tasinmazlar: [] }, '(numarasız dosya)'],
    [{ satisNo: '2026/15', tasinmazlar: [yer({ parsel: '' })] }, '2026/15 Satış — Merkez Yeni 101'],
    [{ satisNo: '2026/15', tasinmazlar: [yer({ ilce: '', mahalle: '' })] }, '2026/15 Satış — 101/7'],
    // A parcel without a block keeps its slash, so it does not read as a block number.
    [{ satisNo: '2026/15', tasinmazlar: [yer({ ada: '' })] }, '2026/15 Satış — Merkez Yeni /7'],
    [{ satisNo: '2026/15', tasinmazlar: [yer({ mahalle: '', ada: '', parsel: '' })] }, '2026/15 Satış — Merkez'],
    [
      { satisNo: '2026/15', tasinmazlar: [yer({ ilce: '', mahalle: '', ada: '', parsel: '' }), yer()] },
      '2026/15 Satış +1',
    ],
  ];
  for (const [ek, beklenen] of tablo) assert.equal(Saf.dosyaBaslik(dosya(ek)), beklenen);
});
