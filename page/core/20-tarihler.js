// Dates, holidays and legal time limits.
//
// Dates travel as the texts of the browser's inputs: "YYYY-MM-DD" and
// "YYYY-MM-DDTHH:MM". Being fixed-width, they compare as texts in the order of
// time. All day and month arithmetic is done on dates at midnight UTC, so a
// daylight-saving change can never move a day; only `today` reads local time.

// Day names, Sunday first (the order of getUTCDay).
const GUNLER = Object.freeze(['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi']);

// The holidays the settings start from and are reset to. The clerk adds later
// years on the settings screen; a time limit ending in a year beyond the list
// warns about it.
const VARSAYILAN_TATILLER = [
  '2026-01-01 Yılbaşı',
  '2026-03-19 Ramazan Bayramı Arifesi (yarım gün)',
  '2026-03-20 Ramazan Bayramı 1. gün',
  '2026-03-21 Ramazan Bayramı 2. gün',
  '2026-03-22 Ramazan Bayramı 3. gün',
  '2026-04-23 Ulusal Egemenlik ve Çocuk Bayramı',
  '2026-05-01 Emek ve Dayanışma Günü',
  "2026-05-19 Atatürk'ü Anma, Gençlik ve Spor Bayramı",
  '2026-05-26 Kurban Bayramı Arifesi (yarım gün)',
  '2026-05-27 Kurban Bayramı 1. gün',
  '2026-05-28 Kurban Bayramı 2. gün',
  '2026-05-29 Kurban Bayramı 3. gün',
  '2026-05-30 Kurban Bayramı 4. gün',
  '2026-07-15 Demokrasi ve Millî Birlik Günü',
  '2026-08-30 Zafer Bayramı',
  '2026-10-28 Cumhuriyet Bayramı Arifesi (yarım gün)',
  '2026-10-29 Cumhuriyet Bayramı',
  '2027-01-01 Yılbaşı',
  '2027-03-08 Ramazan Bayramı Arifesi (yarım gün)',
  '2027-03-09 Ramazan Bayramı 1. gün',
  '2027-03-10 Ramazan Bayramı 2. gün',
  '2027-03-11 Ramazan Bayramı 3. gün',
  '2027-04-23 Ulusal Egemenlik ve Çocuk Bayramı',
  '2027-05-01 Emek ve Dayanışma Günü',
  '2027-05-15 Kurban Bayramı Arifesi (yarım gün)',
  '2027-05-16 Kurban Bayramı 1. gün',
  '2027-05-17 Kurban Bayramı 2. gün',
  '2027-05-18 Kurban Bayramı 3. gün',
  '2027-05-19 Kurban Bayramı 4. gün / Gençlik ve Spor Bayramı',
  '2027-07-15 Demokrasi ve Millî Birlik Günü',
  '2027-08-30 Zafer Bayramı',
  '2027-10-28 Cumhuriyet Bayramı Arifesi (yarım gün)',
  '2027-10-29 Cumhuriyet Bayramı',
].join('\n');

// Calendar date (midnight UTC) of a date or date-time text, or null when there
// is no date. A day or month beyond its range carries over (2026-02-30 is
// 2 March); the time of a date-time text is ignored.
const d = (function () {
  // Screens and checks read the same few dates thousands of times in one
  // drawing: the reading of each text is kept, as a number, so that no caller
  // can change it for the next.
  const okunan = new Map();

  function oku(s) {
    const parca = s.split('-');
    if (parca.length < 3) return null;
    const [yil, ay, gun] = parca.map((p) => parseInt(p, 10));
    if (!yil || Number.isNaN(ay) || Number.isNaN(gun)) return null;
    // setUTCFullYear, unlike Date.UTC, keeps the years 1-99 as they are.
    const t = new Date(0);
    t.setUTCFullYear(yil, ay - 1, gun);
    return Number.isNaN(t.getTime()) ? null : t.getTime();
  }

  return function d(s) {
    if (s == null || s === '') return null;
    const metin = String(s).slice(0, 10);
    let zaman = okunan.get(metin);
    if (zaman === undefined) {
      if (okunan.size >= 10000) okunan.clear();
      zaman = oku(metin);
      okunan.set(metin, zaman);
    }
    return zaman === null ? null : new Date(zaman);
  };
})();

