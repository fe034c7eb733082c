'use strict';
// Date texts, calendar arithmetic, the holiday map, working days and legal
// time limits.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');

const H = Core.tatilHaritasi(Core.VARSAYILAN_TATILLER);

// Every day of the given years, as date texts, built without the code under test.
function gunler(ilkYil, sonYil) {
  const liste = [];
  for (let t = Date.UTC(ilkYil, 0, 1); t < Date.UTC(sonYil + 1, 0, 1); t += 86400000) {
    liste.push(new Date(t).toISOString().slice(0, 10));
  }
  return liste;
}

test('d ve iso: tarih metni, tarih-saat metni, taşan gün ve okunamayanlar', () => {
  const tablo = [
    ['2026-05-22', '2026-05-22'],
    ['2026-05-22T10:30', '2026-05-22'],
    ['2026-02-30', '2026-03-02'],
    ['2026-13-01', '2027-01-01'],
    ['2024-02-29', '2024-02-29'],
    ['0099-03-01', '0099-03-01'],
    ['2026-5-3', '2026-05-03'],
  ];
  for (const [metin, beklenen] of tablo) assert.equal(Core.iso(Core.d(metin)), beklenen, metin);
  for (const metin of ['', null, undefined, '2026-05', '0000-01-01', 'abcd-01-01', '2026-xx-01', '2026-01-', '22.05.2026']) {
    assert.equal(Core.d(metin), null, String(metin));
  }
  assert.equal(Core.d('2026-05-22').getTime(), Date.UTC(2026, 4, 22));
  assert.equal(Core.iso(null), '');
});

test('today bilgisayarın yerel tarihi', () => {
  const once = new Date();
  const bugun = Core.today();
  const sonra = new Date();
  const yerel = (t) =>
    `${t.getFullYear()}-${String(t.getMonth() + 1).padStart(2, '0')}-${String(t.getDate()).padStart(2, '0')}`;
  assert.ok([yerel(once), yerel(sonra)].includes(bugun), bugun);
});

test('addDays, addMonths, diffDays: örnekler ve okunamayan tarih', () => {
  assert.equal(Core.addDays('2026-05-22', 7), '2026-05-29');
  assert.equal(Core.addDays('2026-03-01', -1), '2026-02-28');
  assert.equal(Core.addDays('2026-12-31T23:30', 1), '2027-01-01');
  // A fractional count keeps its whole days, in both directions.
  assert.equal(Core.addDays('2026-05-22', 7.5), '2026-05-29');
  assert.equal(Core.addDays('2026-05-22', -7.5), '2026-05-15');
  const aylar = [
    ['2026-01-31', 1, '2026-02-28'],
    ['2024-01-31', 1, '2024-02-29'],
    ['2024-02-29', 12, '2025-02-28'],
    ['2026-08-31', 1, '2026-09-30'],
    ['2026-03-31', -1, '2026-02-28'],
    ['2026-05-15', -5, '2025-12-15'],
    ['2026-11-30', 14, '2028-01-30'],
    ['2026-05-22T10:00', 0, '2026-05-22'],
  ];
  for (const [s, n, beklenen] of aylar) assert.equal(Core.addMonths(s, n), beklenen, `${s} + ${n}`);
  assert.equal(Core.diffDays('2026-05-22', '2026-06-06'), 15);
  assert.equal(Core.diffDays('2026-06-06', '2026-05-22'), -15);
  assert.equal(Core.diffDays('2026-05-22T23:59', '2026-05-23T00:01'), 1);
  for (const kotu of ['', null, 'abc']) {
    assert.equal(Core.addDays(kotu, 1), '');
    assert.equal(Core.addMonths(kotu, 1), '');
    assert.equal(Core.diffDays(kotu, '2026-01-01'), null);
    assert.equal(Core.diffDays('2026-01-01', kotu), null);
  }
});

