'use strict';
// Backup files: their names and text, and which chosen files a restore
// accepts before anything of the current data changes.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Saf = require('../../build/page/arayuz.js');

test('yedek ve otomatik yedek adları', () => {
  assert.equal(Saf.yedekAdi('2026-12-16'), 'Kalvora-yedek-2026-12-16.json');
  assert.equal(Saf.otomatikYedekAdi('2026-12-16'), 'Kalvora-otomatik-yedek-2026-12-16.json');
});

test('yedek metni bir boşluk girintili ve yüklenince aynı belgeyi verir', () => {
  const belge = Saf.migrate({ ayarlar: { mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi', tarifeYil: '2027' }, dosyalar: [Saf.ornekDosya()] });
  const metin = Saf.yedekMetni(belge);
  assert.match(metin, /^\{\n "ayarlar": \{\n {2}"kurulum": false,\n {2}"mahkemeAdi"/);
  const geri = Saf.migrate(Saf.yedekOku(metin));
  assert.deepEqual(geri, belge);
});

test('geçerli yedek: dosya listesi olan bir nesne', () => {
  const tablo = [
    ['{"dosyalar":[]}', 0],
    ['{"dosyalar":[{"id":"a"},{"id":"b"},{"id":"c"}],"ayarlar":{}}', 3],
    // Saved again by a Windows editor, with a byte-order mark.
    ['\uFEFF{"dosyalar":[{}]}', 1],
    [' \n{"dosyalar":[{}]}\n', 1],
  ];
  for (const [metin, sayi] of tablo) assert.equal(Saf.yedekOku(metin).dosyalar.length, sayi, metin);
});

test('yedek olmayan dosyalar reddedilir; iletisi “Yüklenemedi: ” ardından gösterilir', () => {
  const gecersiz = ['{}', '[]', 'null', '42', '"metin"', '{"dosyalar":{}}', '{"dosyalar":"[]"}', '{"dosyalar":null}', '[{"dosyalar":[]}]'];
  for (const metin of gecersiz) {
    assert.throws(() => Saf.yedekOku(metin), { message: 'Geçersiz yedek dosyası' }, metin);
  }
  // Not JSON at all: the reader's own message.
  for (const metin of ['', 'Kalvora yedeği', '{"dosyalar":[', 'PK\u0003\u0004']) {
    assert.throws(() => Saf.yedekOku(metin), SyntaxError, JSON.stringify(metin));
  }
});
