'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { programBaslat, tarayiciBaslat } = require('./program');

let program;
let krom;

before(async () => {
  program = await programBaslat();
  krom = await tarayiciBaslat();
});

after(async () => {
  await krom?.kapat();
  await program?.durdur();
});

test('sunucunun verdiği sayfa oturum tokenını taşır, yer tutucuyu taşımaz', async () => {
  const sayfa = await krom.tarayici.newPage();
  const yanit = await sayfa.goto(program.url);
  assert.equal(yanit.status(), 200);
  assert.equal(yanit.headers()['x-frame-options'], 'DENY');
  const token = await sayfa.evaluate(() => window.__TOKEN__);
  assert.match(token, /^[0-9a-f]{32}$/);
  const html = await yanit.text();
  assert.ok(!html.includes('"__TOKEN__"'), 'yer tutucu kalmamalı');
  assert.ok(html.includes('<div id="kayitDurum" role="status">Yükleniyor…</div>'));
  assert.equal(await sayfa.evaluate(() => document.documentElement.lang), 'tr');
  // The token let the page load the document from the program.
  await sayfa.waitForFunction(() => document.getElementById('kayitDurum').textContent === 'Veriler program klasöründe');
  assert.equal(await sayfa.evaluate(() => window.__app.veri().surum), 1);
  assert.equal(await sayfa.evaluate(() => typeof window.__app.render), 'function');
});

test('sayfa yalnız kendi adıyla ve tokenla konuşur', async () => {
  const sayfa = await krom.tarayici.newPage();
  await sayfa.goto(program.url);
  const sonuc = await sayfa.evaluate(async () => {
    const tokenli = await fetch('/api/info', { headers: { 'X-Token': window.__TOKEN__ } });
    const tokensiz = await fetch('/api/info');
    return { tokenli: await tokenli.json(), tokensiz: [tokensiz.status, await tokensiz.text()] };
  });
  assert.equal(sonuc.tokenli.surum, '1.0.1 (23.10.2026)');
  assert.equal(sonuc.tokenli.veriKlasoru, program.veri);
  assert.deepEqual(sonuc.tokensiz, [401, 'yetkisiz\n']);
});
