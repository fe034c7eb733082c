'use strict';
// The Core that the page carries in Chromium is the one the Node tests
// exercise, and the browser's Turkish formatting agrees with Node's.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { programBaslat, tarayiciBaslat } = require('./program');
const Core = require('../../build/page/core.js');

let program;
let krom;
let sayfa;

before(async () => {
  program = await programBaslat();
  krom = await tarayiciBaslat();
  sayfa = await krom.tarayici.newPage();
  await sayfa.goto(program.url);
});

after(async () => {
  await krom?.kapat();
  await program?.durdur();
});

test('sayfadaki Core, Node’da yüklenen Core ile aynı üyeleri taşır', async () => {
  const uyeler = await sayfa.evaluate(() => Object.keys(Core));
  assert.deepEqual(uyeler, Object.keys(Core));
  assert.equal(await sayfa.evaluate(() => Core.fmt(1234.5)), '1.234,50');
});

test('tarayıcı ve Node aynı Türkçe biçimi ve küçük harfe çevirmeyi verir', async () => {
  // Everything that rests on the browser's "tr-TR" formatting and Turkish
  // lower-casing: number printing and reading half days in the holiday list.
  const girdiler = {
    fmt: [[1234.5], [4740000.456], [0], [-1234.5], [2000, 0], [0.99, 6], [1.005], [-2.5, 0], [-0.001], [1e15 + 0.25]],
    tl: [[1180000.5], [0]],
    tlYazi: [['1.234,50']],
    tatilHaritasi: [['2026-01-02 YARIM GÜN\n2026-01-03 YARİM GÜN\n2026-01-04 Tam gün']],
  };
  const tarayicida = await sayfa.evaluate(
    (g) => Object.entries(g).map(([ad, liste]) => liste.map((a) => Core[ad](...a))),
    girdiler,
  );
  assert.deepEqual(tarayicida, Object.entries(girdiler).map(([ad, liste]) => liste.map((a) => Core[ad](...a))));
});