test('addDays ve diffDays birbirinin tersi; saat dilimi ve yaz saati bir günü kaydırmaz', () => {
  const tumGunler = gunler(2020, 2032);
  const oncekiTZ = process.env.TZ;
  const yanlis = [];
  try {
    for (const tz of ['Europe/Istanbul', 'America/New_York', 'Pacific/Chatham']) {
      process.env.TZ = tz;
      tumGunler.forEach((gun, i) => {
        if (Core.addDays(tumGunler[0], i) !== gun) yanlis.push(`${tz} ${tumGunler[0]} + ${i}`);
        for (const n of [-400, -31, -1, 0, 1, 7, 15, 366]) {
          const hedef = Core.addDays(gun, n);
          if (Core.diffDays(gun, hedef) !== n || Core.addDays(hedef, -n) !== gun) yanlis.push(`${tz} ${gun} ${n}`);
        }
      });
    }
  } finally {
    if (oncekiTZ === undefined) delete process.env.TZ;
    else process.env.TZ = oncekiTZ;
  }
  assert.deepEqual(yanlis, []);
});

test('addMonths ayın sonuna kırpar, sonraki aya hiç taşmaz', () => {
  const yanlis = [];
  for (const gun of gunler(2023, 2028)) {
    const [y, a, g] = gun.split('-').map(Number);
    for (let n = -25; n <= 25; n++) {
      const hedefAy = (((a - 1 + n) % 12) + 12) % 12;
      const hedefYil = y + Math.floor((a - 1 + n) / 12);
      const ayinGunleri = new Date(Date.UTC(hedefYil, hedefAy + 1, 0)).getUTCDate();
      const beklenen = `${hedefYil}-${String(hedefAy + 1).padStart(2, '0')}-${String(Math.min(g, ayinGunleri)).padStart(2, '0')}`;
      if (Core.addMonths(gun, n) !== beklenen) yanlis.push(`${gun} + ${n}`);
    }
  }
  assert.deepEqual(yanlis, []);
});

test('gün adları ve Türkçe tarih yazımı', () => {
  assert.deepEqual(
    ['2026-05-24', '2026-05-25', '2026-05-26', '2026-05-27', '2026-05-28', '2026-05-29', '2026-05-30'].map(Core.gunAdi),
    Core.GUNLER,
  );
  assert.deepEqual(Core.GUNLER, ['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi']);
  assert.equal(Core.gunAdi('2026-05-22T10:00'), 'Cuma');
  assert.equal(Core.gunAdi(''), '');
  assert.equal(Core.gunAdi('abc'), '');
  const tablo = [
    [Core.trDate, '2026-05-22', '22.05.2026'],
    [Core.trDate, '2026-05-22T10:00', '22.05.2026'],
    [Core.trDate, '22.05.2026', '22.05.2026'],
    [Core.trDate, '', ''],
    [Core.trDate, null, ''],
    [Core.trDateTime, '2026-11-20T10:00', '20.11.2026 saat 10:00'],
    [Core.trDateTime, '2026-11-20', '20.11.2026'],
    [Core.trDateTime, '2026-11-20T10', '20.11.2026'],
    [Core.trDateTime, '', ''],
    [Core.trDateTime, undefined, ''],
  ];
  for (const [islev, girdi, beklenen] of tablo) assert.equal(islev(girdi), beklenen, `${islev.name}(${girdi})`);
  assert.deepEqual(Core.splitDT('2026-11-20T10:00'), { t: '2026-11-20', h: '10:00' });
  assert.deepEqual(Core.splitDT('2026-11-20'), { t: '2026-11-20', h: '' });
  assert.deepEqual(Core.splitDT(null), { t: '', h: '' });
});

