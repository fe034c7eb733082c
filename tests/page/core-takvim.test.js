'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');

const H = Core.tatilHaritasi(Core.VARSAYILAN_TATILLER);
const ESKI_HUKUM =
  "İlan tarihi 31.07.2026'dan önce: 7589 sayılı Kanunla İİK 114'te yapılan değişiklikler bu artırmaya UYGULANMAZ (Geçici m.1). Eski hükümler geçerlidir.";
const SIRA_HATASI = '2. artırma, 1. artırma bittikten sonra başlamalı.';
const ayHatasi = (enGec) => `2. artırmanın başlangıcı, 1. artırmanın bitiminden itibaren 1 ayı geçemez (en geç ${enGec}).`;
const bitisUyarisi = (n, gun, not) => `${n}. artırmanın bitiş günü (${gun}) ${not}. Bitişi iş gününe getirmeniz önerilir.`;

test('kurallara uygun tarih önerisi ve takvimi: örnek tablosu', () => {
  const tablo = [
    {
      bugun: '2026-11-20',
      oneri: { ilan: '2026-11-23', art1Bas: '2026-12-09T10:00', art2Bas: '2026-12-30T10:00' },
      s: {
        art1Bit: '2026-12-16T10:00',
        enErken1: '2026-12-08',
        teminatNakit1: '2026-12-15T23:30',
        teminatMektup1: '2026-12-15',
        sonuc1: '2026-12-17',
        odeme1: '2026-12-24',
        enGec2: '2027-01-16',
        art2Bit: '2027-01-06T10:00',
        sonuc2: '2027-01-07',
        odeme2: '2027-01-14',
      },
      uyari: [],
    },
    {
      // 22 October would end on the holiday of 29 October.
      bugun: '2026-10-04',
      oneri: { ilan: '2026-10-06', art1Bas: '2026-10-23T10:00', art2Bas: '2026-11-13T10:00' },
      s: { art1Bit: '2026-10-30T10:00', teminatMektup1: '2026-10-28', sonuc1: '2026-11-02', odeme1: '2026-11-09' },
      uyari: [],
    },
    {
      bugun: '2026-09-01',
      kesinlesme: '2026-09-15',
      oneri: { ilan: '2026-09-15', art1Bas: '2026-10-01T10:00', art2Bas: '2026-10-23T10:00' },
      s: { art1Bit: '2026-10-08T10:00', enGec2: '2026-11-08' },
      uyari: [],
    },
    {
      // The Kurban Bayramı days and the weekend are skipped.
      bugun: '2026-05-08',
      oneri: { ilan: '2026-05-11', art1Bas: '2026-06-01T10:00', art2Bas: '2026-06-22T10:00' },
      s: { art1Bit: '2026-06-08T10:00', teminatMektup1: '2026-06-05' },
      uyari: [ESKI_HUKUM],
    },
  ];
  for (const ornek of tablo) {
    const oneri = Core.takvimOneri({ bugun: ornek.bugun, kesinlesme: ornek.kesinlesme, h: H });
    assert.deepEqual(oneri, ornek.oneri, ornek.bugun);
    const { s, hata, uyari } = Core.takvim({ ...oneri, h: H });
    for (const [alan, deger] of Object.entries(ornek.s)) assert.equal(s[alan], deger, `${ornek.bugun} ${alan}`);
    assert.equal(s.fesih1, s.odeme1);
    assert.deepEqual(hata, [], ornek.bugun);
    assert.deepEqual(uyari, ornek.uyari, ornek.bugun);
  }
});

