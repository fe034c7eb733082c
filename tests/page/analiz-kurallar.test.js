'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { Saf, ayarla, paydas, tasinmaz, takyidat, teblig, temizDosya, u, analizTablosu } = require('./analiz-ornek.js');

before(() => ayarla());

const P = (n) => n + " no'lu taşınmaz";
const M = {
  no: 'Satış dosya numarası girilmemiş.',
  ilam: 'İlamın kesinleşme tarihi girilmemiş. Karar kesinleşmeden satış işlemi yapılamaz (HMK 367).',
  paydasYok: 'Paydaş eklenmemiş.',
  payToplam: (s) => `Payların toplamı 1 (tam) etmiyor: ${s}. Tapu kaydını ve mirasçılık belgesini kontrol edin.`,
  payOkunmadi: 'Bazı paydaşların payı girilmemiş veya okunamadı (örnek: 1/4).',
  olu: (ad) =>
    `${ad} müteveffa: mirasçılık belgesi getirtin, mirasçıları Tebligat Takibi sekmesinde “ek ilgili” olarak ekleyin.`,
  tuzel: (ad) => `${ad}: tebligat e-tebligat (UETS) ile yapılır; KDV 17/4-r istisnası için vergi dairesine yazın.`,
  kisitli: (ad) => `${ad}: tebligatlar vasiye yapılır.`,
  tasinmazYok: 'Taşınmaz eklenmemiş.',
  adaParsel: (n) => `${P(n)}: ada/parsel eksik.`,
  muhammen: (n) => `${P(n)}: muhammen bedel (kıymet takdiri) girilmemiş.`,
  kdv: (n) => `${P(n)}: KDV oranı belirlenmemiş (ilanda yanlış oran fesih sebebidir).`,
  imar: (n) => `${P(n)}: imar durumu girilmemiş (ilanda gösterilir).`,
  tarim: (n) =>
    `${P(n)}: tarım arazisi görünüyor — 5403 sayılı Kanun (hisselendirme/asgari parsel) yönünden tarım müdürlüğüne yazabilirsiniz.`,
  haciz: (n, l) => `${P(n)}: ${l} haczi var — İİK 100 yazısı ile dosya borcunu sorun; kıymet ve ilan tebliğini unutmayın.`,
  ipotek: (n, l) => `${P(n)}: ${l} ipoteği var — güncel alacağı sorun; rüçhanlı alacak eşiğe eklenebilir.`,
  muhdesat: (n) => `${P(n)}: muhdesat bilgisi var — kararda bir paydaşa ait sayıldıysa sahibini ve değerini girin.`,
  miras:
    '7589 sayılı Kanun: tüm malikler mirasla edinmiş ve üçüncü kişi yok görünüyor — 1. artırma yalnız malik mirasçılar arasında (%100 eşikle) yapılmalı. Satış usulünü “mirasçılar arası” seçin.',
  mirasSart:
    'Mirasçılar arası 1. artırma seçilmiş fakat iki şart (tüm malikler mirasla edinmiş + üçüncü kişi maliki yok) işaretli değil. Tapu kaydındaki edinme sebeplerini kontrol edin.',
  kiymetEksik: (adlar) => `Kıymet takdiri tebliğ tarihi girilmemiş kişiler: ${adlar}.`,
  ikiYil: (t) => `Kıymet takdirinin kesinleşmesinden (${t}) itibaren 2 yıl geçmiş. Yeniden kıymet takdiri yaptırın (İİK 128/a).`,
  ilanOnce: 'İlan tarihi kıymet takdirinin kesinleşmesinden önce. Kesinleşmeden ilan yapılmaz.',
  kesinYok: 'Kıymet takdirinin kesinleştiği henüz tespit edilmedi; ilan öncesi tebligatları tamamlayın.',
  onBesGun: (gun, enErken) =>
    `İlan ile 1. artırma başlangıcı arasında en az 15 gün olmalı (İİK 114). Şu an: ${gun} gün. En erken: ${enErken}.`,
  sira2: '2. artırma, 1. artırma bittikten sonra başlamalı.',
  birAy: (t) => `2. artırmanın başlangıcı, 1. artırmanın bitiminden itibaren 1 ayı geçemez (en geç ${t}).`,
  bitis: (n, t, not) => `${n}. artırmanın bitiş günü (${t}) ${not}. Bitişi iş gününe getirmeniz önerilir.`,
  baslangic: (t, not) => `1. artırma başlangıcı (${t}) ${not}.`,
  eskiHukum:
    "İlan tarihi 31.07.2026'dan önce: 7589 sayılı Kanunla İİK 114'te yapılan değişiklikler bu artırmaya UYGULANMAZ (Geçici m.1). Eski hükümler geçerlidir.",
  ilanEksik: (adlar) => `Satış ilanı tebliğ tarihi girilmemiş kişiler: ${adlar} (İİK 127 — fesih sebebi).`,
  ilanGec: (adlar) => `Satış ilanı 1. artırma başladıktan sonra tebliğ edilenler: ${adlar}.`,
  ilanOrta: (l1, l2) =>
    `Muhammen bedel ${l1} – ${l2} arası: satışın yapılacağı yerde yayınlanan resmî ilan hakkını haiz bir YEREL gazete veya bir internet haber sitesinde Basın İlan Kurumu aracılığıyla ilan yapılır.`,
  ilanYuksek: (l2) =>
    `Muhammen bedel ${l2} ve üzeri: bir internet haber sitesinde veya yurt genelinde dağıtılan (günlük fiili satışı 50.000 üzeri) resmî ilan hakkını haiz bir gazetede Basın İlan Kurumu aracılığıyla ilan yapılır.`,
};