test('varsayılan tatil listesi: 33 satır, haftanın günleri ve yarım günler', () => {
  const satirlar = Core.VARSAYILAN_TATILLER.split('\n');
  assert.equal(satirlar.length, 33);
  assert.ok(satirlar.every((s) => /^\d{4}-\d{2}-\d{2} \S/.test(s)), 'tarih, bir boşluk, açıklama');
  assert.equal(H['2026-05-19'].ad, "Atatürk'ü Anma, Gençlik ve Spor Bayramı");
  assert.equal(H['2027-05-19'].ad, 'Kurban Bayramı 4. gün / Gençlik ve Spor Bayramı');
  assert.equal(H['2026-07-15'].ad, 'Demokrasi ve Millî Birlik Günü');
  // The weekday of every line, as the official calendar has it.
  const haftaGunleri =
    'Per Per Cum Cts Paz Per Cum Sal Sal Çar Per Cum Cts Çar Paz Çar Per ' +
    'Cum Pzt Sal Çar Per Cum Cts Cts Paz Pzt Sal Çar Per Pzt Per Cum';
  const kisalt = { Pazar: 'Paz', Pazartesi: 'Pzt', Salı: 'Sal', Çarşamba: 'Çar', Perşembe: 'Per', Cuma: 'Cum', Cumartesi: 'Cts' };
  assert.equal(satirlar.map((s) => kisalt[Core.gunAdi(s.slice(0, 10))]).join(' '), haftaGunleri);
  assert.deepEqual(
    Object.keys(H).filter((k) => H[k].yarim),
    ['2026-03-19', '2026-05-26', '2026-10-28', '2027-03-08', '2027-05-15', '2027-10-28'],
  );
});

test('tatil haritası: açıklamasız satır, yarım gün yazımları, yorumlar, tekrar eden tarih', () => {
  const metin = [
    '# yorum satırı',
    '2026-01-01',
    '2026-01-02 YARIM GÜN',
    '  2026-01-03\tArife (YARİM gün)  ',
    '2026-01-04 Yarim gün',
    '2026-01-05 Birinci',
    '2026-01-05 İkinci',
    '2026-13-45 biçimce tarih',
    '2026-1-6 eksik hane',
    'Tatil 2026-01-07',
    '',
  ].join('\r\n');
  assert.deepEqual(Core.tatilHaritasi(metin), {
    '2026-01-01': { ad: 'Tatil', yarim: false },
    '2026-01-02': { ad: 'YARIM GÜN', yarim: true },
    '2026-01-03': { ad: 'Arife (YARİM gün)', yarim: true },
    '2026-01-04': { ad: 'Yarim gün', yarim: true },
    '2026-01-05': { ad: 'İkinci', yarim: false },
    '2026-13-45': { ad: 'biçimce tarih', yarim: false },
  });
  for (const bos of ['', null, undefined, 'yalnız yorum']) assert.deepEqual(Core.tatilHaritasi(bos), {});
});

