// Helpers of the interface tests: the stored document, opening the page and
// watching what it sends.
'use strict';
const fs = require('fs');
const path = require('path');
const { before, after } = require('node:test');
const { programBaslat, tarayiciBaslat, kosulBekle } = require('./program');

function veriYolu(program) {
  return path.join(program.veri, 'veri.json');
}

// The document the program will hand out at the next load; null removes it.
function veriYaz(program, belge) {
  if (belge === null) fs.rmSync(veriYolu(program), { force: true });
  else fs.writeFileSync(veriYolu(program), JSON.stringify(belge));
}

function veriOku(program) {
  return fs.existsSync(veriYolu(program)) ? JSON.parse(fs.readFileSync(veriYolu(program), 'utf8')) : null;
}

// Every request the page makes, with the moment it left and, once known, the
// moment its answer was complete.
function istekleriKaydet(sayfa) {
  const liste = [];
  sayfa.on('request', (r) => {
    liste.push({ istek: r, yontem: r.method(), url: r.url(), yol: new URL(r.url()).pathname, govde: r.postData(), t: Date.now() });
  });
  sayfa.on('requestfinished', (r) => {
    const k = liste.find((x) => x.istek === r);
    if (k) k.bitis = Date.now();
  });
  return liste;
}

function kayitlar(istekler) {
  return istekler.filter((k) => k.yontem === 'POST' && k.yol === '/api/data');
}

const durum = (sayfa) => sayfa.textContent('#kayitDurum');

// Opens the page and waits until the start sequence has loaded the document.
async function sayfaAc(tarayici, url, hazirla) {
  const sayfa = await tarayici.newPage();
  const istekler = istekleriKaydet(sayfa);
  const hatalar = [];
  sayfa.on('pageerror', (e) => hatalar.push(e));
  if (hazirla) await hazirla(sayfa);
  await sayfa.goto(url);
  await kosulBekle(async () => (await durum(sayfa)) !== 'Yükleniyor…');
  return { sayfa, istekler, hatalar };
}

// One program and one browser for the tests of a file: `ortam.program` and
// `ortam.krom` once the file's tests run.
function ortamKur() {
  const ortam = {};
  before(async () => {
    ortam.program = await programBaslat();
    ortam.krom = await tarayiciBaslat();
  });
  after(async () => {
    await ortam.krom?.kapat();
    await ortam.program?.durdur();
  });
  return ortam;
}

module.exports = { ortamKur, veriYaz, veriOku, istekleriKaydet, kayitlar, durum, sayfaAc };
