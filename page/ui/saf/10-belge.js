// The data document: its defaults, the constructors of new records, the
// completion of stored files and the upgrade of every loaded document.
//
// Form controls store their text, so a number default (raporSure 15, the fee
// settings) becomes a text once the clerk edits it; readers go through C.num.

// The date on which the built-in fees and tariffs were last checked.
const TARIFE_KONTROL = '2026-10-23';

// Default fee settings (ayarlar.harc): TL amounts, per cent, per mille, days.
const HARC_V = Object.freeze({
  satisGideriTasinmaz: 40000,
  indirimYuzde: 50,
  tebligat: 300,
  hizliTebligat: 600,
  eTebligat: 20,
  bilirkisiAsgari: 2200,
  kesifHarci: 5188,
  damgaBinde: 5.69,
  tapuHarciBinde: 20,
  ogIlamBinde: 11.38,
  maktuKarar: 732,
  teminatYuzde: 10,
  idariCezaYuzde: 5,
  ilanLimit1: 1180000,
  ilanLimit2: 4740000,
  avansSure: 15,
});

// Postal fees that earlier versions shipped as defaults. A stored value equal
// to one of them was never chosen by the clerk, so it follows the tariff; any
// other value was typed and stays.
const ESKI_TARIFELER = Object.freeze({
  tebligat: [120, 175, 210, 265],
  hizliTebligat: [530],
  eTebligat: [10, 15],
});

// The fee keys that the last migration moved to the current tariff; the start
// sequence reads them once for its notice (tarifeDegisenAl).
let tarifeDegisen = [];

function tarifeDegisenAl() {
  const liste = tarifeDegisen;
  tarifeDegisen = [];
  return liste;
}

// Record identifier: "i", six base-36 characters of a random fraction, the
// last four base-36 characters of the clock in milliseconds.
function uid() {
  return 'i' + Math.random().toString(36).slice(2, 8) + Date.now().toString(36).slice(-4);
}

function varsayilanAyarlar() {
  return {
    kurulum: false,
    mahkemeAdi: '',
    birimAdi: 'Satış Memurluğu',
    memurAdi: '',
    memurUnvan: 'Yazı İşleri Müdürü / Satış Memuru',
    adres: '',
    telefon: '',
    eposta: '',
    vergiDairesi: '',
    bikSube: '',
    banka: '',
    hesapAdi: '',
    iban: '',
    harc: { ...HARC_V },
    tatiller: C.VARSAYILAN_TATILLER,
  };
}

// The sub-records of a file that are completed member by member on load.
function dosyaAltKayitlari() {
  return {
    ilam: { mahkeme: '', esas: '', karar: '', kararTarihi: '', kesinlesme: '' },
    mirasKosul: { tumuMiras: false, ucuncuYok: false },
    talep: { eden: '', tarih: '' },
    avans: { tutar: '', muhtira: '', yatirma: '' },
    kiymet: {
      bilirkisi: '',
      bilirkisiUzmanlik: '',
      ucret: '',
      kesifTarihi: '',
      raporTarihi: '',
      raporSure: 15,
      kesinlesme: '',
    },
    takvim: { ilan: '', art1Bas: '', art2Bas: '' },
  };
}

function yeniDosyaObj() {
  const alt = dosyaAltKayitlari();
  return {
    id: uid(),
    olusturma: C.today(),
    satisNo: '',
    ornek: false,
    ilam: alt.ilam,
    hukumNot: '',
    satisSekli: 'genel',
    mirasKosul: alt.mirasKosul,
    talep: alt.talep,
    avans: alt.avans,
    paydaslar: [],
    ekIlgili: [],
    tasinmazlar: [],
    kiymet: alt.kiymet,
    takvim: alt.takvim,
    ilanGazete: '',
    teblig: {},
    asama: {},
    notlar: [],
    belgeLog: [],
    paylastirma: {},
    durum: 'acik',
  };
}

function yeniPaydas() {
  return {
    id: uid(),
    ad: '',
    tur: 'gercek',
    tc: '',
    pay: '',
    adres: '',
    vekil: '',
    vekilAdres: '',
    eTebligat: false,
    olu: false,
    mirascilar: '',
    kisitli: false,
    kdvIstisna: false,
    not: '',
  };
}