// Both co-owners of the clean file served the notice on that day.
function ilanTebligi(f, tarih, tur = '') {
  f.teblig['p:p1'] = teblig({ ilan: tarih, ilanTur: tur });
  f.teblig['p:p2'] = teblig({ ilan: tarih, ilanTur: tur });
}
function kiymetTebligi(f, tarih) {
  f.teblig['p:p1'] = teblig({ ...f.teblig['p:p1'], kiymet: tarih });
  f.teblig['p:p2'] = teblig({ ...f.teblig['p:p2'], kiymet: tarih });
}
// The valuation record completed as given, and the notice date.
const ilanIle = (kiymet, ilan) => (f) => {
  Object.assign(f.kiymet, kiymet);
  f.takvim.ilan = ilan;
};
const paylar = (...p) => p.map((pay, i) => paydas({ id: 'p' + (i + 1), ad: 'Paydaş ' + (i + 1), pay }));
const tam = (ek) =>
  tasinmaz({ ada: '5', parsel: '9', nitelik: 'Arsa', imar: 'Konut', muhammen: '500.000', kdvManuel: '%10', ...ek });

// Each case changes the clean file and lists every warning the analysis must
// give, in evaluation order. "Today" is 1 September 2026 unless a case says.
const KURALLAR = [
  { ad: 'temiz dosya: uyarı yok', degis: () => {}, beklenen: [] },

  { ad: '1: satış no yok', degis: (f) => (f.satisNo = ''), beklenen: [u('uyari', M.no, 'genel')] },
  { ad: '1: yalnız boşluktan oluşan satış no', degis: (f) => (f.satisNo = '  '), beklenen: [u('uyari', M.no, 'genel')] },
  { ad: '2: ilam kesinleşmemiş', degis: (f) => (f.ilam.kesinlesme = ''), beklenen: [u('hata', M.ilam, 'genel')] },
  { ad: '3: paydaş yok', degis: (f) => (f.paydaslar = []), beklenen: [u('uyari', M.paydasYok, 'paydaslar')] },

  { ad: '4: 1/2 + 1/4 + 1/4 tam eder', degis: (f) => (f.paydaslar = paylar('1/2', '1/4', '1/4')), beklenen: [] },
  { ad: '4: üç kez 1/3 tolerans içinde', degis: (f) => (f.paydaslar = paylar('1/3', '1/3', '1/3')), beklenen: [] },
  {
    ad: '4: 1/2 + 1/3 eksik',
    degis: (f) => (f.paydaslar = paylar('1/2', '1/3')),
    beklenen: [u('uyari', M.payToplam('0,833333'), 'paydaslar')],
  },
  {
    ad: '4: 0,0002 fazla, toleransın hemen dışında',
    degis: (f) => (f.paydaslar = paylar('0,5', '0,5002')),
    beklenen: [u('uyari', M.payToplam('1,000200'), 'paydaslar')],
  },
  { ad: '4: 0,00005 fazla, tolerans içinde', degis: (f) => (f.paydaslar = paylar('0,5', '0,50005')), beklenen: [] },
  { ad: '4: %25 ve 75 (yüzde) ile tam', degis: (f) => (f.paydaslar = paylar('%25', '75')), beklenen: [] },
  { ad: '4: “tam” tek başına', degis: (f) => (f.paydaslar = paylar('tam')), beklenen: [] },
  {
    ad: '5: boş pay toplam uyarısını bastırır',
    degis: (f) => (f.paydaslar = paylar('1/3', '')),
    beklenen: [u('uyari', M.payOkunmadi, 'paydaslar')],
  },
  {
    ad: '5: okunamayan pay',
    degis: (f) => (f.paydaslar = paylar('1/2', 'yarısı', '1/0')),
    beklenen: [u('uyari', M.payOkunmadi, 'paydaslar')],
  },

  {
    ad: '6: ölü, tüzel ve kısıtlı paydaş: üç kayıt, bu sırayla',
    degis: (f) => Object.assign(f.paydaslar[1], { olu: true, tur: 'tuzel', kisitli: true }),
    beklenen: [
      u('uyari', M.olu('Mehmet Kaya'), 'tebligat'),
      u('bilgi', M.tuzel('Mehmet Kaya'), 'paydaslar'),
      u('bilgi', M.kisitli('Mehmet Kaya'), 'paydaslar'),
    ],
  },
  {
    ad: '6: adsız paydaşta yerine geçen sözler',
    degis: (f) => Object.assign(f.paydaslar[1], { ad: '', olu: true, tur: 'tuzel', kisitli: true }),
    beklenen: [
      u('uyari', M.olu('Bir paydaş'), 'tebligat'),
      u('bilgi', M.tuzel('Tüzel kişi paydaş'), 'paydaslar'),
      u('bilgi', M.kisitli('Kısıtlı paydaş'), 'paydaslar'),
    ],
  },
  { ad: '6: kamu tüzel kişisi uyarı almaz', degis: (f) => (f.paydaslar[0].tur = 'kamu'), beklenen: [] },
  {
    ad: '6: paydaşlar sırayla',
    degis: (f) => {
      f.paydaslar[0].kisitli = true;
      f.paydaslar[1].olu = true;
    },
    beklenen: [u('bilgi', M.kisitli('Ayşe Kaya'), 'paydaslar'), u('uyari', M.olu('Mehmet Kaya'), 'tebligat')],
  },

  { ad: '7: taşınmaz yok', degis: (f) => (f.tasinmazlar = []), beklenen: [u('hata', M.tasinmazYok, 'tasinmazlar')] },
  { ad: '8: ada yok', degis: (f) => (f.tasinmazlar[0].ada = ''), beklenen: [u('uyari', M.adaParsel(1), 'tasinmazlar')] },
  {
    ad: '8: parsel yok',
    degis: (f) => (f.tasinmazlar[0].parsel = ''),
    beklenen: [u('uyari', M.adaParsel(1), 'tasinmazlar')],
  },
  {
    ad: '8: iki taşınmaz, birincinin bütün denetimleri ikincininkilerden önce',
    degis: (f) => {
      Object.assign(f.tasinmazlar[0], { ada: '', imar: '' });
      f.tasinmazlar.push(tam({ id: 't2', muhammen: '' }));
    },
    beklenen: [
      u('uyari', M.adaParsel(1), 'tasinmazlar'),
      u('bilgi', M.imar(1), 'tasinmazlar'),
      u('uyari', M.muhammen(2), 'tasinmazlar'),
    ],
  },
  ...['', 'belli değil', '0', '0,00 TL'].map((muhammen) => ({
    ad: `8b: muhammen “${muhammen}” sıfır okunur`,
    degis: (f) => (f.tasinmazlar[0].muhammen = muhammen),
    beklenen: [u('uyari', M.muhammen(1), 'tasinmazlar')],
  })),
  { ad: '8b: bir kuruş yeter', degis: (f) => (f.tasinmazlar[0].muhammen = '0,01'), beklenen: [] },
  {
    ad: '8c: elle oran ve kalem yok',
    degis: (f) => (f.tasinmazlar[0].kdvManuel = ''),
    beklenen: [u('uyari', M.kdv(1), 'tasinmazlar')],
  },
  {
    ad: '8c: kalem listesi hiç yok',
    degis: (f) => {
      f.tasinmazlar[0].kdvManuel = '';
      delete f.tasinmazlar[0].kdvKalemler;
    },
    beklenen: [u('uyari', M.kdv(1), 'tasinmazlar')],
  },
  {
    ad: '8c: sihirbazın kaydettiği kalem yeter',
    degis: (f) => {
      f.tasinmazlar[0].kdvManuel = '';
      f.tasinmazlar[0].kdvKalemler = [{ oran: 10, pay: 1, aciklama: 'Arsa' }];
    },
    beklenen: [],
  },
  { ad: '8d: imar yok', degis: (f) => (f.tasinmazlar[0].imar = ''), beklenen: [u('bilgi', M.imar(1), 'tasinmazlar')] },
  {
    ad: '8e: tarla',
    degis: (f) => (f.tasinmazlar[0].nitelik = 'Tarla'),
    beklenen: [u('bilgi', M.tarim(1), 'belgeler')],
  },
  {
    ad: '8f/8g: takyidatlar sırayla; lehdarsız haciz ve ipotek; şerh ve beyan sessiz',
    degis: (f) =>
      (f.tasinmazlar[0].takyidat = [
        takyidat({ id: 'y1', tur: 'ipotek', lehdar: 'Ziraat Bankası A.Ş.' }),
        takyidat({ id: 'y2', tur: 'haciz', lehdar: '' }),
        takyidat({ id: 'y3', tur: 'serh', lehdar: 'Ahmet Yıldız' }),
        takyidat({ id: 'y4', tur: 'beyan', lehdar: 'Yönetim planı' }),
        takyidat({ id: 'y5', tur: 'haciz', lehdar: 'Manisa 2. İcra Dairesi', dosyaNo: '2025/8812' }),
        takyidat({ id: 'y6', tur: 'ipotek', lehdar: '' }),
        takyidat({ id: 'y7', tur: 'irtifak', lehdar: 'TEİAŞ' }),
      ]),
    beklenen: [
      u('bilgi', M.ipotek(1, 'Ziraat Bankası A.Ş.'), 'belgeler'),
      u('bilgi', M.haciz(1, 'icra dairesi'), 'belgeler'),
      u('bilgi', M.haciz(1, 'Manisa 2. İcra Dairesi'), 'belgeler'),
      u('bilgi', M.ipotek(1, 'ipotek'), 'belgeler'),
    ],
  },
  {
    ad: '8h: sahibi girilmemiş muhdesat',
    degis: (f) => (f.tasinmazlar[0].muhdesat = '12 ceviz ağacı'),
    beklenen: [u('bilgi', M.muhdesat(1), 'tasinmazlar')],
  },
  {
    ad: '8h: sahibi girilmiş muhdesat',
    degis: (f) => Object.assign(f.tasinmazlar[0], { muhdesat: '12 ceviz ağacı', muhdesatSahibi: 'p1' }),
    beklenen: [],
  },
  {
    ad: '8-8h: bir taşınmazın bütün denetimleri sırayla',
    degis: (f) =>
      (f.tasinmazlar[0] = tasinmaz({
        nitelik: 'Bahçe',
        muhdesat: 'Bağ evi',
        takyidat: [takyidat({ tur: 'haciz', lehdar: 'Ödemiş İcra Dairesi' })],
      })),
    beklenen: [
      u('uyari', M.adaParsel(1), 'tasinmazlar'),
      u('uyari', M.muhammen(1), 'tasinmazlar'),
      u('uyari', M.kdv(1), 'tasinmazlar'),
      u('bilgi', M.imar(1), 'tasinmazlar'),
      u('bilgi', M.tarim(1), 'belgeler'),
      u('bilgi', M.haciz(1, 'Ödemiş İcra Dairesi'), 'belgeler'),
      u('bilgi', M.muhdesat(1), 'tasinmazlar'),
    ],
  },

  {
    ad: '9: iki şart var, usul genel',
    degis: (f) => (f.mirasKosul = { tumuMiras: true, ucuncuYok: true }),
    beklenen: [u('hata', M.miras, 'genel')],
  },
  {
    ad: '9: iki şart var, usul mirasçılar arası',
    degis: (f) => Object.assign(f, { mirasKosul: { tumuMiras: true, ucuncuYok: true }, satisSekli: 'mirasci' }),
    beklenen: [],
  },
  {
    ad: '9: iki şart var, usul paydaşlar arası',
    degis: (f) => Object.assign(f, { mirasKosul: { tumuMiras: true, ucuncuYok: true }, satisSekli: 'paydaslar' }),
    beklenen: [],
  },
  { ad: '9: tek şart', degis: (f) => (f.mirasKosul = { tumuMiras: true, ucuncuYok: false }), beklenen: [] },
  {
    ad: '10: mirasçılar arası, şart yok',
    degis: (f) => (f.satisSekli = 'mirasci'),
    beklenen: [u('uyari', M.mirasSart, 'genel')],
  },
  {
    ad: '10: mirasçılar arası, tek şart',
    degis: (f) => Object.assign(f, { mirasKosul: { tumuMiras: false, ucuncuYok: true }, satisSekli: 'mirasci' }),
    beklenen: [u('uyari', M.mirasSart, 'genel')],
  },

  {
    ad: '11: rapor var, bir kişiye tebliğ girilmemiş',
    degis: (f) => {
      f.kiymet.raporTarihi = '2026-08-03';
      f.teblig['p:p1'] = teblig({ kiymet: '2026-08-05' });
    },
    beklenen: [u('uyari', M.kiymetEksik('Mehmet Kaya'), 'tebligat')],
  },
  {
    ad: '11: rapor tarihi yoksa tebliğ sorulmaz',
    degis: (f) => (f.teblig['p:p1'] = teblig({ kiymet: '2026-08-05' })),
    beklenen: [],
  },
  {
    ad: '11: herkese tebliğ edilmiş',
    degis: (f) => {
      f.kiymet.raporTarihi = '2026-08-03';
      kiymetTebligi(f, '2026-08-05');
    },
    beklenen: [],
  },

  // Final on 16 June 2024: valid through 16 June 2026, the start of auction 1.
  ...[
    ['2024-06-17', 'bir gün önce', []],
    ['2024-06-16', 'aynı gün', []],
    ['2024-06-15', 'bir gün sonra', [u('hata', M.ikiYil('15.06.2024'), 'genel')]],
  ].map(([kesin, ad, beklenen]) => ({
    ad: `12: 1. artırma iki yıllık sınırdan ${ad} başlıyor`,
    degis: (f) => {
      f.kiymet.kesinlesme = kesin;
      f.takvim.art1Bas = '2026-06-16T10:00';
      ilanTebligi(f, '2026-06-01');
    },
    beklenen,
  })),
  {
    ad: '12: artırma yoksa bugün belirler; 29 Şubat + 24 ay = 28 Şubat, o gün geçmiş sayılmaz',
    bugun: '2026-02-28',
    degis: (f) => (f.kiymet.kesinlesme = '2024-02-29'),
    beklenen: [],
  },
  {
    ad: '12: ertesi gün geçmiştir',
    bugun: '2026-03-01',
    degis: (f) => (f.kiymet.kesinlesme = '2024-02-29'),
    beklenen: [u('hata', M.ikiYil('29.02.2024'), 'genel')],
  },
  {
    ad: '12: hesaplanan kesinleşme de sayılır',
    bugun: '2028-07-20',
    degis: (f) => kiymetTebligi(f, '2026-07-06'),
    beklenen: [u('hata', M.ikiYil('14.07.2026'), 'genel')],
  },

  {
    ad: '13: ilan, elle girilen kesinleşmeden bir gün önce',
    degis: ilanIle({ kesinlesme: '2026-09-15' }, '2026-09-14'),
    beklenen: [u('hata', M.ilanOnce, 'takvim')],
  },
  {
    ad: '13: ilan kesinleşme günü',
    degis: ilanIle({ kesinlesme: '2026-09-15' }, '2026-09-15'),
    beklenen: [],
  },
  {
    ad: '13: ilan, hesaplanan kesinleşmeden (09.09) önce',
    degis: (f) => {
      kiymetTebligi(f, '2026-09-01');
      f.takvim.ilan = '2026-09-08';
    },
    beklenen: [u('hata', M.ilanOnce, 'takvim')],
  },
  {
    ad: '14: ilan girilmiş, kesinleşme yok, rapor var (11 de çıkar)',
    degis: ilanIle({ raporTarihi: '2026-08-20' }, '2026-09-15'),
    beklenen: [u('uyari', M.kiymetEksik('Ayşe Kaya, Mehmet Kaya'), 'tebligat'), u('uyari', M.kesinYok, 'tebligat')],
  },
  {
    ad: '14: rapor tarihi yoksa ne 11 ne 14',
    degis: (f) => (f.takvim.ilan = '2026-09-15'),
    beklenen: [],
  },
  {
    ad: '14: elle girilen kesinleşme 14’ü susturur, 11 kalır',
    degis: ilanIle({ raporTarihi: '2026-08-20', kesinlesme: '2026-09-10' }, '2026-09-15'),
    beklenen: [u('uyari', M.kiymetEksik('Ayşe Kaya, Mehmet Kaya'), 'tebligat')],
  },

  {
    ad: '15: ilan ile 1. artırma arası 14 gün',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-15T10:00' });
      ilanTebligi(f, '2026-09-03');
    },
    beklenen: [u('hata', M.onBesGun(14, '16.09.2026'), 'takvim')],
  },
  {
    ad: '15: tam 15 gün',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00' });
      ilanTebligi(f, '2026-09-03');
    },
    beklenen: [],
  },
  {
    ad: '15: 2. artırma 1. artırmanın bitiş günü başlıyor',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00', art2Bas: '2026-09-23T10:00' });
      ilanTebligi(f, '2026-09-03');
    },
    beklenen: [u('hata', M.sira2, 'takvim')],
  },
  {
    ad: '15: 2. artırma bitişin ertesi günü başlıyor',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00', art2Bas: '2026-09-24T10:00' });
      ilanTebligi(f, '2026-09-03');
    },
    beklenen: [],
  },
  {
    ad: '15/16: 2. artırma bir aydan bir gün geç ve hafta sonunda bitiyor: önce hata, sonra uyarı',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00', art2Bas: '2026-10-24T10:00' });
      ilanTebligi(f, '2026-09-03');
    },
    beklenen: [
      u('hata', M.birAy('23.10.2026'), 'takvim'),
      u('uyari', M.bitis(2, '31.10.2026', 'Cumartesi (hafta sonu)'), 'takvim'),
    ],
  },
  {
    ad: '15: 2. artırma tam bir ay sonra',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00', art2Bas: '2026-10-23T10:00' });
      ilanTebligi(f, '2026-09-03');
    },
    beklenen: [],
  },
  {
    ad: '16: 1. artırma bayramda bitiyor',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-10-05', art1Bas: '2026-10-22T10:00' });
      ilanTebligi(f, '2026-10-06');
    },
    beklenen: [u('uyari', M.bitis(1, '29.10.2026', 'Cumhuriyet Bayramı'), 'takvim')],
  },
  {
    ad: '16: yarım gün (arife) iş günüdür',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-10-05', art1Bas: '2026-10-21T10:00' });
      ilanTebligi(f, '2026-10-06');
    },
    beklenen: [],
  },
  {
    ad: '16: hafta sonu başlayıp biten 1. artırma',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-10-05', art1Bas: '2026-10-24T10:00' });
      ilanTebligi(f, '2026-10-06');
    },
    beklenen: [
      u('uyari', M.bitis(1, '31.10.2026', 'Cumartesi (hafta sonu)'), 'takvim'),
      u('uyari', M.baslangic('24.10.2026', 'Cumartesi (hafta sonu)'), 'takvim'),
    ],
  },
  {
    ad: '16: 31.07.2026’dan bir gün önceki ilan',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-07-30', art1Bas: '2026-08-17T10:00' });
      ilanTebligi(f, '2026-08-03');
    },
    beklenen: [u('uyari', M.eskiHukum, 'takvim')],
  },
  {
    ad: '16: 31.07.2026 ilanı yeni hükümlere tabi',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-07-31', art1Bas: '2026-08-17T10:00' });
      ilanTebligi(f, '2026-08-03');
    },
    beklenen: [],
  },

  {
    ad: '17: 1. artırma var, bir kişiye ilan tebliğ edilmemiş',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00' });
      f.teblig['p:p1'] = teblig({ ilan: '2026-09-03' });
    },
    beklenen: [u('uyari', M.ilanEksik('Mehmet Kaya'), 'tebligat')],
  },
  {
    ad: '17: 1. artırma girilmeden ilan tebliği sorulmaz',
    degis: (f) => (f.takvim.ilan = '2026-09-01'),
    beklenen: [],
  },
  {
    ad: '18: 1. artırmanın başladığı gün tebliğ geç değil, ertesi gün geç',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00' });
      f.teblig['p:p1'] = teblig({ ilan: '2026-09-16' });
      f.teblig['p:p2'] = teblig({ ilan: '2026-09-17' });
    },
    beklenen: [u('uyari', M.ilanGec('Mehmet Kaya'), 'tebligat')],
  },
  {
    ad: '18: e-tebligat başlangıçtan önce gönderilmiş ama sonra tebliğ sayılmış',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00' });
      ilanTebligi(f, '2026-09-12', 'etebligat');
    },
    beklenen: [u('uyari', M.ilanGec('Ayşe Kaya, Mehmet Kaya'), 'tebligat')],
  },
  {
    ad: '17/18: biri eksik, biri geç',
    degis: (f) => {
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-16T10:00' });
      f.teblig['p:p2'] = teblig({ ilan: '2026-09-18' });
    },
    beklenen: [u('uyari', M.ilanEksik('Ayşe Kaya'), 'tebligat'), u('uyari', M.ilanGec('Mehmet Kaya'), 'tebligat')],
  },

  {
    ad: '19: muhammen bedel tam ilk limitte',
    degis: (f) => (f.tasinmazlar[0].muhammen = '1.180.000'),
    beklenen: [],
  },
  {
    ad: '19: ilk limitin bir kuruş üstü',
    degis: (f) => (f.tasinmazlar[0].muhammen = '1.180.000,01'),
    beklenen: [u('bilgi', M.ilanOrta('1.180.000,00 TL', '4.740.000,00 TL'), 'takvim')],
  },
  {
    ad: '19: ikinci limitin bir kuruş altı',
    degis: (f) => (f.tasinmazlar[0].muhammen = '4.739.999,99 TL'),
    beklenen: [u('bilgi', M.ilanOrta('1.180.000,00 TL', '4.740.000,00 TL'), 'takvim')],
  },
  {
    ad: '19: tam ikinci limit',
    degis: (f) => (f.tasinmazlar[0].muhammen = '4.740.000'),
    beklenen: [u('bilgi', M.ilanYuksek('4.740.000,00 TL'), 'takvim')],
  },
  {
    ad: '19: en büyük değer sayılır, bilgi bir kez',
    degis: (f) => f.tasinmazlar.push(tam({ id: 't2', muhammen: '5.000.000' }), tam({ id: 't3', muhammen: '2.000.000' })),
    beklenen: [u('bilgi', M.ilanYuksek('4.740.000,00 TL'), 'takvim')],
  },
  {
    ad: '19: ayarlarda yazılı limit (2.000.000) okunur',
    harc: { ilanLimit1: '2.000.000', ilanLimit2: '6.000.000,00' },
    degis: (f) => (f.tasinmazlar[0].muhammen = '2.500.000'),
    beklenen: [u('bilgi', M.ilanOrta('2.000.000,00 TL', '6.000.000,00 TL'), 'takvim')],
  },
  {
    ad: '19: limit sıfırsa bilgi yok',
    harc: { ilanLimit1: '0' },
    degis: (f) => (f.tasinmazlar[0].muhammen = '5.000.000'),
    beklenen: [],
  },
  {
    ad: '19: yazılı limitin altında bilgi yok',
    harc: { ilanLimit1: '2.000.000' },
    degis: (f) => (f.tasinmazlar[0].muhammen = '1.500.000'),
    beklenen: [],
  },

  {
    ad: 'kuralların sırası: dosya, paydaşlar, taşınmazlar, sonra 9-19',
    bugun: '2026-09-01',
    degis: (f) => {
      f.satisNo = '';
      f.mirasKosul = { tumuMiras: true, ucuncuYok: true };
      f.paydaslar[0].olu = true;
      f.tasinmazlar[0].imar = '';
      f.tasinmazlar[0].muhammen = '2.000.000';
      f.kiymet.raporTarihi = '2026-08-01';
      Object.assign(f.takvim, { ilan: '2026-09-01', art1Bas: '2026-09-15T10:00' });
    },
    beklenen: [
      u('uyari', M.no, 'genel'),
      u('uyari', M.olu('Ayşe Kaya'), 'tebligat'),
      u('bilgi', M.imar(1), 'tasinmazlar'),
      u('hata', M.miras, 'genel'),
      u('uyari', M.kiymetEksik('Mehmet Kaya'), 'tebligat'),
      u('uyari', M.kesinYok, 'tebligat'),
      u('hata', M.onBesGun(14, '16.09.2026'), 'takvim'),
      u('uyari', M.ilanEksik('Mehmet Kaya'), 'tebligat'),
      u('bilgi', M.ilanOrta('1.180.000,00 TL', '4.740.000,00 TL'), 'takvim'),
    ],
  },
];