function iso(t) {
  if (!(t instanceof Date) || Number.isNaN(t.getTime())) return '';
  const iki = (n) => String(n).padStart(2, '0');
  return `${String(t.getUTCFullYear()).padStart(4, '0')}-${iki(t.getUTCMonth() + 1)}-${iki(t.getUTCDate())}`;
}

// The computer's local date: the clerk's "today", whatever the time zone.
function today() {
  const simdi = new Date();
  const t = new Date(0);
  t.setUTCFullYear(simdi.getFullYear(), simdi.getMonth(), simdi.getDate());
  return iso(t);
}

// A fractional count (7,5 typed as a number of days) counts its whole days.
function addDays(s, n) {
  const t = d(s);
  if (!t) return '';
  t.setUTCDate(t.getUTCDate() + Math.trunc(Number(n)));
  return iso(t);
}

// The same day n months later; the last day of a shorter month, never a day
// of the month after it (31 January plus one month is 28 February).
function addMonths(s, n) {
  const t = d(s);
  if (!t) return '';
  const hedef = t.getUTCMonth() + Math.trunc(Number(n));
  const ayinSonu = new Date(0);
  ayinSonu.setUTCFullYear(t.getUTCFullYear(), hedef + 1, 0);
  t.setUTCFullYear(t.getUTCFullYear(), hedef, Math.min(t.getUTCDate(), ayinSonu.getUTCDate()));
  return iso(t);
}

// Whole days from a to b; positive when b is later.
function diffDays(a, b) {
  const ta = d(a);
  const tb = d(b);
  return ta && tb ? Math.round((tb - ta) / 86400000) : null;
}

function gunAdi(s) {
  const t = d(s);
  return t ? GUNLER[t.getUTCDay()] : '';
}

// DD.MM.YYYY. A text that is not a date text (a date already printed as
// DD.MM.YYYY) comes back unchanged.
function trDate(s) {
  if (s == null || s === '') return '';
  const p = String(s).slice(0, 10).split('-');
  return p.length < 3 ? s : `${p[2]}.${p[1]}.${p[0]}`;
}

function trDateTime(s) {
  if (s == null || s === '') return '';
  const { t, h } = splitDT(s);
  return h ? `${trDate(t)} saat ${h}` : trDate(t);
}

// Date part and time part ("HH:MM", or empty) of a date-time text.
function splitDT(s) {
  const metin = s == null ? '' : String(s);
  return { t: metin.slice(0, 10), h: metin.length >= 16 ? metin.slice(11, 16) : '' };
}

// The holiday list of the settings as a map by date text. Lines that do not
// begin with a date are comments; a later line for the same date wins.
function tatilHaritasi(metin) {
  const harita = {};
  for (const ham of String(metin == null ? '' : metin).split(/\r?\n/)) {
    const m = /^(\d{4}-\d{2}-\d{2})\s*(.*)$/.exec(ham.trim());
    if (!m) continue;
    const ad = m[2] || 'Tatil';
    // Half days ("yarım gün") are working days. Turkish lower-casing reads both
    // YARIM and YARİM; the plain one also reads YARIM as "yarim".
    const yarim = [ad.toLocaleLowerCase(TR), ad.toLowerCase()].some((k) => /yar[ıi]m/.test(k));
    harita[m[1]] = { ad, yarim };
  }
  return harita;
}

function isWeekend(s) {
  const t = d(s);
  return t !== null && (t.getUTCDay() === 0 || t.getUTCDay() === 6);
}

