#!/usr/bin/env node
// Joins the page's sources into the one HTML text the executable carries.
//
//   node scripts/sayfa-derle.js <page folder> <output folder> [<C++ file>]
//
// Each module folder's .js files are joined in name order inside one function,
// so they share one scope; a file publishes its members with
// `Object.assign(<Module>, { ... })`. The joined module texts are written to the
// output folder as well (core.js, icerik.js, ...): Node tests load those very
// texts, which are also the scripts of index.html.
'use strict';
const fs = require('fs');
const path = require('path');

const MODULLER = [
  { dizin: 'core', ad: 'Core', dosya: 'core.js', bagimli: [] },
  { dizin: 'content', ad: 'Icerik', dosya: 'icerik.js', bagimli: ['Core'] },
  { dizin: 'templates', ad: 'Sablonlar', dosya: 'sablonlar.js', bagimli: ['Core', 'Icerik'] },
];
// The interface module sees the others as C, I and S.
const ARAYUZ = { dizin: 'ui', dosya: 'arayuz.js', bagimli: ['Core', 'Icerik', 'Sablonlar'], takma: ['C', 'I', 'S'] };
const TOKEN_SATIRI = 'window.__TOKEN__ = "__TOKEN__";';

function kaynaklar(kok, dizin) {
  const tam = path.join(kok, dizin);
  if (!fs.existsSync(tam)) return [];
  return fs.readdirSync(tam)
    .filter((f) => f.endsWith('.js'))
    .sort()
    .map((f) => `// ---- ${dizin}/${f} ----\n${fs.readFileSync(path.join(tam, f), 'utf8').replace(/\s+$/, '')}\n`);
}

// Under Node a module that needs another loads it from the same folder; in the
// page the earlier scripts have already made it a global.
function bagimlilikIfadesi(ad) {
  const dosya = MODULLER.find((m) => m.ad === ad).dosya;
  return `typeof ${ad} !== 'undefined' ? ${ad} : require('./${dosya}')`;
}

function modulMetni(kok, m) {
  const govde = kaynaklar(kok, m.dizin).join('\n');
  return (
    `var ${m.ad} = (function (${m.bagimli.join(', ')}) {\n'use strict';\nconst ${m.ad} = {};\n\n` +
    `${govde}\nreturn Object.freeze(${m.ad});\n})(${m.bagimli.map(bagimlilikIfadesi).join(', ')});\n` +
    `if (typeof module === 'object' && module.exports) module.exports = ${m.ad};\n`
  );
}

// The interface module. Its pure part (page/ui/saf: the data document, file
// analysis and the like) comes first and publishes into `Saf`; under Node the
// script stops right after it and exports `Saf`, so tests run the very text
// the page runs, without a page.
function arayuzMetni(kok, m) {
  const saf = kaynaklar(kok, `${m.dizin}/saf`).join('\n');
  const govde = kaynaklar(kok, m.dizin).join('\n');
  return (
    `(function (${m.takma.join(', ')}) {\n'use strict';\nconst Saf = {};\n\n${saf}\n` +
    `if (typeof window === 'undefined') {\n  module.exports = Object.freeze(Saf);\n  return;\n}\n\n` +
    `${govde}\n})(${m.bagimli.map(bagimlilikIfadesi).join(', ')});\n`
  );
}

function betikGuvenliMi(ad, metin) {
  // A "</script" inside a script would end the element early in the page.
  if (/<\/script/i.test(metin)) throw new Error(`${ad}: "</script" geçemez`);
}

// Octal escapes only: unlike \x they never swallow the characters after them.
function cppDizgesi(metin) {
  const bytes = Buffer.from(metin, 'utf8');
  const satirlar = [];
  let satir = '';
  for (const b of bytes) {
    if (b === 0x22) satir += '\\"';
    else if (b === 0x5c) satir += '\\\\';
    else if (b === 0x3f) satir += '\\?';
    else if (b >= 0x20 && b < 0x7f) satir += String.fromCharCode(b);
    else satir += '\\' + b.toString(8).padStart(3, '0');
    if (b === 0x0a || satir.length > 400) {
      satirlar.push(`"${satir}"`);
      satir = '';
    }
  }
  if (satir) satirlar.push(`"${satir}"`);
  return { govde: satirlar.join('\n') || '""', uzunluk: bytes.length };
}

function yaz(dosya, metin) {
  fs.mkdirSync(path.dirname(dosya), { recursive: true });
  fs.writeFileSync(dosya, metin);
}

function derle(kok) {
  const kabuk = fs.readFileSync(path.join(kok, 'shell', 'index.html'), 'utf8');
  const stil = fs.readdirSync(path.join(kok, 'shell'))
    .filter((f) => f.endsWith('.css'))
    .sort()
    .map((f) => fs.readFileSync(path.join(kok, 'shell', f), 'utf8').replace(/\s+$/, ''))
    .join('\n\n');
  if (/<\/style/i.test(stil)) throw new Error('stil: "</style" geçemez');

  const moduller = MODULLER.map((m) => ({ dosya: m.dosya, metin: modulMetni(kok, m) }));
  moduller.push({ dosya: ARAYUZ.dosya, metin: arayuzMetni(kok, ARAYUZ) });
  for (const m of moduller) betikGuvenliMi(m.dosya, m.metin);

  const betikler = [`<script>${TOKEN_SATIRI}</script>`]
    .concat(moduller.map((m) => `<script>\n${m.metin}</script>`))
    .join('\n');
  const parcalar = kabuk.split('<!--STIL-->');
  if (parcalar.length !== 2) throw new Error('shell/index.html: <!--STIL--> tam bir kez geçmeli');
  let html = parcalar.join(`<style>\n${stil}\n</style>`);
  const ikinci = html.split('<!--BETIKLER-->');
  if (ikinci.length !== 2) throw new Error('shell/index.html: <!--BETIKLER--> tam bir kez geçmeli');
  html = ikinci.join(betikler);
  if (html.split(TOKEN_SATIRI).length !== 2) throw new Error('token satırı sayfada tam bir kez geçmeli');
  return { html, moduller };
}

function main() {
  const [kok, cikti, cpp] = process.argv.slice(2);
  if (!kok || !cikti) {
    console.error('kullanım: sayfa-derle.js <page> <çıktı klasörü> [<c++ dosyası>]');
    process.exit(2);
  }
  const { html, moduller } = derle(kok);
  yaz(path.join(cikti, 'index.html'), html);
  for (const m of moduller) yaz(path.join(cikti, m.dosya), m.metin);
  if (cpp) {
    const { govde, uzunluk } = cppDizgesi(html);
    yaz(
      cpp,
      '// Üretilmiş dosya: page/ altındaki kaynaklardan birleştirilen sayfa.\n' +
        '#include "sayfa.h"\n\nnamespace kalvora {\n\n' +
        `const char kSayfaMetni[] =\n${govde};\nconst std::size_t kSayfaBoyu = ${uzunluk};\n\n}  // namespace kalvora\n`,
    );
  }
}

main();
