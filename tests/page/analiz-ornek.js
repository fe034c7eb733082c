'use strict';
// Sale files for the analysis tests, built by hand in the shape the data
// document stores after loading: every record complete with its defaults.
// The tests lay out only what a case is about on top of these.
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');
const Saf = require('../../build/page/arayuz.js');

const VARSAYILAN_HARC = {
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
};

// Puts a document with the given fee settings and the default holidays in place.
function ayarla(harc = {}) {
  Saf.veriyiYerlestir({
    surum: 1,
    ayarlar: { harc: { ...VARSAYILAN_HARC, ...harc }, tatiller: Core.VARSAYILAN_TATILLER },
    dosyalar: [],
    hesap: {},
  });
}

const ALT_KAYITLAR = ['ilam', 'mirasKosul', 'talep', 'avans', 'kiymet', 'takvim'];

function dosya(ek = {}) {
  const f = {
    id: 'd1',
    olusturma: '2026-03-18',
    satisNo: '',
    ornek: false,
    ilam: { mahkeme: '', esas: '', karar: '', kararTarihi: '', kesinlesme: '' },
    hukumNot: '',
    satisSekli: 'genel',
    mirasKosul: { tumuMiras: false, ucuncuYok: false },
    talep: { eden: '', tarih: '' },
    avans: { tutar: '', muhtira: '', yatirma: '' },
    paydaslar: [],
    ekIlgili: [],
    tasinmazlar: [],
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
    ilanGazete: '',
    teblig: {},
    asama: {},
    notlar: [],
    belgeLog: [],
    paylastirma: {},
    durum: 'acik',
  };
  for (const [alan, deger] of Object.entries(ek)) {
    f[alan] = ALT_KAYITLAR.includes(alan) ? { ...f[alan], ...deger } : deger;
  }
  return f;
}

function paydas(ek = {}) {
  return {
    id: 'p1',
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
    ...ek,
  };
}

function tasinmaz(ek = {}) {
  return {
    id: 't1',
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
    ...ek,
  };
}

function takyidat(ek = {}) {
  return {
    id: 'y1',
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
    ...ek,
  };
}

// A service record as the notifications tab keeps it.
function teblig(ek = {}) {
  return { kiymet: '', kiymetTur: '', ilan: '', ilanTur: '', not: '', ...ek };
}

// A file with nothing to warn about: numbered, final, two halves, one
// described property below the first notice limit.
function temizDosya(ek = {}) {
  return dosya({
    satisNo: '2026/15',
    ilam: { kesinlesme: '2026-03-02' },
    paydaslar: [paydas({ id: 'p1', ad: 'Ayşe Kaya', pay: '1/2' }), paydas({ id: 'p2', ad: 'Mehmet Kaya', pay: '1/2' })],
    tasinmazlar: [
      tasinmaz({
        ilce: 'Merkez',
        mahalle: 'Yeni',
        ada: '101',
        parsel: '7',
        nitelik: 'Arsa',
        imar: 'Konut alanı',
        muhammen: '850.000',
        kdvManuel: '%10',
      }),
    ],
    ...ek,
  });
}

// A warning record of the analysis of file d1.
function u(tip, metin, sekme) {
  return { tip, metin, link: '#/dosya/d1/' + sekme };
}

// Fixes the clerk's "today" (local noon, so no time zone moves the date).
function bugun(t, tarih) {
  const [y, a, g] = tarih.split('-').map(Number);
  t.mock.timers.enable({ apis: ['Date'], now: new Date(y, a - 1, g, 12) });
}

// Runs a table of cases, each a change to the clean file and the expected
// part of its analysis ("uyari" or "tarih"), one subtest per case. A case may
// fix its own today (else 1 September 2026) and its own fee settings.
async function analizTablosu(t, tablo, alan) {
  for (const ornek of tablo) {
    await t.test(ornek.ad, (st) => {
      bugun(st, ornek.bugun || '2026-09-01');
      if (ornek.harc) ayarla(ornek.harc);
      try {
        const f = temizDosya();
        ornek.degis(f);
        assert.deepEqual(Saf.analiz(f)[alan], ornek.beklenen);
      } finally {
        if (ornek.harc) ayarla();
      }
    });
  }
}

module.exports = { Core, Saf, ayarla, dosya, paydas, tasinmaz, takyidat, teblig, temizDosya, u, bugun, analizTablosu };