const { isWorkday, nextWorkday, nextWorkdayAfter, prevWorkdayBefore, gunNotu, sure } = (function () {
  // The map entry of a date text, or null.
  function tatil(s, h) {
    return h && Object.prototype.hasOwnProperty.call(h, s) ? h[s] : null;
  }

  // The latest year whose holidays the list knows; 0 for an empty list. A map
  // is built once from the settings and never changed afterwards (a changed
  // list gives a new map), so the answer is kept per map.
  const sonYillar = new WeakMap();
  function sonTatilYili(h) {
    let yil = sonYillar.get(h);
    if (yil === undefined) {
      yil = Object.keys(h).reduce((en, k) => Math.max(en, parseInt(k, 10) || 0), 0);
      sonYillar.set(h, yil);
    }
    return yil;
  }

  // Only full-day holidays stop work; the map is looked up by the exact date text.
  function isWorkday(s, h) {
    if (isWeekend(s)) return false;
    const giris = tatil(s, h);
    return !giris || giris.yarim;
  }

  // The searches stop after 30 days: no run of holidays and weekends is longer.
  function nextWorkday(s, h) {
    if (!d(s)) return '';
    let gun = s;
    for (let i = 0; i < 30 && !isWorkday(gun, h); i++) gun = addDays(gun, 1);
    return gun;
  }

  function nextWorkdayAfter(s, h) {
    return nextWorkday(addDays(s, 1), h);
  }

  function prevWorkdayBefore(s, h) {
    let gun = addDays(s, -1);
    if (!gun) return '';
    for (let i = 0; i < 30 && !isWorkday(gun, h); i++) gun = addDays(gun, -1);
    return gun;
  }

  // What the day is, for notes and warnings: the holiday's own description
  // (it wins over the weekend), else the weekend, else nothing.
  function gunNotu(s, h) {
    if (s == null || s === '') return '';
    const giris = tatil(s, h);
    if (giris) return giris.ad;
    return isWeekend(s) ? `${gunAdi(s)} (hafta sonu)` : '';
  }

  // A legal time limit. The day of service or notice is not counted (HMK 92),
  // so the last day is simply the start plus the amount; a last day on a
  // weekend or a full-day holiday moves to the next working day (HMK 93, İİK 19).
  function sure(bas, miktar, birim, h) {
    if (bas == null || bas === '') return null;
    const ham = birim === 'ay' ? addMonths(bas, num(miktar)) : addDays(bas, num(miktar));
    const notlar = [];
    if (!ham) return { ham: '', son: '', notlar };
    let son = ham;
    if (!isWorkday(ham, h)) {
      son = nextWorkday(ham, h);
      const neden = gunNotu(ham, h) || 'tatil';
      notlar.push(`Son gün (${trDate(ham)}) ${neden} olduğundan süre ${trDate(son)} ${gunAdi(son)} gününe uzar.`);
    }
    const sonTatil = tatil(son, h);
    if (sonTatil && sonTatil.yarim) {
      notlar.push(
        `Dikkat: son gün yarım gün tatile (${sonTatil.ad}) rastlıyor; mahkemenizin uygulamasına göre değerlendirin.`,
      );
    }
    const yil = d(son).getUTCFullYear();
    if (h && yil > sonTatilYili(h)) {
      notlar.push(`Uyarı: ${yil} yılı tatil günleri Ayarlar'da tanımlı değil; bayramları kontrol edin.`);
    }
    return { ham, son, notlar };
  }

  return { isWorkday, nextWorkday, nextWorkdayAfter, prevWorkdayBefore, gunNotu, sure };
})();

Object.assign(Core, {
  GUNLER,
  VARSAYILAN_TATILLER,
  d,
  iso,
  today,
  addDays,
  addMonths,
  diffDays,
  gunAdi,
  trDate,
  trDateTime,
  splitDT,
  tatilHaritasi,
  isWeekend,
  isWorkday,
  nextWorkday,
  nextWorkdayAfter,
  prevWorkdayBefore,
  gunNotu,
  sure,
});
