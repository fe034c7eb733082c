'use strict';
// Typed amounts and shares, money printing and amounts in words.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');

test('tutar okuma: Türkçe yazımın örnekleri ve sınırları', () => {
  const tablo = [
    ['1.234,56', 1234.56],
    ['12,5', 12.5],
    ['1 234,56 TL', 1234.56],
    ['₺ 2.500', 2500],
    ['1.234', 1234],
    ['0.250', 250],
    ['0.25', 0.25],
    ['0,250', 0.25],
    ['1.5', 1.5],
    ['1.2345', 1.2345],
    ['4.740.000', 4740000],
    ['-1.000,50', -1000.5],
    ['2,5 tl', 2.5],
    ['40000 Tl', 40000],
    ['5 tL', 5],
    ['12abc', 12],
    ['1,234,56', 1.234],
    ['1234,56', 1234.56],
    ['1,234.56', 1.23456],
    ['\u00a01.180.000,50\u202fTL\t', 1180000.5],
    ['T L 7', 7],
    ['1e3', 1000],
    ['.5', 0.5],
    ['-,5', -0.5],
    ['--5', 5],
    [' 1.180.000 ', 1180000],
    [42.5, 42.5],
    [-3, -3],
  ];
  for (const [yazi, deger] of tablo) assert.equal(Core.parseNum(yazi), deger, JSON.stringify(yazi));
  for (const yazi of ['abc', '', '   ', 'TL', '₺', '-', '%', 'e5', null, undefined, NaN]) {
    assert.ok(Number.isNaN(Core.parseNum(yazi)), JSON.stringify(yazi));
  }
});

test('num okunamayanı 0 sayar, okunanı parseNum gibi okur', () => {
  for (const yazi of ['abc', '', null, undefined, NaN, 'TL']) assert.equal(Core.num(yazi), 0, String(yazi));
  assert.equal(Core.num('1.180.000,50 TL'), 1180000.5);
  assert.equal(Core.num(0.1), 0.1);
});

test('round2: örnekler, yarımlar yukarı, negatif yarımlar sıfıra doğru', () => {
  const tablo = [
    [1.005, 1.01],
    [2.675, 2.68],
    [0.125, 0.13],
    [-1.005, -1],
    [-0.125, -0.12],
    [4740000.456, 4740000.46],
    [0.1 + 0.2, 0.3],
    [12.344, 12.34],
    [0, 0],
  ];
  for (const [x, beklenen] of tablo) assert.equal(Core.round2(x), beklenen, String(x));
  // No negative zero: it would print as "-0,00".
  assert.ok(Object.is(Core.round2(-0.001), 0));
});

test('round2: her kuruş yarımı yukarı, her iki haneli tutar olduğu gibi', () => {
  const yanlis = [];
  const dene = (k, altYarim) => {
    const kurus = (k / 100).toFixed(2);
    const yarim = Number(kurus + '5');
    const yukari = Number(((k + 1) / 100).toFixed(2));
    if (Core.round2(yarim) !== yukari) yanlis.push(kurus + '5');
    if (Core.round2(-yarim) !== -Number(kurus)) yanlis.push('-' + kurus + '5');
    if (Core.round2(Number(kurus)) !== Number(kurus)) yanlis.push(kurus);
    if (altYarim && Core.round2(Number(kurus + altYarim)) !== Number(kurus)) yanlis.push(kurus + altYarim);
  };
  for (let k = 0; k < 1000000; k++) dene(k, '4999');
  // And amounts up to ten billion lira, where a double has fewer digits to spare.
  for (let k = 1000000; k < 1e12; k = Math.floor(k * 1.0007) + 7) dene(k, '49');
  assert.deepEqual(yanlis, []);
});

