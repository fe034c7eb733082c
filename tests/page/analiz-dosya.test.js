'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const Icerik = require('../../build/page/icerik.js');
const { Saf, ayarla, dosya, paydas, tasinmaz, takyidat, teblig, bugun } = require('./analiz-ornek.js');

before(() => ayarla());

// Frozen all the way down: the analysis must read the file and change nothing.
function dondur(x) {
  if (x && typeof x === 'object') {
    Object.values(x).forEach(dondur);
    Object.freeze(x);
  }
  return x;
}

test('yeni, boş dosya', (t) => {
  bugun(t, '2026-09-01');
  const f = dosya({ id: 'bos' });
  const sonuc = Saf.analiz(dondur(f));
  assert.deepEqual(sonuc.uyari, [
    { tip: 'uyari', metin: 'Satış dosya numarası girilmemiş.', link: '#/dosya/bos/genel' },
    {
      tip: 'hata',
      metin: 'İlamın kesinleşme tarihi girilmemiş. Karar kesinleşmeden satış işlemi yapılamaz (HMK 367).',
      link: '#/dosya/bos/genel',
    },
    { tip: 'uyari', metin: 'Paydaş eklenmemiş.', link: '#/dosya/bos/paydaslar' },
    { tip: 'hata', metin: 'Taşınmaz eklenmemiş.', link: '#/dosya/bos/tasinmazlar' },
  ]);
  assert.deepEqual(sonuc.tarih, []);
  assert.deepEqual(sonuc.ilerleme, { yap: 0, top: 28, sira: Icerik.asamalar[0] });
  assert.equal(sonuc.ilerleme.sira.k, 'kesinlesme');
  assert.equal(Saf.dosyaBaslik(f), '(numarasız dosya)');
});