test('analiz kuralları: her kural tam sınırında, sözüyle ve bağlantısıyla', async (t) => {
  await analizTablosu(t, KURALLAR, 'uyari');
});

test('uyarı bağlantısı dosyanın kendi sekmesine gider', () => {
  const f = temizDosya({ id: 'i9x2k1a0b3c', satisNo: '' });
  assert.deepEqual(Saf.analiz(f).uyari, [
    { tip: 'uyari', metin: M.no, link: '#/dosya/i9x2k1a0b3c/genel' },
  ]);
});

test('tarım arazisi sınaması: harf büyüklüğü Türkçe harfleri Latin harfine çevirmeden', () => {
  const tablo = [
    ['Tarla', true],
    ['TARLA', true],
    ['Zeytinlik', true],
    ['Çayır', true],
    ['Mera', true],
    ['Ham toprak (arazi)', true],
    ['Bağ', true],
    ['BAĞ', true],
    ['Bahçe', true],
    ['Meyve bahçesi', true],
    ['Kargir ev ve bahçesi', false],
    ['Bahçeli betonarme bina', false],
    ['Bağımsız bölüm', false],
    ['Bağımsız bölüm ve bağ', true],
    ['ARAZI', true],
    // The dotted capital İ is not the Latin I.
    ['ARAZİ', false],
    ['Arsa', false],
    ['Mesken', false],
    ['', false],
  ];
  for (const [nitelik, tarim] of tablo) {
    const f = temizDosya();
    f.tasinmazlar[0].nitelik = nitelik;
    const uyari = Saf.analiz(f).uyari;
    assert.deepEqual(uyari, tarim ? [u('bilgi', M.tarim(1), 'belgeler')] : [], nitelik);
  }
});

test('pay toplamı', () => {
  const tablo = [
    [[], { s: 0, ok: true }],
    [['1/2', '1/4', '1/4'], { s: 1, ok: true }],
    [['12/240', '%25', '0,25', '45'], { s: 0.05 + 0.25 + 0.25 + 0.45, ok: true }],
    [['tam'], { s: 1, ok: true }],
    [['1/2', ''], { s: 0.5, ok: false }],
    [['1/2', 'bilinmiyor', '1/4'], { s: 0.75, ok: false }],
  ];
  for (const [p, beklenen] of tablo) {
    const r = Saf.payToplam(temizDosya({ paydaslar: paylar(...p) }));
    assert.equal(r.ok, beklenen.ok, p.join(' '));
    assert.ok(Math.abs(r.s - beklenen.s) < 1e-12, `${p.join(' ')}: ${r.s}`);
  }
});