function yeniTasinmaz() {
  return {
    id: uid(),
    il: '',
    ilce: '',
    mahalle: '',
    mevki: '',
    ada: '',
    parsel: '',
    bb: '',
    nitelik: '',
    yuzolcum: '',
    adres: '',
    tapuMud: '',
    belediye: '',
    imar: '',
    aciklama: '',
    kdvTur: '',
    netM2: '',
    ruhsat: '',
    buyuksehir: false,
    luks: false,
    arsaBirim: '',
    kentsel: false,
    kdvKalemler: [],
    kdvManuel: '',
    muhammen: '',
    muhdesat: '',
    muhdesatSahibi: '',
    muhdesatDeger: '',
    takyidat: [],
    ihale: {},
  };
}

function yeniTakyidat() {
  return {
    id: uid(),
    tur: 'haciz',
    lehdar: '',
    adres: '',
    dosyaNo: '',
    tarih: '',
    yevmiye: '',
    tutar: '',
    kapsam: 'tamami',
    aciklama: '',
    terkin: true,
  };
}

function duzNesneMi(x) {
  return x !== null && typeof x === 'object' && !Array.isArray(x);
}

// Defaults overlaid with what was stored: stored members win, members this
// version does not know are kept. Anything but a record stored in its place
// counts as nothing stored.
function ustuneYaz(varsayilan, kayitli) {
  return duzNesneMi(kayitli) ? Object.assign(varsayilan, kayitli) : varsayilan;
}

// Completes a stored file in place, so that screens and templates may read
// every member without checking for it.
function dosyaNormalize(f) {
  if (!duzNesneMi(f)) return f;
  const bos = yeniDosyaObj();
  for (const [k, v] of Object.entries(bos)) {
    if (f[k] == null) f[k] = v;
  }
  const alt = dosyaAltKayitlari();
  for (const k of Object.keys(alt)) f[k] = ustuneYaz(alt[k], f[k]);
  // Lists of records hold records only: a null or a number left there by a
  // damaged or hand-edited backup would break every screen that reads the list.
  const kayitlar = (liste) => (Array.isArray(liste) ? liste.filter(duzNesneMi) : []);
  for (const k of ['paydaslar', 'ekIlgili', 'tasinmazlar', 'notlar', 'belgeLog']) f[k] = kayitlar(f[k]);
  f.paydaslar = f.paydaslar.map((p) => ustuneYaz(yeniPaydas(), p));
  f.tasinmazlar = f.tasinmazlar.map((t) => {
    const tam = ustuneYaz(yeniTasinmaz(), t);
    tam.takyidat = kayitlar(tam.takyidat).map((k) => ustuneYaz(yeniTakyidat(), k));
    tam.kdvKalemler = kayitlar(tam.kdvKalemler);
    if (!duzNesneMi(tam.ihale)) tam.ihale = {};
    return tam;
  });
  return f;
}

// Turns whatever was loaded (from the server, the browser's storage or a
// restored backup) into a complete document of the current format. Nothing
// stored is removed, except list entries that cannot be a file at all.
function migrate(ham) {
  tarifeDegisen = [];
  const v = duzNesneMi(ham) ? ham : {};
  v.surum = 1;
  v.ayarlar = ustuneYaz(varsayilanAyarlar(), v.ayarlar);
  v.ayarlar.harc = ustuneYaz({ ...HARC_V }, v.ayarlar.harc);
  const harc = v.ayarlar.harc;
  for (const [k, eskiler] of Object.entries(ESKI_TARIFELER)) {
    if (eskiler.includes(C.num(harc[k]))) {
      harc[k] = HARC_V[k];
      tarifeDegisen.push(k);
    }
  }
  if (v.ayarlar.tatiller == null || String(v.ayarlar.tatiller).trim() === '') {
    v.ayarlar.tatiller = C.VARSAYILAN_TATILLER;
  }
  // A null or a number in the list would break every screen that lists files.
  v.dosyalar = Array.isArray(v.dosyalar) ? v.dosyalar.filter(duzNesneMi) : [];
  v.dosyalar.forEach(dosyaNormalize);
  if (!duzNesneMi(v.hesap)) v.hesap = {};
  return v;
}

Object.assign(Saf, {
  TARIFE_KONTROL,
  HARC_V,
  uid,
  varsayilanAyarlar,
  yeniDosyaObj,
  yeniPaydas,
  yeniTasinmaz,
  yeniTakyidat,
  dosyaNormalize,
  migrate,
  tarifeDegisenAl,
});