test('elle girilmiş hatalı takvim: hatalar ve uyarılar sırasıyla', () => {
  const { s, hata, uyari } = Core.takvim({
    ilan: '2026-07-20',
    art1Bas: '2026-08-01T10:00',
    art2Bas: '2026-09-15T14:00',
    h: H,
  });
  assert.deepEqual(hata, [
    'İlan ile 1. artırma başlangıcı arasında en az 15 gün olmalı (İİK 114). Şu an: 12 gün. En erken: 04.08.2026.',
    ayHatasi('08.09.2026'),
  ]);
  assert.deepEqual(uyari, [
    bitisUyarisi(1, '08.08.2026', 'Cumartesi (hafta sonu)'),
    '1. artırma başlangıcı (01.08.2026) Cumartesi (hafta sonu).',
    ESKI_HUKUM,
  ]);
  assert.deepEqual(s, {
    ilan: '2026-07-20',
    enErken1: '2026-08-04',
    art1Bas: '2026-08-01T10:00',
    art1Bit: '2026-08-08T10:00',
    teminatNakit1: '2026-08-07T23:30',
    teminatMektup1: '2026-08-07',
    sonuc1: '2026-08-10',
    odeme1: '2026-08-17',
    fesih1: '2026-08-17',
    enGec2: '2026-09-08',
    art2Bas: '2026-09-15T14:00',
    art2Bit: '2026-09-22T14:00',
    teminatNakit2: '2026-09-21T23:30',
    teminatMektup2: '2026-09-21',
    sonuc2: '2026-09-23',
    odeme2: '2026-09-30',
    fesih2: '2026-09-30',
  });
});

test('ilan ile 1. artırma arasında 15 gün: tam 15 geçer, 14 kaydırılmamış en erken günü söyler', () => {
  // 04.09.2026 + 15 days is Saturday 19.09.2026.
  const kisa = Core.takvim({ ilan: '2026-09-04', art1Bas: '2026-09-18T10:00', h: H });
  assert.equal(kisa.s.enErken1, '2026-09-21');
  assert.deepEqual(kisa.hata, [
    'İlan ile 1. artırma başlangıcı arasında en az 15 gün olmalı (İİK 114). Şu an: 14 gün. En erken: 19.09.2026.',
  ]);
  const tam = Core.takvim({ ilan: '2026-09-07', art1Bas: '2026-09-22T10:00', h: H });
  assert.deepEqual(tam.hata, []);
  // Without a notice nothing is measured.
  assert.deepEqual(Core.takvim({ art1Bas: '2026-09-22T10:00', h: H }).hata, []);
});

test('artırma günleri tatile, yarım güne ve hafta sonuna denk geldiğinde', () => {
  const tablo = [
    // Auction 1 ending on a full holiday.
    ['2026-10-22T10:00', '', [bitisUyarisi(1, '29.10.2026', 'Cumhuriyet Bayramı')]],
    // The half-day eve is a working day: no warning.
    ['2026-10-21T10:00', '', []],
    // Ending on Saturday 30.05.2026, also Kurban Bayramı 4. gün: the holiday is named.
    ['2026-05-23T10:00', '', [bitisUyarisi(1, '30.05.2026', 'Kurban Bayramı 4. gün'), '1. artırma başlangıcı (23.05.2026) Cumartesi (hafta sonu).']],
    ['2026-07-15T10:00', '', ['1. artırma başlangıcı (15.07.2026) Demokrasi ve Millî Birlik Günü.']],
    // Auction 2: only its end is examined, not its start.
    ['2026-10-05T10:00', '2026-10-24T10:00', [bitisUyarisi(2, '31.10.2026', 'Cumartesi (hafta sonu)')]],
    ['2026-10-05T10:00', '2026-10-21T10:00', []],
    ['2026-09-21T10:00', '2026-10-22T10:00', [bitisUyarisi(2, '29.10.2026', 'Cumhuriyet Bayramı')]],
  ];
  for (const [art1Bas, art2Bas, uyari] of tablo) {
    const t = Core.takvim({ ilan: '2026-08-03', art1Bas, art2Bas, h: H });
    assert.deepEqual(t.uyari, uyari, art1Bas + ' ' + art2Bas);
  }
});

