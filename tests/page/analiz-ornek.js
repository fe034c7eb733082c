'use strict';
// Sale files for the analysis tests, made by the data document's own record
// constructors with fixed ids: every record complete with its defaults. The
// tests lay out only what a case is about on top of these.
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');
const Saf = require('../../build/page/arayuz.js');

// Puts a document with the given fee settings and the default holidays in place.
function ayarla(harc = {}) {
  Saf.veriyiYerlestir(Saf.migrate({ ayarlar: { harc: { ...Saf.HARC_V, ...harc } } }));
}

const ALT_KAYITLAR = ['ilam', 'mirasKosul', 'talep', 'avans', 'kiymet', 'takvim'];

// A new file as the clerk creates it, with fixed id and creation day; the
// members given replace the defaults, sub-records only in the members given.
function dosya(ek = {}) {
  const f = Object.assign(Saf.yeniDosyaObj(), { id: 'd1', olusturma: '2026-03-18' });
  for (const [alan, deger] of Object.entries(ek)) {
    f[alan] = ALT_KAYITLAR.includes(alan) ? { ...f[alan], ...deger } : deger;
  }
  return f;
}

function paydas(ek = {}) {
  return Object.assign(Saf.yeniPaydas(), { id: 'p1' }, ek);
}

function tasinmaz(ek = {}) {
  return Object.assign(Saf.yeniTasinmaz(), { id: 't1' }, ek);
}

function takyidat(ek = {}) {
  return Object.assign(Saf.yeniTakyidat(), { id: 'y1' }, ek);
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
