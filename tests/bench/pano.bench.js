#!/usr/bin/env node
// The dashboard's drawing time with 10, 100 and 1,000 open files, each a
// sample file, next to JSON.stringify of the same document in the same page:
// the cost every save pays anyway. The dashboard analyses every open file at
// every drawing, without caching. Goal: 1,000 files draw in at most five times
// the stringify time.
//
//   node tests/bench/pano.bench.js        (from `make bench`, under the port lock)
'use strict';
/* global window, document */
const fs = require('fs');
const path = require('path');
const { programBaslat, tarayiciBaslat } = require('../e2e/program');
const Core = require('../../build/page/core.js');
const Saf = require('../../build/page/arayuz.js');

const BOYUTLAR = [10, 100, 1000];
const HEDEF = 5;

// Seen on 12.11.2026, each sample file has six dates in the upcoming window.
// Its dates are moved by as many days as today is past that day, so that every
// run, whatever its date, draws the same amount. (The page's clock is left
// alone: a faked clock also fakes the timer the measurement reads.)
const ORNEK_GUNU = '2026-11-12';

function belge(n) {
  const kayma = Core.diffDays(ORNEK_GUNU, Core.today());
  const dosyalar = Array.from({ length: n }, () =>
    JSON.parse(JSON.stringify(Saf.ornekDosya()).replace(/\d{4}-\d{2}-\d{2}/g, (t) => Core.addDays(t, kayma))),
  );
  return Saf.migrate({ ayarlar: { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' }, dosyalar });
}

// Median milliseconds of one drawing (the screen built, analysis included,
// and put into the page), of the layout it then causes before the clerk sees
// it, and of JSON.stringify of the document. Each drawing starts from a
// settled page, as after a click.
function olc(tekrar) {
  const app = window.__app;
  const sure = (fn) => {
    const bas = performance.now();
    fn();
    return performance.now() - bas;
  };
  const yerles = () => void document.body.offsetHeight;
  const medyan = (l) => l.sort((a, b) => a - b)[Math.floor(l.length / 2)];
  const cizim = [];
  const yerlesim = [];
  const json = [];
  yerles();
  app.render();
  yerles();
  for (let i = 0; i < tekrar; i++) {
    cizim.push(sure(() => app.render()));
    yerlesim.push(sure(yerles));
  }
  JSON.stringify(app.veri());
  for (let i = 0; i < tekrar; i++) json.push(sure(() => JSON.stringify(app.veri())));
  return {
    cizim: medyan(cizim),
    yerlesim: medyan(yerlesim),
    json: medyan(json),
    satir: document.querySelectorAll('#main tbody tr').length,
    hata: document.querySelector('#main .alert.hata')?.textContent ?? null,
  };
}

const sayi = (x, basamak = 1) => x.toFixed(basamak).padStart(9);

async function main() {
  const program = await programBaslat();
  const krom = await tarayiciBaslat();
  try {
    console.log('Pano çizimi: açık dosyalar örnek dosyadan (tarihleri bugüne kaydırılmış); ortanca süreler (ms)');
    console.log('  dosya    çizim  yerleşim    toplam  stringify  çizim/str  toplam/str   satır   belge');
    let son = null;
    for (const n of BOYUTLAR) {
      const b = belge(n);
      const metin = JSON.stringify(b);
      fs.writeFileSync(path.join(program.veri, 'veri.json'), metin);
      const sayfa = await krom.tarayici.newPage();
      await sayfa.goto(program.url + '#/');
      await sayfa.waitForFunction(() => document.getElementById('kayitDurum').textContent !== 'Yükleniyor…');
      son = await sayfa.evaluate(olc, n >= 1000 ? 9 : 21);
      await sayfa.close();
      if (son.hata) throw new Error(son.hata);
      const toplam = son.cizim + son.yerlesim;
      console.log(
        `${String(n).padStart(7)}${sayi(son.cizim)} ${sayi(son.yerlesim)} ${sayi(toplam)}  ${sayi(son.json, 2)}` +
          `  ${sayi(son.cizim / son.json)}   ${sayi(toplam / son.json)} ${String(son.satir).padStart(7)}` +
          ` ${(metin.length / 1048576).toFixed(1).padStart(5)} MB`,
      );
    }
    const oran = son.cizim / son.json;
    console.log(
      `Hedef: 1.000 dosyada çizim ≤ ${HEDEF} × stringify — ${oran <= HEDEF ? 'tutuyor' : 'TUTMUYOR'} (${oran.toFixed(1)} ×)`,
    );
  } finally {
    await krom.kapat();
    await program.durdur();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