test('teminat, sonuç, ödeme ve fesih günleri tatilleri gözetir; nakit teminat her zaman bitişten önceki gündür', () => {
  // Ends on Friday 30.10.2026: the day before is the holiday of 29 October,
  // the half-day eve before it is the last working day.
  const { s } = Core.takvim({ ilan: '2026-10-01', art1Bas: '2026-10-23T10:00', h: H });
  assert.equal(s.teminatNakit1, '2026-10-29T23:30');
  assert.equal(s.teminatMektup1, '2026-10-28');
  assert.equal(s.sonuc1, '2026-11-02');
  // Ends on Wednesday 27.05.2026, in the Kurban Bayramı.
  const b = Core.takvim({ ilan: '2026-05-01', art1Bas: '2026-05-20T10:00', h: H }).s;
  assert.equal(b.teminatNakit1, '2026-05-26T23:30');
  assert.equal(b.teminatMektup1, '2026-05-26');
  assert.equal(b.sonuc1, '2026-06-01');
  // 7 days from 01.06.2026 end on Monday 08.06.2026.
  assert.equal(b.odeme1, '2026-06-08');
  // The payment term is stretched past a holiday: 7 days from 22.05.2026.
  const c = Core.takvim({ ilan: '2026-04-20', art1Bas: '2026-05-14T10:00', h: H }).s;
  assert.equal(c.sonuc1, '2026-05-22');
  assert.equal(c.odeme1, '2026-06-01');
  assert.equal(c.fesih1, '2026-06-01');
});

test('saatsiz başlangıç saatsiz bitiş verir', () => {
  const { s } = Core.takvim({ art1Bas: '2026-09-22', art2Bas: '2026-10-06', h: H });
  assert.equal(s.art1Bit, '2026-09-29');
  assert.equal(s.art2Bit, '2026-10-13');
  assert.equal(s.art1Bas, '2026-09-22');
});

test('2. artırma: bitişle aynı gün hata, tam bir ay sonra geçerli, bir gün sonrası hata', () => {
  const art1Bas = '2026-09-22T10:00'; // ends 29.09.2026, latest start of auction 2 29.10.2026
  const tablo = [
    ['2026-09-29T14:00', [SIRA_HATASI]],
    ['2026-09-20T10:00', [SIRA_HATASI]],
    ['2026-09-30T10:00', []],
    ['2026-10-29T10:00', []],
    ['2026-10-30T10:00', [ayHatasi('29.10.2026')]],
  ];
  for (const [art2Bas, hata] of tablo) {
    const t = Core.takvim({ ilan: '2026-09-01', art1Bas, art2Bas, h: H });
    assert.equal(t.s.enGec2, '2026-10-29');
    assert.deepEqual(t.hata, hata, art2Bas);
  }
  // Without auction 1 there is nothing to compare with.
  const yalniz = Core.takvim({ ilan: '2026-09-01', art2Bas: '2026-12-30T10:00', h: H });
  assert.deepEqual(yalniz.hata, []);
  assert.equal(yalniz.s.enGec2, undefined);
  assert.equal(yalniz.s.sonuc2, '2027-01-07');
});

test('eski hükümler uyarısı yalnız 31.07.2026dan önceki ilanda', () => {
  assert.deepEqual(Core.takvim({ ilan: '2026-07-30', h: H }).uyari, [ESKI_HUKUM]);
  assert.deepEqual(Core.takvim({ ilan: '2026-07-31', h: H }).uyari, []);
  assert.deepEqual(Core.takvim({ ilan: '2027-01-05', h: H }).uyari, []);
});

test('boş takvim yalnız boş ilan alanlarını verir', () => {
  for (const girdi of [undefined, {}, { ilan: '', art1Bas: '', art2Bas: '' }]) {
    assert.deepEqual(Core.takvim(girdi), { s: { ilan: '', enErken1: '' }, hata: [], uyari: [] });
  }
  // Without a holiday map only weekends are days off.
  assert.equal(Core.takvim({ ilan: '2026-10-14' }).s.enErken1, '2026-10-29');
});