// Sale 2026/15 on 10 June 2026: the valuation was served on everyone and is
// final, the notice is out, the auctions are set, some notices are missing or
// late, and the second property is not fully described yet.
function ortaDosya() {
  const yapildi = (t) => ({ d: 'yapildi', t, n: '' });
  const atlandi = (t, n) => ({ d: 'atlandi', t, n });
  return dosya({
    id: 'i4k2m9x1q7z',
    olusturma: '2026-03-18',
    satisNo: '2026/15',
    ilam: { esas: '2025/412', karar: '2026/198', kararTarihi: '2026-02-10', kesinlesme: '2026-03-16' },
    hukumNot: 'Zeytin ağaçları paydaşlara ortak; vekâlet ücreti paylarına göre.',
    satisSekli: 'genel',
    mirasKosul: { tumuMiras: true, ucuncuYok: false },
    talep: { eden: 'p1', tarih: '2026-03-18' },
    avans: { tutar: '60.000', muhtira: '2026-03-23', yatirma: '2026-04-02' },
    paydaslar: [
      paydas({ id: 'p1', ad: 'Ayşe Demir', pay: '1/2', vekil: 'Av. Kemal Sarı', vekilAdres: 'Manisa' }),
      paydas({ id: 'p2', ad: 'Hasan Demir', pay: '1/4', olu: true, mirascilar: 'Ali Demir 1/2, Fatma Demir 1/2' }),
      paydas({ id: 'p3', ad: 'Demir İnşaat A.Ş.', tur: 'tuzel', pay: '1/8', eTebligat: true }),
      paydas({ id: 'p4', ad: 'Zeynep Demir', pay: '1/8', kisitli: true }),
    ],
    ekIlgili: [
      { id: 'e1', ad: 'Ali Demir', sifat: 'Hasan Demir mirasçısı', adres: 'Salihli' },
      { id: 'e2', ad: 'Fatma Demir', sifat: '', adres: 'İzmir' },
    ],
    tasinmazlar: [
      tasinmaz({
        id: 't1',
        il: 'Manisa',
        ilce: 'Merkez',
        mahalle: 'Yeni',
        ada: '101',
        parsel: '7',
        nitelik: 'Kargir ev ve bahçesi',
        yuzolcum: '612,40',
        imar: 'Konut alanı, E:1,20',
        kdvTur: 'konut',
        netM2: '120',
        ruhsat: 'r2013oncesi',
        kdvKalemler: [{ oran: 1, pay: 1, aciklama: 'Konut (net 150 m²’ye kadar)' }],
        muhammen: '2.350.000',
        takyidat: [
          takyidat({ id: 'y1', tur: 'ipotek', lehdar: 'Ziraat Bankası A.Ş.', dosyaNo: '1. derece', tutar: '400.000' }),
          takyidat({ id: 'y2', tur: 'haciz', lehdar: 'Manisa 2. İcra Dairesi', dosyaNo: '2025/8812', kapsam: 'p4' }),
          takyidat({ id: 'y3', tur: 'beyan', lehdar: 'Yönetim planı', terkin: false }),
        ],
      }),
      tasinmaz({
        id: 't2',
        il: 'Manisa',
        ilce: 'Merkez',
        mahalle: 'Karaköy',
        parsel: '215',
        nitelik: 'Zeytinlik',
        yuzolcum: '8.450',
        muhammen: '640.000',
        muhdesat: '40 adet zeytin ağacı',
        takyidat: [
          takyidat({ id: 'y4', tur: 'serh', lehdar: 'Ahmet Yıldız', aciklama: 'Kira şerhi' }),
          takyidat({ id: 'y5', tur: 'irtifak', lehdar: '', aciklama: 'Geçit hakkı' }),
        ],
      }),
    ],
    kiymet: {
      bilirkisi: 'Mustafa Acar',
      bilirkisiUzmanlik: 'İnşaat Müh.',
      ucret: '4.400',
      kesifTarihi: '2026-04-20T10:30',
      raporTarihi: '2026-05-04',
    },
    takvim: { ilan: '2026-06-01', art1Bas: '2026-06-16T10:00', art2Bas: '2026-07-07T10:00' },
    ilanGazete: 'Manisa Postası',
    teblig: {
      // Valuation: each person's 7 days; the last one ends on 20 May.
      'p:p1': teblig({ kiymet: '2026-05-06', kiymetTur: 'vekil', ilan: '2026-06-03', ilanTur: 'vekil' }),
      // Electronic: sent 4 May, served 9 May; sent 12 June, served 17 June (late).
      'p:p3': teblig({ kiymet: '2026-05-04', kiymetTur: 'etebligat', ilan: '2026-06-12', ilanTur: 'etebligat' }),
      // Served the notice on the very day the first auction starts: in time.
      'p:p4': teblig({ kiymet: '2026-05-08', ilan: '2026-06-16' }),
      // 19 May is a holiday: her period runs to the 20th.
      'e:e1': teblig({ kiymet: '2026-05-12', ilan: '2026-06-05' }),
      'e:e2': teblig({ kiymet: '2026-05-11', not: 'İlan tebligatı iade döndü' }),
      't:y1': teblig({ kiymet: '2026-05-07', ilan: '2026-06-04' }),
      't:y2': teblig({ kiymet: '2026-05-07' }),
      't:y4': teblig({ kiymet: '2026-05-13', ilan: '2026-06-17' }),
    },
    asama: {
      kesinlesme: yapildi('2026-03-18'),
      talep: yapildi('2026-03-18'),
      avans: yapildi('2026-04-02'),
      taraflar: yapildi('2026-04-06'),
      tapu: yapildi('2026-04-08'),
      belediye: yapildi('2026-04-10'),
      vergi: atlandi('2026-04-10', 'Şirket payı 2024’te edinilmiş, istisna yok'),
      alacak: yapildi('2026-04-15'),
      satisSekli: yapildi('2026-04-15'),
      bilirkisi: yapildi('2026-04-20'),
      rapor: yapildi('2026-05-04'),
      mukellefiyet: atlandi('2026-05-04', ''),
      kiymetTeblig: yapildi('2026-05-13'),
      kiymetKesin: yapildi('2026-05-21'),
      kdv: { d: '', t: '', n: '2 no’lu taşınmazın oranı bekleniyor' },
      takvim: yapildi('2026-05-25'),
      sartname: yapildi('2026-05-28'),
      ilan: yapildi('2026-06-01'),
      ilanTeblig: { d: '', t: '', n: '' },
    },
    notlar: [
      { id: 'n1', tarih: '2026-06-05', metin: 'Fatma Demir’in yeni adresini araştır', hatirlat: '2026-06-12' },
      { id: 'n2', tarih: '2026-04-10', metin: 'Bilirkişi ücretini öde', hatirlat: '2026-04-15', tamam: true },
      { id: 'n3', tarih: '2026-04-02', metin: 'Avans Ayşe Demir vekilince yatırıldı', hatirlat: '' },
    ],
    belgeLog: [{ t: '01.06.2026 11:20', ad: 'Taşınmazın açık artırma ilanı (udf)' }],
  });
}