// Working-day verdicts around every holiday block of the default list: "+" a
// working day, "-" not, then what gunNotu says about the day.
const GUN_GUN = [
  ['2025-12-31', '+', ''],
  ['2026-01-01', '-', 'Yılbaşı'],
  ['2026-01-02', '+', ''],
  ['2026-01-03', '-', 'Cumartesi (hafta sonu)'],
  ['2026-01-04', '-', 'Pazar (hafta sonu)'],
  ['2026-01-05', '+', ''],

  ['2026-03-18', '+', ''],
  ['2026-03-19', '+', 'Ramazan Bayramı Arifesi (yarım gün)'],
  ['2026-03-20', '-', 'Ramazan Bayramı 1. gün'],
  ['2026-03-21', '-', 'Ramazan Bayramı 2. gün'],
  ['2026-03-22', '-', 'Ramazan Bayramı 3. gün'],
  ['2026-03-23', '+', ''],

  ['2026-04-22', '+', ''],
  ['2026-04-23', '-', 'Ulusal Egemenlik ve Çocuk Bayramı'],
  ['2026-04-24', '+', ''],

  ['2026-04-30', '+', ''],
  ['2026-05-01', '-', 'Emek ve Dayanışma Günü'],
  ['2026-05-02', '-', 'Cumartesi (hafta sonu)'],
  ['2026-05-03', '-', 'Pazar (hafta sonu)'],
  ['2026-05-04', '+', ''],

  ['2026-05-18', '+', ''],
  ['2026-05-19', '-', "Atatürk'ü Anma, Gençlik ve Spor Bayramı"],
  ['2026-05-20', '+', ''],

  ['2026-05-25', '+', ''],
  ['2026-05-26', '+', 'Kurban Bayramı Arifesi (yarım gün)'],
  ['2026-05-27', '-', 'Kurban Bayramı 1. gün'],
  ['2026-05-28', '-', 'Kurban Bayramı 2. gün'],
  ['2026-05-29', '-', 'Kurban Bayramı 3. gün'],
  ['2026-05-30', '-', 'Kurban Bayramı 4. gün'],
  ['2026-05-31', '-', 'Pazar (hafta sonu)'],
  ['2026-06-01', '+', ''],

  ['2026-07-14', '+', ''],
  ['2026-07-15', '-', 'Demokrasi ve Millî Birlik Günü'],
  ['2026-07-16', '+', ''],

  ['2026-08-28', '+', ''],
  ['2026-08-29', '-', 'Cumartesi (hafta sonu)'],
  ['2026-08-30', '-', 'Zafer Bayramı'],
  ['2026-08-31', '+', ''],

  ['2026-10-27', '+', ''],
  ['2026-10-28', '+', 'Cumhuriyet Bayramı Arifesi (yarım gün)'],
  ['2026-10-29', '-', 'Cumhuriyet Bayramı'],
  ['2026-10-30', '+', ''],
  ['2026-10-31', '-', 'Cumartesi (hafta sonu)'],
  ['2026-11-01', '-', 'Pazar (hafta sonu)'],
  ['2026-11-02', '+', ''],

  ['2026-12-31', '+', ''],
  ['2027-01-01', '-', 'Yılbaşı'],
  ['2027-01-02', '-', 'Cumartesi (hafta sonu)'],
  ['2027-01-03', '-', 'Pazar (hafta sonu)'],
  ['2027-01-04', '+', ''],

  ['2027-03-05', '+', ''],
  ['2027-03-06', '-', 'Cumartesi (hafta sonu)'],
  ['2027-03-07', '-', 'Pazar (hafta sonu)'],
  ['2027-03-08', '+', 'Ramazan Bayramı Arifesi (yarım gün)'],
  ['2027-03-09', '-', 'Ramazan Bayramı 1. gün'],
  ['2027-03-10', '-', 'Ramazan Bayramı 2. gün'],
  ['2027-03-11', '-', 'Ramazan Bayramı 3. gün'],
  ['2027-03-12', '+', ''],

  ['2027-04-22', '+', ''],
  ['2027-04-23', '-', 'Ulusal Egemenlik ve Çocuk Bayramı'],
  ['2027-04-24', '-', 'Cumartesi (hafta sonu)'],
  ['2027-04-25', '-', 'Pazar (hafta sonu)'],
  ['2027-04-26', '+', ''],

  ['2027-04-30', '+', ''],
  ['2027-05-01', '-', 'Emek ve Dayanışma Günü'],
  ['2027-05-02', '-', 'Pazar (hafta sonu)'],
  ['2027-05-03', '+', ''],

  // The eve falls on a Saturday: a half day on a weekend is no working day.
  ['2027-05-14', '+', ''],
  ['2027-05-15', '-', 'Kurban Bayramı Arifesi (yarım gün)'],
  ['2027-05-16', '-', 'Kurban Bayramı 1. gün'],
  ['2027-05-17', '-', 'Kurban Bayramı 2. gün'],
  ['2027-05-18', '-', 'Kurban Bayramı 3. gün'],
  ['2027-05-19', '-', 'Kurban Bayramı 4. gün / Gençlik ve Spor Bayramı'],
  ['2027-05-20', '+', ''],

  ['2027-07-14', '+', ''],
  ['2027-07-15', '-', 'Demokrasi ve Millî Birlik Günü'],
  ['2027-07-16', '+', ''],

  ['2027-08-27', '+', ''],
  ['2027-08-28', '-', 'Cumartesi (hafta sonu)'],
  ['2027-08-29', '-', 'Pazar (hafta sonu)'],
  ['2027-08-30', '-', 'Zafer Bayramı'],
  ['2027-08-31', '+', ''],

  ['2027-10-27', '+', ''],
  ['2027-10-28', '+', 'Cumhuriyet Bayramı Arifesi (yarım gün)'],
  ['2027-10-29', '-', 'Cumhuriyet Bayramı'],
  ['2027-10-30', '-', 'Cumartesi (hafta sonu)'],
  ['2027-10-31', '-', 'Pazar (hafta sonu)'],
  ['2027-11-01', '+', ''],
];

