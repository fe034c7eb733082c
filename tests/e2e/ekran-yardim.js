// Helpers of the screen tests: the clerk's today, moving between screens,
// answering dialogs, toasts and waiting for what the program stored.
'use strict';
const { kosulBekle } = require('./program');
const { veriOku } = require('./ui-yardim');

// The page's today from now on: local noon of a date text. Timers keep running.
async function gunSabitle(sayfa, tarih) {
  await sayfa.clock.setFixedTime(new Date(tarih + 'T12:00:00'));
}

async function git(sayfa, hash) {
  await sayfa.evaluate((h) => {
    location.hash = h;
  }, hash);
  await sayfa.waitForFunction((h) => location.hash === h, hash);
}

// Records every dialog's message and answers it: `cevap` true accepts.
function diyaloglar(sayfa) {
  const d = { mesajlar: [], cevap: true };
  sayfa.on('dialog', (soru) => {
    d.mesajlar.push(soru.message());
    return d.cevap ? soru.accept() : soru.dismiss();
  });
  return d;
}

const toastlar = (sayfa) => sayfa.$$eval('#toasts .toast', (l) => l.map((t) => [t.className, t.textContent]));

const belge = (sayfa) => sayfa.evaluate(() => window.__app.veri());

// The stored document once it satisfies `kosul`.
function kayitBekle(program, kosul) {
  return kosulBekle(() => {
    const b = veriOku(program);
    return b && kosul(b) ? b : null;
  });
}

// Table rows under a selector as lists of cell texts.
const satirlar = (sayfa, secici) =>
  sayfa.$$eval(`${secici} tbody tr`, (l) => l.map((tr) => [...tr.cells].map((td) => td.textContent.trim())));

module.exports = { gunSabitle, git, diyaloglar, toastlar, belge, kayitBekle, satirlar };