const L = (sekme) => '#/dosya/i4k2m9x1q7z/' + sekme;
// Its larger property is worth between the two notice limits.
const ILAN_ORTA = {
  tip: 'bilgi',
  metin:
    'Muhammen bedel 1.180.000,00 TL – 4.740.000,00 TL arası: satışın yapılacağı yerde yayınlanan resmî ilan hakkını haiz bir YEREL gazete veya bir internet haber sitesinde Basın İlan Kurumu aracılığıyla ilan yapılır.',
  link: L('takvim'),
};

test('yürümekte olan bir dosyanın tam analizi', (t) => {
  bugun(t, '2026-06-10');
  const f = dondur(ortaDosya());

  assert.equal(Saf.dosyaBaslik(f), '2026/15 Satış — Merkez Yeni 101/7 +1');
  assert.deepEqual(Saf.payToplam(f), { s: 1, ok: true });

  assert.deepEqual(Saf.tebligKisileri(f), [
    { key: 'p:p1', ad: 'Ayşe Demir', sifat: 'Paydaş — vekili Av. Kemal Sarı' },
    { key: 'p:p2', ad: 'Hasan Demir', sifat: 'Paydaş — MÜTEVEFFA (tebligat mirasçılarına)', olu: true },
    { key: 'p:p3', ad: 'Demir İnşaat A.Ş.', sifat: 'Paydaş' },
    { key: 'p:p4', ad: 'Zeynep Demir', sifat: 'Paydaş — kısıtlı (vasiye)' },
    { key: 'e:e1', ad: 'Ali Demir', sifat: 'Hasan Demir mirasçısı', ek: f.ekIlgili[0] },
    { key: 'e:e2', ad: 'Fatma Demir', sifat: 'İlgili', ek: f.ekIlgili[1] },
    { key: 't:y1', ad: 'Ziraat Bankası A.Ş. (1. derece)', sifat: "İpotek alacaklısı — 1 no'lu taşınmaz" },
    { key: 't:y2', ad: 'Manisa 2. İcra Dairesi (2025/8812)', sifat: "Haciz alacaklısı — 1 no'lu taşınmaz" },
    { key: 't:y4', ad: 'Ahmet Yıldız', sifat: "Şerh sahibi — 2 no'lu taşınmaz" },
  ]);
  assert.deepEqual(Saf.kiymetDurum(f), { eksik: [], sonItiraz: '2026-05-20', kesin: '2026-05-21', toplam: 8 });
  assert.deepEqual(Saf.ilanDurum(f), {
    eksik: ['Fatma Demir', 'Manisa 2. İcra Dairesi (2025/8812)'],
    gec: ['Demir İnşaat A.Ş.', 'Ahmet Yıldız'],
    toplam: 8,
  });

  const sonuc = Saf.analiz(f);
  assert.deepEqual(sonuc.uyari, [
    {
      tip: 'uyari',
      metin:
        'Hasan Demir müteveffa: mirasçılık belgesi getirtin, mirasçıları Tebligat Takibi sekmesinde “ek ilgili” olarak ekleyin.',
      link: L('tebligat'),
    },
    {
      tip: 'bilgi',
      metin: 'Demir İnşaat A.Ş.: tebligat e-tebligat (UETS) ile yapılır; KDV 17/4-r istisnası için vergi dairesine yazın.',
      link: L('paydaslar'),
    },
    { tip: 'bilgi', metin: 'Zeynep Demir: tebligatlar vasiye yapılır.', link: L('paydaslar') },
    {
      tip: 'bilgi',
      metin: "1 no'lu taşınmaz: Ziraat Bankası A.Ş. ipoteği var — güncel alacağı sorun; rüçhanlı alacak eşiğe eklenebilir.",
      link: L('belgeler'),
    },
    {
      tip: 'bilgi',
      metin:
        "1 no'lu taşınmaz: Manisa 2. İcra Dairesi haczi var — İİK 100 yazısı ile dosya borcunu sorun; kıymet ve ilan tebliğini unutmayın.",
      link: L('belgeler'),
    },
    { tip: 'uyari', metin: "2 no'lu taşınmaz: ada/parsel eksik.", link: L('tasinmazlar') },
    {
      tip: 'uyari',
      metin: "2 no'lu taşınmaz: KDV oranı belirlenmemiş (ilanda yanlış oran fesih sebebidir).",
      link: L('tasinmazlar'),
    },
    { tip: 'bilgi', metin: "2 no'lu taşınmaz: imar durumu girilmemiş (ilanda gösterilir).", link: L('tasinmazlar') },
    {
      tip: 'bilgi',
      metin:
        "2 no'lu taşınmaz: tarım arazisi görünüyor — 5403 sayılı Kanun (hisselendirme/asgari parsel) yönünden tarım müdürlüğüne yazabilirsiniz.",
      link: L('belgeler'),
    },
    {
      tip: 'bilgi',
      metin: "2 no'lu taşınmaz: muhdesat bilgisi var — kararda bir paydaşa ait sayıldıysa sahibini ve değerini girin.",
      link: L('tasinmazlar'),
    },
    {
      tip: 'uyari',
      metin:
        "İlan tarihi 31.07.2026'dan önce: 7589 sayılı Kanunla İİK 114'te yapılan değişiklikler bu artırmaya UYGULANMAZ (Geçici m.1). Eski hükümler geçerlidir.",
      link: L('takvim'),
    },
    {
      tip: 'uyari',
      metin:
        'Satış ilanı tebliğ tarihi girilmemiş kişiler: Fatma Demir, Manisa 2. İcra Dairesi (2025/8812) (İİK 127 — fesih sebebi).',
      link: L('tebligat'),
    },
    {
      tip: 'uyari',
      metin: 'Satış ilanı 1. artırma başladıktan sonra tebliğ edilenler: Demir İnşaat A.Ş., Ahmet Yıldız.',
      link: L('tebligat'),
    },
    ILAN_ORTA,
  ]);
  assert.deepEqual(sonuc.tarih, [
    { t: '2026-05-20', olay: 'Kıymet takdirine itiraz süresinin son günü (en geç tebliğ alan)' },
    { t: '2028-05-21', olay: 'Kıymet takdirinin 2 yıllık geçerlilik sonu' },
    { t: '2026-04-20', olay: 'Mahallinde inceleme (keşif) 10:30' },
    { t: '2026-06-01', olay: 'Satış ilanı (portal)' },
    { t: '2026-06-16', olay: '1. artırma başlıyor 10:00' },
    { t: '2026-06-23', olay: '1. artırma bitiyor 10:00' },
    { t: '2026-06-24', olay: '1. artırma sonuç tutanağı' },
    { t: '2026-07-07', olay: '2. artırma başlıyor 10:00' },
    { t: '2026-07-14', olay: '2. artırma bitiyor 10:00' },
    { t: '2026-06-12', olay: 'Hatırlatma: Fatma Demir’in yeni adresini araştır' },
  ]);
  // 17 done or skipped; the VAT stage is the first still open.
  assert.deepEqual(sonuc.ilerleme, { yap: 17, top: 28, sira: Icerik.asamalar.find((a) => a.k === 'kdv') });

  // The health measure of the file: its errors. This one has none.
  assert.equal(sonuc.uyari.filter((w) => w.tip === 'hata').length, 0);
  // The same file, recomputed, gives the same result: nothing was cached or changed.
  assert.deepEqual(Saf.analiz(f), sonuc);
});