test('varsayılan listeyle gün gün iş günü kararları ve gün notları', () => {
  const sonuc = GUN_GUN.map(([gun]) => [gun, Core.isWorkday(gun, H) ? '+' : '-', Core.gunNotu(gun, H)]);
  assert.deepEqual(sonuc, GUN_GUN);
  for (const [gun] of GUN_GUN) {
    const haftaSonu = ['Cumartesi', 'Pazar'].includes(Core.gunAdi(gun));
    assert.equal(Core.isWeekend(gun), haftaSonu, gun);
  }
});

test('sonraki ve önceki iş günü aramaları, gün gün kararlarla tutarlı', () => {
  const karar = new Map(GUN_GUN.map(([gun, k]) => [gun, k === '+']));
  // Each block begins and ends with a working day, so every search inside a
  // block finds its answer within the block.
  const bloklar = [];
  for (const [gun] of GUN_GUN) {
    const son = bloklar[bloklar.length - 1];
    if (son && Core.diffDays(son[son.length - 1], gun) === 1) son.push(gun);
    else bloklar.push([gun]);
  }
  for (const blok of bloklar) {
    blok.forEach((gun, i) => {
      const ileri = (j) => blok.slice(j).find((g) => karar.get(g));
      const geri = (j) => blok.slice(0, j + 1).reverse().find((g) => karar.get(g));
      assert.equal(Core.nextWorkday(gun, H), ileri(i), `nextWorkday ${gun}`);
      if (i < blok.length - 1) assert.equal(Core.nextWorkdayAfter(gun, H), ileri(i + 1), `nextWorkdayAfter ${gun}`);
      if (i > 0) assert.equal(Core.prevWorkdayBefore(gun, H), geri(i - 1), `prevWorkdayBefore ${gun}`);
    });
  }
  // The four days of Kurban Bayramı and the weekend are skipped; the half-day eve stops the search.
  assert.equal(Core.prevWorkdayBefore('2026-06-01', H), '2026-05-26');
});

test('iş günü kenar durumları: boş tarih, haritasız çağrı, 30 günlük arama sınırı', () => {
  assert.equal(Core.isWorkday('', H), true);
  assert.equal(Core.isWeekend(''), false);
  assert.equal(Core.isWeekend('abc'), false);
  assert.equal(Core.gunNotu('', H), '');
  assert.equal(Core.gunNotu('2026-05-30'), 'Cumartesi (hafta sonu)');
  assert.equal(Core.isWorkday('2026-05-29'), true);
  assert.equal(Core.isWorkday('2026-05-30'), false);
  for (const islev of [Core.nextWorkday, Core.nextWorkdayAfter, Core.prevWorkdayBefore]) {
    assert.equal(islev('', H), '', islev.name);
    assert.equal(islev('abc', H), '', islev.name);
  }
  // A list that makes every day a holiday: the searches give up after 30 days.
  const hepsiTatil = Core.tatilHaritasi(gunler(2026, 2026).map((g) => `${g} Tatil`).join('\n'));
  assert.equal(Core.nextWorkday('2026-03-01', hepsiTatil), '2026-03-31');
  assert.equal(Core.nextWorkdayAfter('2026-03-01', hepsiTatil), '2026-04-01');
  assert.equal(Core.prevWorkdayBefore('2026-03-31', hepsiTatil), '2026-02-28');
});

// The notes of a time limit, word for word.
const uzar = (ham, neden, son, gun) => `Son gün (${ham}) ${neden} olduğundan süre ${son} ${gun} gününe uzar.`;
const yarimGun = (ad) => `Dikkat: son gün yarım gün tatile (${ad}) rastlıyor; mahkemenizin uygulamasına göre değerlendirin.`;
const yilUyarisi = (yil) => `Uyarı: ${yil} yılı tatil günleri Ayarlar'da tanımlı değil; bayramları kontrol edin.`;

