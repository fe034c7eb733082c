'use strict';
// The page build: module wrapping, the token statement, and what must never
// reach the page.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const KOK = path.resolve(__dirname, '..', '..');
const DERLE = path.join(KOK, 'scripts', 'sayfa-derle.js');

function sahteSayfa(dosyalar) {
  const kok = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvora-sayfa-'));
  const temel = {
    'shell/index.html': '<html><head><!--STIL--></head><body><main>Yükleniyor…</main><!--BETIKLER--></body></html>',
    'shell/a.css': 'body { color: red; }',
  };
  for (const [ad, metin] of Object.entries({ ...temel, ...dosyalar })) {
    fs.mkdirSync(path.dirname(path.join(kok, ad)), { recursive: true });
    fs.writeFileSync(path.join(kok, ad), metin);
  }
  return kok;
}

function derle(kok) {
  const cikti = path.join(kok, 'cikti');
  execFileSync('node', [DERLE, kok, cikti, path.join(cikti, 'sayfa.cpp')], { stdio: 'pipe' });
  return cikti;
}

test('modül dosyaları ad sırasıyla tek kapsamda birleşir ve Node’da yüklenir', () => {
  const kok = sahteSayfa({
    'core/20-b.js': 'function ikiKat(x) { return birArti(x) * 2; }\nObject.assign(Core, { ikiKat });',
    'core/10-a.js': 'function birArti(x) { return x + 1; }\nObject.assign(Core, { birArti });',
    'content/10-a.js': 'Object.assign(Icerik, { deger: Core.ikiKat(1) });',
  });
  const cikti = derle(kok);
  const Core = require(path.join(cikti, 'core.js'));
  assert.equal(Core.ikiKat(2), 6);
  assert.ok(Object.isFrozen(Core));
  // A module that needs Core loads it from beside itself under Node.
  assert.equal(require(path.join(cikti, 'icerik.js')).deger, 4);
});

test('token satırı program betiklerinden önce kendi betiğinde, tam bir kez', () => {
  const cikti = derle(sahteSayfa({ 'core/a.js': 'Object.assign(Core, {});' }));
  const html = fs.readFileSync(path.join(cikti, 'index.html'), 'utf8');
  const betikler = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1].trim());
  assert.equal(betikler[0], 'window.__TOKEN__ = "__TOKEN__";');
  assert.equal(betikler.length, 5);
  assert.match(betikler[1], /^var Core = /);
  assert.match(betikler[2], /^var Icerik = /);
  assert.match(betikler[3], /^var Sablonlar = /);
  assert.match(html, /<style>\nbody \{ color: red; \}\n<\/style>/);
  // The C++ text carries the same bytes.
  const cpp = fs.readFileSync(path.join(cikti, 'sayfa.cpp'), 'utf8');
  assert.match(cpp, new RegExp(`kSayfaBoyu = ${Buffer.byteLength(html)};`));
});

test('sayfayı bozacak kaynak derlenmez', () => {
  for (const [ad, metin] of [
    ['ui/a.js', 'const x = "</script>";'],
    ['core/a.js', 'const y = "</SCRIPT >";'],
    ['shell/b.css', 'a::after { content: "</style>"; }'],
    ['ui/b.js', 'const t = \'window.__TOKEN__ = "__TOKEN__";\';'],
  ]) {
    assert.throws(() => derle(sahteSayfa({ [ad]: metin })), undefined, ad);
  }
});

test('yerleşik sayfa: gömülü metin ile build/page/index.html aynı', () => {
  const html = fs.readFileSync(path.join(KOK, 'build', 'page', 'index.html'), 'utf8');
  assert.equal(html.split('window.__TOKEN__ = "__TOKEN__";').length, 2);
  assert.ok(html.indexOf('window.__TOKEN__') < html.indexOf('var Core = '));
  assert.ok(html.includes('<main id="main"><div class="empty">Yükleniyor…</div></main>'));
});

test('arayüzün saf kısmı Node’da tek başına yüklenir, sayfada ise arayüz devam eder', () => {
  const kok = sahteSayfa({
    'core/a.js': 'function iki() { return 2; }\nObject.assign(Core, { iki });',
    'ui/saf/10-a.js': 'function dortKat(x) { return C.iki() * 2 * x; }\nObject.assign(Saf, { dortKat });',
    'ui/10-ekran.js': 'document.title = String(Saf.dortKat(1));',
  });
  const cikti = derle(kok);
  const Saf = require(path.join(cikti, 'arayuz.js'));
  assert.equal(Saf.dortKat(3), 12);
  // In a page the same text goes on to the screens.
  const vm = require('vm');
  const baglam = { document: { title: '' } };
  baglam.window = baglam;
  vm.createContext(baglam);
  for (const d of ['core.js', 'icerik.js', 'sablonlar.js', 'arayuz.js']) {
    vm.runInContext(fs.readFileSync(path.join(cikti, d), 'utf8'), baglam);
  }
  assert.equal(baglam.document.title, '4');
});