test('1. ve 2. artırma başlangıç önerileri', () => {
  assert.equal(Core.oneriArt1('', H), '');
  assert.equal(Core.oneriArt1('2026-11-23', H), '2026-12-09');
  assert.equal(Core.oneriArt1('2026-05-11', H), '2026-06-01');
  assert.equal(Core.oneriArt2('', H), '');
  assert.equal(Core.oneriArt2(undefined, H), '');
  // A date-time end is cut to its date.
  assert.equal(Core.oneriArt2('2026-12-16T10:00', H), '2026-12-30');
  // Moved until auction 2 ends on a working day.
  assert.equal(Core.oneriArt2('2026-10-08', H), '2026-10-23');
  // A long run of days off never pushes auction 2 past one month.
  const uzun = {};
  for (let g = Core.d('2026-06-15'); Core.iso(g) <= '2026-07-10'; g.setUTCDate(g.getUTCDate() + 1)) {
    uzun[Core.iso(g)] = { ad: 'Tatil', yarim: false };
  }
  assert.equal(Core.oneriArt2('2026-06-01', uzun), '2026-07-01');
});

test('öneri girilmiş ilanı korur, artırma başlangıçlarını her zaman yeniden verir', () => {
  const tablo = [
    // Notice already entered: kept, even before the valuation is final.
    [{ ilan: '2026-11-23', kesinlesme: '2026-12-01', bugun: '2026-11-01' }, '2026-11-23'],
    // Valuation final in the future, on a Saturday: the next working day.
    [{ kesinlesme: '2026-09-19', bugun: '2026-09-01' }, '2026-09-21'],
    // Valuation final today or earlier: two days from today.
    [{ kesinlesme: '2026-09-01', bugun: '2026-09-01' }, '2026-09-03'],
    [{ kesinlesme: '2026-08-01', bugun: '2026-09-01' }, '2026-09-03'],
    // Two days from today is a holiday.
    [{ bugun: '2026-10-27' }, '2026-10-30'],
  ];
  for (const [girdi, ilan] of tablo) {
    const o = Core.takvimOneri({ ...girdi, art1Bas: '2020-01-01T09:00', art2Bas: '2020-02-01T09:00', h: H });
    assert.equal(o.ilan, ilan, JSON.stringify(girdi));
    const a1 = Core.oneriArt1(ilan, H);
    assert.ok(o.art1Bas >= a1 + 'T10:00', JSON.stringify(girdi));
    assert.match(o.art2Bas, /^\d{4}-\d{2}-\d{2}T10:00$/);
  }
  // Without a given day the computer's date is used.
  const bugunku = Core.takvimOneri({ h: H });
  assert.equal(bugunku.ilan, Core.nextWorkday(Core.addDays(Core.today(), 2), H));
});

test('her ilan günü için önerilen takvim kurallara uyar ve 1. artırma iş gününde biter', () => {
  for (let g = Core.d('2026-01-01'); Core.iso(g) <= '2027-12-31'; g.setUTCDate(g.getUTCDate() + 1)) {
    const ilan = Core.iso(g);
    const o = Core.takvimOneri({ ilan, h: H });
    const t = Core.takvim({ ...o, h: H });
    assert.deepEqual(t.hata, [], ilan);
    assert.ok(Core.isWorkday(t.s.art1Bit.slice(0, 10), H), ilan);
    assert.ok(Core.diffDays(ilan, o.art1Bas.slice(0, 10)) >= 16, ilan);
  }
});

test('takvim hesapları sayfanın Core modülünde', () => {
  for (const ad of ['takvim', 'oneriArt1', 'oneriArt2', 'takvimOneri']) assert.equal(typeof Core[ad], 'function', ad);
});
