// The sample file: a fully filled sale file, so that a new clerk can open
// every letter with realistic content before entering a real case. The names
// are made up; the identity numbers are the well-known test numbers.

function ornekDosya() {
  const bugun = C.today();
  const f = yeniDosyaObj();
  f.ornek = true;
  f.satisNo = '2026/999';
  Object.assign(f.ilam, { esas: '2025/412', karar: '2026/198', kararTarihi: '2026-04-14', kesinlesme: '2026-06-22' });
  f.hukumNot =
    'Satış bedelinin tapudaki payları oranında paydaşlara dağıtılmasına, yargılama giderlerinin paylar oranında ' +
    'paydaşlara yükletilmesine karar verilmiştir (örnek dosya).';

  const davaci = Object.assign(yeniPaydas(), {
    ad: 'Ahmet Yıldırım',
    tc: '11111111110',
    pay: '1/3',
    adres: 'Cumhuriyet Mah. Atatürk Cad. No: 12/3 Merkez / Örnekil',
    vekil: 'Av. Zeynep Karaca',
    vekilAdres: 'Adliye Cad. No: 5/2 Merkez / Örnekil (e-tebligat adresi kayıtlı)',
    eTebligat: true,
  });
  const kullanan = Object.assign(yeniPaydas(), {
    ad: 'Ayşe Demirtaş',
    tc: '22222222220',
    pay: '1/3',
    adres: 'Yeni Mah. Çınar Sok. No: 7 Merkez / Örnekil',
  });
  const muteveffa = Object.assign(yeniPaydas(), {
    ad: 'Mehmet Yıldırım',
    tc: '33333333330',
    pay: '1/3',
    olu: true,
    mirascilar: 'Fatma Yıldırım — 1/2\nAli Yıldırım — 1/2',
  });
  f.paydaslar = [davaci, kullanan, muteveffa];

  f.talep = { eden: davaci.id, tarih: '2026-07-01' };
  f.satisSekli = 'mirasci';
  f.mirasKosul = { tumuMiras: true, ucuncuYok: true };
  f.avans = { tutar: '60000', muhtira: '2026-07-02', yatirma: '2026-07-06' };

  // The line items are what the VAT wizard gives for the property's facts,
  // exactly as the properties tab would store them.
  const kdvKalemleri = (t) =>
    C.kdvOran({
      nitelik: t.kdvTur,
      netM2: t.netM2,
      ruhsat: t.ruhsat,
      buyuksehir: t.buyuksehir,
      luks: t.luks,
      arsaBirim: t.arsaBirim,
      kentsel: t.kentsel,
    }).kalemler;

  const haciz = Object.assign(yeniTakyidat(), {
    tur: 'haciz',
    lehdar: 'Örnekil 2. İcra Dairesi',
    dosyaNo: '2025/1234 Esas',
    tarih: '2025-11-03',
    yevmiye: '15422',
    tutar: '185000',
    kapsam: kullanan.id,
    adres: 'Örnekil Adliyesi',
  });
  const ev = Object.assign(yeniTasinmaz(), {
    il: 'Örnekil',
    ilce: 'Merkez',
    mahalle: 'Yeni Mahallesi',
    ada: '1234',
    parsel: '5',
    nitelik: 'Kargir ev ve bahçesi',
    yuzolcum: '450',
    adres: 'Yeni Mah. Çınar Sok. No: 7 Merkez / Örnekil',
    tapuMud: 'Merkez Tapu Müdürlüğüne',
    belediye: 'Merkez Belediye Başkanlığına',
    imar: 'Konut alanı; emsal 1,00, en fazla 2 kat.',
    aciklama:
      '1995 yılında yapılmış, tek katlı, net 118 m² kargir ev; bahçede 6 adet meyve ağacı vardır. ' +
      'Ev, 2. paydaş tarafından kullanılmaktadır.',
    kdvTur: 'konut',
    netM2: '118',
    ruhsat: 'r2013oncesi',
    muhammen: '3250000',
    takyidat: [haciz],
  });
  ev.kdvKalemler = kdvKalemleri(ev);

  const ipotek = Object.assign(yeniTakyidat(), {
    tur: 'ipotek',
    lehdar: 'Örnek Bankası A.Ş.',
    dosyaNo: '1. derece',
    tarih: '2019-05-10',
    yevmiye: '4410',
    tutar: '500000',
    kapsam: 'tamami',
    adres: 'Örnek Bankası Merkez Şubesi',
  });
  const tarla = Object.assign(yeniTasinmaz(), {
    il: 'Örnekil',
    ilce: 'Merkez',
    mahalle: 'Bağlar Köyü',
    mevki: 'Kocadere',
    ada: '210',
    parsel: '17',
    nitelik: 'Tarla',
    yuzolcum: '8500',
    tapuMud: 'Merkez Tapu Müdürlüğüne',
    belediye: 'Örnekil İl Özel İdaresine',
    imar: 'İmar planı dışında, tarım arazisi.',
    aciklama: 'Düz, sulu tarım arazisi; köy yoluna cepheli.',
    kdvTur: 'arsa',
    muhammen: '1700000',
    takyidat: [ipotek],
  });
  tarla.kdvKalemler = kdvKalemleri(tarla);
  f.tasinmazlar = [ev, tarla];

  Object.assign(f.kiymet, {
    bilirkisi: 'Bilirkişi Ad Soyad',
    bilirkisiUzmanlik: 'İnşaat Mühendisi',
    ucret: '4400',
    kesifTarihi: '2026-09-15T10:00',
    raporTarihi: '2026-09-25',
    raporSure: 15,
    kesinlesme: '',
  });

  // The deceased co-owner is served through the heirs.
  const mirasci = (ad) => ({ id: uid(), ad, sifat: 'Müteveffa ' + muteveffa.ad + ' mirasçısı', adres: '' });
  const [mirasci1, mirasci2] = [mirasci('Fatma Yıldırım'), mirasci('Ali Yıldırım')];
  f.ekIlgili = [mirasci1, mirasci2];

  const teblig = (kiymet, kiymetTur, ilan = '', ilanTur = '') => ({ kiymet, kiymetTur, ilan, ilanTur, not: '' });
  f.teblig = {
    ['p:' + davaci.id]: teblig('2026-09-28', 'etebligat', '2026-11-03', 'etebligat'),
    ['p:' + kullanan.id]: teblig('2026-10-01', ''),
    ['e:' + mirasci1.id]: teblig('2026-10-02', 'tk21'),
    ['e:' + mirasci2.id]: teblig('2026-10-05', ''),
    ['t:' + haciz.id]: teblig('2026-09-30', ''),
    ['t:' + ipotek.id]: teblig('2026-09-29', ''),
  };

  f.takvim = { ilan: '2026-11-02', art1Bas: '2026-11-18T10:00', art2Bas: '2026-12-09T10:00' };

  const yapilan = [
    'kesinlesme',
    'talep',
    'avans',
    'taraflar',
    'tapu',
    'belediye',
    'alacak',
    'satisSekli',
    'bilirkisi',
    'rapor',
    'mukellefiyet',
    'kiymetTeblig',
  ];
  f.asama = {};
  for (const k of yapilan) f.asama[k] = { d: 'yapildi', t: bugun, n: '' };
  f.asama.vergi = { d: 'atlandi', t: bugun, n: 'Tüzel kişi paydaş yok' };

  f.notlar = [
    {
      id: uid(),
      tarih: bugun,
      metin: 'Örnek dosya: tüm yazıları açıp inceleyin. Gerçek işte kullanmayın.',
      hatirlat: '',
    },
  ];
  return dosyaNormalize(f);
}

Object.assign(Saf, { ornekDosya });
