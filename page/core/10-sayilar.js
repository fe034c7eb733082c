// Amounts, shares and money in words.
//
// Clerks type amounts and shares in Turkish notation (1.180.000,50 TL, 12/240,
// %25) and the data document keeps them exactly as typed, so every use reads
// them again here. Nothing in this file touches the page, the document or the
// clock.

const TR = 'tr-TR';

// Word tables of amounts in words: units, tens, and the word of each group of
// three digits (10^0, 10^3, …, 10^15).
const BIR = Object.freeze(['', 'bir', 'iki', 'üç', 'dört', 'beş', 'altı', 'yedi', 'sekiz', 'dokuz']);
const ON = Object.freeze(['', 'on', 'yirmi', 'otuz', 'kırk', 'elli', 'altmış', 'yetmiş', 'seksen', 'doksan']);
const GRUP = Object.freeze(['', 'bin', 'milyon', 'milyar', 'trilyon', 'katrilyon']);

// The tolerant reader of typed amounts: NaN when nothing can be read.
function parseNum(s) {
  if (typeof s === 'number') return s;
  if (s == null) return NaN;
  let t = String(s).trim().replace(/\s+/g, '').replace(/tl/gi, '').replace(/₺/g, '');
  if (t === '') return NaN;
  let isaret = 1;
  if (t[0] === '-') {
    isaret = -1;
    t = t.slice(1);
  }
  if (t.includes(',')) {
    // A comma is always the decimal comma; any point before it groups thousands.
    t = t.replace(/\./g, '').replace(',', '.');
  } else {
    // Without a comma, 2.500 is two thousand five hundred and 1.5 is one and a
    // half: a single point followed by exactly three characters groups thousands.
    const parca = t.split('.');
    if (parca.length >= 3 || (parca.length === 2 && parca[1].length === 3)) t = parca.join('');
  }
  const m = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?/i.exec(t);
  return m ? isaret * Number(m[0]) : NaN;
}

// An empty or unreadable field counts as zero and never stops a calculation.
function num(s) {
  const x = parseNum(s);
  return Number.isNaN(x) ? 0 : x;
}

// Rounds to kuruş, halves upwards. A double holds many typed halves (1.005,
// 2.135, 4.015) slightly below the half; moving x up by one or two steps of its
// own precision before rounding lets every such half round up, at any
// magnitude. Negative halves therefore move towards zero (-1.005 gives -1).
function round2(x) {
  const itme = Math.max(1, Math.abs(x)) * Number.EPSILON;
  // "+ 0" turns a negative zero into zero, so that no "-0,00" is ever printed.
  return Math.round((x + itme) * 100) / 100 + 0;
}

// Number in Turkish notation with exactly `dec` decimals, rounded half away
// from zero; the empty text for a missing or unreadable value. Typed amounts
// (5,69) are not readable here: callers pass them through num first.
function fmt(n, dec) {
  if (n == null || (typeof n === 'string' && n.trim() === '')) return '';
  const x = Number(n);
  if (!Number.isFinite(x)) return '';
  let basamak = dec == null ? 2 : Math.trunc(Number(dec));
  if (!(basamak >= 0)) basamak = 2;
  basamak = Math.min(basamak, 20);
  const bicim = fmt.bicimler[basamak] || (fmt.bicimler[basamak] = new Intl.NumberFormat(TR, { minimumFractionDigits: basamak, maximumFractionDigits: basamak }));
  const metin = bicim.format(x);
  // A tiny negative amount that rounds to nothing is printed as zero, not "-0,00".
  return /[1-9]/.test(metin) ? metin : metin.replace(/^-/, '');
}

// One formatter for each number of decimals, made when first needed and kept:
// building a "tr-TR" formatter costs far more than using it, and a dashboard
// formats thousands of amounts in one drawing. They give exactly what
// toLocaleString gives.
fmt.bicimler = [];

function tl(n) {
  const metin = fmt(n, 2);
  return metin === '' ? '' : metin + ' TL';
}

// A co-owner's share as typed: 1/4, 12/240, 0,25, %25, 25 (per cent), tam.
function parsePay(s) {
  if (s == null) return null;
  const metin = String(s).trim();
  if (metin === '') return null;
  // Numerator and denominator may carry thousands points (1.000.000/2.400.000)
  // and a decimal part; both are read like any typed amount.
  const kesir = /^(\d+(?:\.\d+)*(?:,\d+)?)\s*\/\s*(\d+(?:\.\d+)*(?:,\d+)?)$/.exec(metin);
  if (kesir) {
    const pay = parseNum(kesir[1]);
    const payda = parseNum(kesir[2]);
    if (payda === 0) return null;
    return { oran: pay / payda, pay, payda, metin };
  }
  if (metin[0] === '%') {
    const yuzde = parseNum(metin.slice(1));
    return Number.isNaN(yuzde) ? null : { oran: yuzde / 100, metin };
  }
  if (/tam/i.test(metin)) return { oran: 1, metin };
  const deger = parseNum(metin);
  if (Number.isNaN(deger)) return null;
  // Above 1 a share can only mean per cent: 25 is a quarter.
  return { oran: deger > 1 ? deger / 100 : deger, metin };
}

// Calculations multiply by this: an unreadable share counts as 0.
function payOran(s) {
  const p = parsePay(s);
  return p ? p.oran : 0;
}

// The whole part of |n| in words, for amounts in official letters.
function sayiYazi(n) {
  let sayi = Math.floor(Math.abs(Number(n)));
  if (Number.isNaN(sayi)) sayi = 0;
  if (sayi === 0) return 'sıfır';
  // The largest group word is "katrilyon"; larger numbers are written in digits.
  if (sayi >= 1e18) return fmt(sayi, 0);
  const yuzler = (u) => {
    const y = Math.floor(u / 100);
    const yuz = y === 0 ? '' : y === 1 ? 'yüz' : BIR[y] + ' yüz';
    return [yuz, ON[Math.floor(u / 10) % 10], BIR[u % 10]].filter(Boolean).join(' ');
  };
  // Whole doubles above 2^53 are cut into groups exactly through their digits.
  const rakam = BigInt(sayi).toString();
  const gruplar = [];
  for (let son = rakam.length, g = 0; son > 0; son -= 3, g++) {
    const u = Number(rakam.slice(Math.max(0, son - 3), son));
    if (u === 0) continue;
    // One thousand is "bin", never "bir bin".
    if (g === 1 && u === 1) gruplar.unshift('bin');
    else gruplar.unshift(g === 0 ? yuzler(u) : yuzler(u) + ' ' + GRUP[g]);
  }
  return gruplar.join(' ');
}

// Money in words as written in brackets after the amount in letters and minutes.
function tlYazi(x) {
  const tutar = round2(Math.abs(num(x)));
  const lira = Math.floor(tutar);
  const kurus = Math.round((tutar - lira) * 100);
  const yazi = sayiYazi(lira) + ' Türk lirası';
  return kurus === 0 ? yazi : yazi + ' ' + sayiYazi(kurus) + ' kuruş';
}

Object.assign(Core, { TR, BIR, ON, GRUP, parseNum, num, round2, fmt, tl, parsePay, payOran, sayiYazi, tlYazi });