test('aynı dosya bir yıl sonra ve tebliği eksik bir kişiyle', (t) => {
  // The notice moved to next year, no auctions set yet, and the heir's
  // service record missing: the finality is no longer computed.
  bugun(t, '2027-06-10');
  const f = ortaDosya();
  delete f.teblig['e:e1'];
  f.takvim = { ilan: '2027-06-01', art1Bas: '', art2Bas: '' };
  const sonuc = Saf.analiz(f);
  const sonrakiler = sonuc.uyari.slice(10);
  assert.deepEqual(sonrakiler, [
    { tip: 'uyari', metin: 'Kıymet takdiri tebliğ tarihi girilmemiş kişiler: Ali Demir.', link: L('tebligat') },
    {
      tip: 'uyari',
      metin: 'Kıymet takdirinin kesinleştiği henüz tespit edilmedi; ilan öncesi tebligatları tamamlayın.',
      link: L('tebligat'),
    },
    ILAN_ORTA,
  ]);
  assert.deepEqual(sonuc.tarih, [
    { t: '2026-05-20', olay: 'Kıymet takdirine itiraz süresinin son günü (en geç tebliğ alan)' },
    { t: '2026-04-20', olay: 'Mahallinde inceleme (keşif) 10:30' },
    { t: '2027-06-01', olay: 'Satış ilanı (portal)' },
    { t: '2026-06-12', olay: 'Hatırlatma: Fatma Demir’in yeni adresini araştır' },
  ]);
});
