// The dashboard's figures: one analysis per open file per drawing, and from
// those same results the counters, the upcoming dates and the rows.

// The upcoming dates look back 10 days (what was just missed) and ahead 45.
const PANO_GERI = 10;
const PANO_ILERI = 45;
const PANO_YAKIN = 7;

// The year of the built-in fees and tariffs.
const TARIFE_YILI = TARIFE_KONTROL.slice(0, 4);

const TARIH_BICIMI = /^\d{4}-\d{2}-\d{2}$/;

// `bugun` is a date text; the analysis reads the holiday map and the fee
// settings of the document in place.
function panoVerisi(dosyalar, bugun) {
  const ilk = C.addDays(bugun, -PANO_GERI);
  const son = C.addDays(bugun, PANO_ILERI);
  const yakinSon = C.addDays(bugun, PANO_YAKIN);
  const acik = [];
  const tarihler = [];
  let kapali = 0;
  let hata = 0;
  for (const f of dosyalar || []) {
    if (f.durum === 'kapali') {
      kapali++;
      continue;
    }
    const a = analiz(f);
    let h = 0;
    let u = 0;
    for (const w of a.uyari) {
      if (w.tip === 'hata') h++;
      else if (w.tip === 'uyari') u++;
    }
    hata += h;
    acik.push({ f, ilerleme: a.ilerleme, hata: h, uyari: u });
    for (const e of a.tarih) {
      // A reminder typed by hand may be anything; only a date can be placed.
      if (TARIH_BICIMI.test(e.t) && e.t >= ilk && e.t <= son) tarihler.push({ t: e.t, olay: e.olay, f });
    }
  }
  // A stable sort: on one day, files in stored order and each file's entries
  // in the order the analysis gives them.
  tarihler.sort((x, y) => (x.t < y.t ? -1 : x.t > y.t ? 1 : 0));
  let yakin = 0;
  for (const e of tarihler) {
    e.kalan = C.diffDays(bugun, e.t);
    if (e.t >= bugun && e.t <= yakinSon) yakin++;
  }
  return { acik, kapali, hata, tarihler, yakin };
}

// The "Kalan" cell: days past, today, or days to go, with its colour class.
function kalanYazi(n) {
  if (n < 0) return { metin: -n + ' gün geçti', sinif: 'bad-t' };
  if (n === 0) return { metin: 'BUGÜN', sinif: 'warn-t' };
  return { metin: n + ' gün', sinif: '' };
}

// The first-run notice stays until a court name is there to head the letters.
function kurulumGerekli(ayarlar) {
  const a = ayarlar || {};
  return !a.kurulum || String(a.mahkemeAdi == null ? '' : a.mahkemeAdi).trim() === '';
}

// The new-year tariff notice: from the first day of a year later than the one
// the clerk last confirmed (or than the program's own tariff year).
function tarifeUyarisi(ayarlar, bugun) {
  const yil = (ayarlar && ayarlar.tarifeYil) || TARIFE_YILI;
  return String(bugun).slice(0, 4) > String(yil);
}

Object.assign(Saf, { PANO_GERI, PANO_ILERI, TARIFE_YILI, panoVerisi, kalanYazi, kurulumGerekli, tarifeUyarisi });