test('süre: örnek tablo, notların metinleri ve sırası', () => {
  const tablo = [
    ['2026-05-22', 7, 'gun', '2026-05-29', '2026-06-01', [uzar('29.05.2026', 'Kurban Bayramı 3. gün', '01.06.2026', 'Pazartesi')]],
    ['2026-10-24', 7, 'gun', '2026-10-31', '2026-11-02', [uzar('31.10.2026', 'Cumartesi (hafta sonu)', '02.11.2026', 'Pazartesi')]],
    ['2026-10-21', 7, 'gun', '2026-10-28', '2026-10-28', [yarimGun('Cumhuriyet Bayramı Arifesi (yarım gün)')]],
    ['2026-03-13', 7, 'gun', '2026-03-20', '2026-03-23', [uzar('20.03.2026', 'Ramazan Bayramı 1. gün', '23.03.2026', 'Pazartesi')]],
    ['2026-01-31', 1, 'ay', '2026-02-28', '2026-03-02', [uzar('28.02.2026', 'Cumartesi (hafta sonu)', '02.03.2026', 'Pazartesi')]],
    [
      '2027-12-25', 7, 'gun', '2028-01-01', '2028-01-03',
      [uzar('01.01.2028', 'Cumartesi (hafta sonu)', '03.01.2028', 'Pazartesi'), yilUyarisi(2028)],
    ],
    // The Saturday that is also Kurban Bayramı 4. gün: the holiday is named, not the weekend.
    ['2026-05-23', 7, 'gun', '2026-05-30', '2026-06-01', [uzar('30.05.2026', 'Kurban Bayramı 4. gün', '01.06.2026', 'Pazartesi')]],
    // The start may be a date-time; a working last day needs no note; the amount may be typed.
    ['2026-05-11T14:20', 7, 'gun', '2026-05-18', '2026-05-18', []],
    ['2026-05-11', '15', 'gun', '2026-05-26', '2026-05-26', [yarimGun('Kurban Bayramı Arifesi (yarım gün)')]],
    ['2026-12-29', 3, 'gun', '2027-01-01', '2027-01-04', [uzar('01.01.2027', 'Yılbaşı', '04.01.2027', 'Pazartesi')]],
  ];
  for (const [bas, miktar, birim, ham, son, notlar] of tablo) {
    assert.deepEqual(Core.sure(bas, miktar, birim, H), { ham, son, notlar }, `${bas} + ${miktar} ${birim}`);
  }
  // The wording itself, once in full.
  assert.equal(
    Core.sure('2026-05-22', 7, 'gun', H).notlar[0],
    'Son gün (29.05.2026) Kurban Bayramı 3. gün olduğundan süre 01.06.2026 Pazartesi gününe uzar.',
  );
});

test('süre: başlangıçsız, okunamayan başlangıç, boş ve verilmemiş harita', () => {
  assert.equal(Core.sure('', 7, 'gun', H), null);
  assert.equal(Core.sure(null, 7, 'gun', H), null);
  assert.deepEqual(Core.sure('abc', 7, 'gun', H), { ham: '', son: '', notlar: [] });
  // An empty list knows no year: every time limit warns.
  assert.deepEqual(Core.sure('2026-05-22', 7, 'gun', {}), {
    ham: '2026-05-29',
    son: '2026-05-29',
    notlar: [yilUyarisi(2026)],
  });
  // Without a map only weekends count and no year is warned about.
  assert.deepEqual(Core.sure('2026-05-23', 7, 'gun'), {
    ham: '2026-05-30',
    son: '2026-06-01',
    notlar: [uzar('30.05.2026', 'Cumartesi (hafta sonu)', '01.06.2026', 'Pazartesi')],
  });
});

test('d her çağrıda kendi tarihini verir: birinin değiştirilmesi sonrakini bozmaz', () => {
  const ilk = Core.d('2026-03-01T10:30');
  ilk.setUTCDate(20);
  assert.equal(Core.iso(Core.d('2026-03-01')), '2026-03-01');
  assert.equal(Core.iso(Core.d('2026-03-01T23:59')), '2026-03-01');
  // Asked again, a carried-over date and an unreadable text read the same.
  assert.equal(Core.iso(Core.d('2026-02-30')), '2026-03-02');
  assert.equal(Core.iso(Core.d('2026-02-30')), '2026-03-02');
  assert.notEqual(Core.d('2026-02-30'), Core.d('2026-02-30'));
  assert.equal(Core.d('yok'), null);
  assert.equal(Core.d('yok'), null);
});