test('fmt ve tl: Türkçe yazım, basamak sayısı, boş sonuçlar', () => {
  const tablo = [
    [[1234.5], '1.234,50'],
    [[4740000.456], '4.740.000,46'],
    [[0], '0,00'],
    [[-1234.5], '-1.234,50'],
    [[2000, 0], '2.000'],
    [[0.99, 6], '0,990000'],
    [[1234], '1.234,00'],
    [[1.005], '1,01'],
    [[-2.5, 0], '-3'],
    [[2.5, 0], '3'],
    [['12.5'], '12,50'],
    [[12.5, undefined], '12,50'],
    [[-0.001], '0,00'],
    [[-0], '0,00'],
    [['5,69'], ''],
    [['1.180.000'], ''],
    [[''], ''],
    [['  '], ''],
    [[null], ''],
    [[undefined], ''],
    [[NaN], ''],
    [[Infinity], ''],
    [['abc'], ''],
  ];
  for (const [argumanlar, beklenen] of tablo) {
    assert.equal(Core.fmt(...argumanlar), beklenen, JSON.stringify(argumanlar));
  }
  assert.equal(Core.fmt(Core.num('5,69')), '5,69');
  assert.equal(Core.tl(0), '0,00 TL');
  assert.equal(Core.tl(1180000.5), '1.180.000,50 TL');
  assert.equal(Core.tl(''), '');
  assert.equal(Core.tl(undefined), '');
});

test('Node tam ICU ile çalışıyor: tr-TR biçimi tarayıcınınkiyle aynı', () => {
  // Without full ICU Node would fall back to English digits and fmt would lie.
  assert.equal(Core.TR, 'tr-TR');
  assert.equal(new Intl.NumberFormat(Core.TR).resolvedOptions().locale, 'tr-TR');
  assert.equal(Core.fmt(1234567.891, 2), '1.234.567,89');
});

test('parsePay: pay biçimleri sırayla denenir', () => {
  const tablo = [
    ['1/4', { oran: 0.25, pay: 1, payda: 4, metin: '1/4' }],
    ['12/240', { oran: 0.05, pay: 12, payda: 240, metin: '12/240' }],
    ['1 / 3', { oran: 1 / 3, pay: 1, payda: 3, metin: '1 / 3' }],
    [' 1.000/2.000 ', { oran: 0.5, pay: 1000, payda: 2000, metin: '1.000/2.000' }],
    ['1.5/3', { oran: 0.5, pay: 1.5, payda: 3, metin: '1.5/3' }],
    ['2,5/10', { oran: 0.25, pay: 2.5, payda: 10, metin: '2,5/10' }],
    ['1.234.567/2.469.134', { oran: 0.5, pay: 1234567, payda: 2469134, metin: '1.234.567/2.469.134' }],
    ['0,25', { oran: 0.25, metin: '0,25' }],
    ['%25', { oran: 0.25, metin: '%25' }],
    ['% 12,5', { oran: 0.125, metin: '% 12,5' }],
    ['25', { oran: 0.25, metin: '25' }],
    ['100', { oran: 1, metin: '100' }],
    ['1', { oran: 1, metin: '1' }],
    ['1,5', { oran: 0.015, metin: '1,5' }],
    ['tam', { oran: 1, metin: 'tam' }],
    ['TAMAMI', { oran: 1, metin: 'TAMAMI' }],
    ['tamamı', { oran: 1, metin: 'tamamı' }],
    // A sign or words around a fraction: not a fraction, the leading number counts.
    ['-1/4', { oran: -1, metin: '-1/4' }],
    ['3/8 hisse', { oran: 0.03, metin: '3/8 hisse' }],
    [0.5, { oran: 0.5, metin: '0.5' }],
  ];
  for (const [yazi, beklenen] of tablo) assert.deepEqual(Core.parsePay(yazi), beklenen, JSON.stringify(yazi));
  for (const yazi of ['1/0', '0/0,0', '%', '% abc', 'x', '', '   ', null, undefined]) {
    assert.equal(Core.parsePay(yazi), null, JSON.stringify(yazi));
  }
});

test('payOran okunamayan payı 0 sayar', () => {
  assert.deepEqual(['1/4', '25', 'tam', '1/0', 'x', ''].map(Core.payOran), [0.25, 0.25, 1, 0, 0, 0]);
});

