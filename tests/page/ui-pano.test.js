'use strict';
// The dashboard's figures: which dates are upcoming, the 7-day counter, the
// error total over open files, and when the two notices show.
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { Saf, ayarla, temizDosya } = require('./analiz-ornek.js');

before(() => ayarla());

const BUGUN = '2026-06-15';

// A clean file whose only dates are its reminders.
function hatirlatmali(id, tarihler, ek = {}) {
  return temizDosya({
    id,
    notlar: tarihler.map((t, i) => ({ id: 'n' + i, tarih: '2026-01-01', metin: id + ' ' + t, hatirlat: t })),
    ...ek,
  });
}

const satir = (e) => [e.t, e.kalan, e.f.id, e.olay];

test('yaklaşan tarihler: 10 gün öncesinden 45 gün sonrasına dahil, tarihe göre sıralı; 7 gün sayacı bugünden başlar', () => {
  const dosyalar = [
    hatirlatmali('d1', ['2026-07-30', '2026-06-05', '2026-06-04', '2026-07-31', '2026-06-22']),
    hatirlatmali('d2', ['2026-06-22', '2026-06-15', '2026-06-14', '2026-06-23']),
  ];
  const p = Saf.panoVerisi(dosyalar, BUGUN);
  assert.deepEqual(p.tarihler.map(satir), [
    ['2026-06-05', -10, 'd1', 'Hatırlatma: d1 2026-06-05'],
    ['2026-06-14', -1, 'd2', 'Hatırlatma: d2 2026-06-14'],
    ['2026-06-15', 0, 'd2', 'Hatırlatma: d2 2026-06-15'],
    // One day: files in stored order.
    ['2026-06-22', 7, 'd1', 'Hatırlatma: d1 2026-06-22'],
    ['2026-06-22', 7, 'd2', 'Hatırlatma: d2 2026-06-22'],
    ['2026-06-23', 8, 'd2', 'Hatırlatma: d2 2026-06-23'],
    ['2026-07-30', 45, 'd1', 'Hatırlatma: d1 2026-07-30'],
  ]);
  // Today and the three entries 7 days ahead; past days never count.
  assert.equal(p.yakin, 3);
  assert.equal(p.tarihler[0].f, dosyalar[0]);
});

test('pencere ay ve yıl sınırlarını takvime göre aşar', () => {
  const f = hatirlatmali('d1', ['2026-12-21', '2026-12-22', '2027-02-15', '2027-02-16']);
  const p = Saf.panoVerisi([f], '2027-01-01');
  assert.deepEqual(
    p.tarihler.map((e) => [e.t, e.kalan]),
    [
      ['2026-12-22', -10],
      ['2027-02-15', 45],
    ],
  );
  assert.equal(p.yakin, 0);
});

test('kapalı dosyalar panoda yer almaz ama sayılır; hatalar yalnız açık dosyalardan toplanır', () => {
  // A file without finality date and property: the two errors of the analysis.
  const bos = (id, durum) => temizDosya({ id, durum, ilam: { kesinlesme: '' }, tasinmazlar: [], notlar: [] });
  const dosyalar = [
    bos('a1', 'acik'),
    bos('k1', 'kapali'),
    hatirlatmali('k2', [BUGUN], { durum: 'kapali' }),
    // Any status but "kapali" is open.
    hatirlatmali('a2', [BUGUN], { durum: 'beklemede' }),
  ];
  const p = Saf.panoVerisi(dosyalar, BUGUN);
  assert.deepEqual(
    p.acik.map((r) => [r.f.id, r.hata, r.uyari]),
    [
      ['a1', 2, 0],
      ['a2', 0, 0],
    ],
  );
  assert.equal(p.kapali, 2);
  assert.equal(p.hata, 2);
  assert.deepEqual(p.tarihler.map((e) => e.f.id), ['a2']);
  assert.deepEqual(Saf.panoVerisi([], BUGUN), { acik: [], kapali: 0, hata: 0, tarihler: [], yakin: 0 });
});

test('uyarı ve bilgi kayıtları ayrı sayılır; bilgi hiçbir rozete girmez', () => {
  // Unnumbered (warning), no zoning (information).
  const f = temizDosya({ satisNo: '' });
  f.tasinmazlar[0].imar = '';
  const [r] = Saf.panoVerisi([f], BUGUN).acik;
  assert.deepEqual([r.hata, r.uyari], [0, 1]);
  assert.deepEqual(r.ilerleme, Saf.ilerleme(f));
});

test('elle yazılmış tarih biçimi dışındaki hatırlatma listeye girmez', () => {
  const f = hatirlatmali('d1', ['2026-6-20', '20.06.2026', '2026-06-20']);
  assert.deepEqual(
    Saf.panoVerisi([f], BUGUN).tarihler.map((e) => e.t),
    ['2026-06-20'],
  );
});

test('kalan gün yazısı ve rengi', () => {
  const tablo = [
    [-10, '10 gün geçti', 'bad-t'],
    [-1, '1 gün geçti', 'bad-t'],
    [0, 'BUGÜN', 'warn-t'],
    [1, '1 gün', ''],
    [45, '45 gün', ''],
  ];
  for (const [n, metin, sinif] of tablo) assert.deepEqual(Saf.kalanYazi(n), { metin, sinif }, String(n));
});

test('ilk kurulum kutusu: mahkeme adı girilene kadar, ad silinince yeniden', () => {
  const tablo = [
    [{ kurulum: false, mahkemeAdi: '' }, true],
    [{ kurulum: false, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' }, true],
    [{ kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' }, false],
    [{ kurulum: true, mahkemeAdi: '' }, true],
    [{ kurulum: true, mahkemeAdi: '   ' }, true],
    [{ kurulum: true }, true],
  ];
  for (const [ayarlar, beklenen] of tablo) assert.equal(Saf.kurulumGerekli(ayarlar), beklenen, JSON.stringify(ayarlar));
});

test('yeni yıl tarife kutusu: programın yılından ya da son onaylanan yıldan sonraki yıl', () => {
  assert.equal(Saf.TARIFE_YILI, '2026');
  const tablo = [
    [undefined, '2026-12-31', false],
    [undefined, '2027-01-01', true],
    ['', '2027-01-01', true],
    ['2027', '2027-12-31', false],
    ['2027', '2028-01-01', true],
    ['2028', '2027-06-01', false],
  ];
  for (const [tarifeYil, gun, beklenen] of tablo) {
    const ayarlar = tarifeYil === undefined ? {} : { tarifeYil };
    assert.equal(Saf.tarifeUyarisi(ayarlar, gun), beklenen, `${tarifeYil} ${gun}`);
  }
});