// Reads Turkish number words back, to check the writer against an independent
// reader for every number in a range.
function yaziyiOku(yazi) {
  const BIRLER = { bir: 1, iki: 2, üç: 3, dört: 4, beş: 5, altı: 6, yedi: 7, sekiz: 8, dokuz: 9 };
  const ONLAR = { on: 10, yirmi: 20, otuz: 30, kırk: 40, elli: 50, altmış: 60, yetmiş: 70, seksen: 80, doksan: 90 };
  const GRUPLAR = { bin: 1e3, milyon: 1e6, milyar: 1e9, trilyon: 1e12, katrilyon: 1e15 };
  if (yazi === 'sıfır') return 0n;
  let toplam = 0n;
  let grup = 0n;
  for (const kelime of yazi.split(' ')) {
    if (kelime in BIRLER) grup += BigInt(BIRLER[kelime]);
    else if (kelime in ONLAR) grup += BigInt(ONLAR[kelime]);
    else if (kelime === 'yüz') grup = (grup % 100n || 1n) * 100n + (grup - (grup % 100n));
    else if (kelime in GRUPLAR) {
      toplam += (grup || 1n) * BigInt(GRUPLAR[kelime]);
      grup = 0n;
    } else throw new Error(`tanınmayan kelime: ${kelime} (${yazi})`);
  }
  return toplam + grup;
}

test('sayiYazi: örnekler', () => {
  const tablo = [
    [0, 'sıfır'],
    [11, 'on bir'],
    [101, 'yüz bir'],
    [1000, 'bin'],
    [1001, 'bin bir'],
    [1100, 'bin yüz'],
    [2000, 'iki bin'],
    [12345, 'on iki bin üç yüz kırk beş'],
    [1000000, 'bir milyon'],
    [1001000, 'bir milyon bin'],
    [1180000, 'bir milyon yüz seksen bin'],
    [4740000, 'dört milyon yedi yüz kırk bin'],
    [201001, 'iki yüz bir bin bir'],
    [1000000000, 'bir milyar'],
    [-12.99, 'on iki'],
    [
      999999999999999872,
      'dokuz yüz doksan dokuz katrilyon dokuz yüz doksan dokuz trilyon dokuz yüz doksan dokuz milyar ' +
        'dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin sekiz yüz yetmiş iki',
    ],
    [1e18, '1.000.000.000.000.000.000'],
    [NaN, 'sıfır'],
  ];
  for (const [n, beklenen] of tablo) assert.equal(Core.sayiYazi(n), beklenen, String(n));
});

test('sayiYazi: 0-10000 ve büyük örnekler geri okunur, çift boşluk ve "bir bin" yok', () => {
  const sayilar = [];
  for (let n = 0; n <= 10000; n++) sayilar.push(n);
  for (let n = 10001; n < 1e18; n = Math.floor(n * 1.37) + 1234) sayilar.push(n);
  sayilar.push(1000001, 1001001001, 2 ** 53, 1e15, 1e15 + 1000);
  const yanlis = [];
  for (const n of sayilar) {
    const yazi = Core.sayiYazi(n);
    // "bir bin" is wrong only where the thousands are exactly one ("yirmi bir bin" is right).
    const birBin = /(^|(milyon|milyar|trilyon|katrilyon) )bir bin( |$)/.test(yazi);
    const kusurlu = birBin || /\s\s|^\s|\s$/.test(yazi) || yazi !== yazi.toLocaleLowerCase('tr-TR');
    if (kusurlu || yaziyiOku(yazi) !== BigInt(n)) yanlis.push(`${n}: ${yazi}`);
  }
  assert.deepEqual(yanlis, []);
});

test('tlYazi: lira ve kuruş yazıyla', () => {
  const tablo = [
    ['1234,5', 'bin iki yüz otuz dört Türk lirası elli kuruş'],
    [1234.5, 'bin iki yüz otuz dört Türk lirası elli kuruş'],
    ['40000', 'kırk bin Türk lirası'],
    ['0,5', 'sıfır Türk lirası elli kuruş'],
    ['0,005', 'sıfır Türk lirası bir kuruş'],
    ['-1.180.000,99 TL', 'bir milyon yüz seksen bin Türk lirası doksan dokuz kuruş'],
    [2.675, 'iki Türk lirası altmış sekiz kuruş'],
    ['1,999', 'iki Türk lirası'],
    ['', 'sıfır Türk lirası'],
    ['abc', 'sıfır Türk lirası'],
  ];
  for (const [tutar, beklenen] of tablo) assert.equal(Core.tlYazi(tutar), beklenen, String(tutar));
});
