'use strict';
// Two tabs on one running program (starting it again opens a second tab): the
// newest tab works on the document, the older one saves what is pending and
// stops, so nothing done in either is lost.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const { kosulBekle, bekle } = require('./program');
const { ortamKur, veriYaz, veriOku, kayitlar, durum, sayfaAc } = require('./ui-yardim');

const ortam = ortamKur();

const BASLIK = 'Kalvora başka bir sekmede açıldı.';
const ALAN = '[data-b="satisNo"]';
const kaydedildi = async (sayfa) => /^Kaydedildi ✓ \d\d:\d\d$/.test(await durum(sayfa));
const kapaliMetin = (sayfa) => sayfa.$$eval('.closed-screen h1, .closed-screen p', (l) => l.map((e) => e.textContent));

// Types into the older tab and opens the newer one before the older tab's own
// save is due. The field of the older tab is kept, so that a later edit can
// reach its handler although the screen is gone.
async function ikiSekme(eskiHazirla) {
  const eski = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  if (eskiHazirla) await eskiHazirla(eski);
  await eski.sayfa.evaluate((s) => {
    window.__alan = document.querySelector(s);
  }, ALAN);
  await eski.sayfa.fill(ALAN, '2026/15');
  assert.equal(await durum(eski.sayfa), 'Kaydediliyor…');
  const yeni = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  return { eski, yeni };
}

test('yeni sekme açılınca eski sekme bekleyen düzenlemeyi kaydeder ve durur; yeni sekme onu görür', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1' }] });
  const { eski, yeni } = await ikiSekme();
  assert.equal(await yeni.sayfa.inputValue(ALAN), '2026/15');
  assert.equal(kayitlar(eski.istekler).length, 1);
  await eski.sayfa.waitForSelector('.closed-screen p');
  assert.deepEqual(await kapaliMetin(eski.sayfa), [BASLIK, 'Bu sekmeyi kapatabilirsiniz; çalışmanız kaydedildi.']);
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, '2026/15');

  // The older tab takes no more edits: neither a keystroke nor its old field
  // nor a screen change brings anything to the program.
  await eski.sayfa.keyboard.type('X');
  await eski.sayfa.evaluate(() => {
    window.__alan.value = 'ESKİ';
    window.__alan.dispatchEvent(new Event('input'));
    location.hash = '#/dosyalar';
  });
  await bekle(900);
  assert.equal(kayitlar(eski.istekler).length, 1);
  assert.deepEqual(await kapaliMetin(eski.sayfa), [BASLIK, 'Bu sekmeyi kapatabilirsiniz; çalışmanız kaydedildi.']);
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, '2026/15');

  // The newer tab saves as usual.
  await yeni.sayfa.fill(ALAN, '2026/16');
  await kosulBekle(() => kaydedildi(yeni.sayfa));
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, '2026/16');
  assert.equal(await yeni.sayfa.$('.closed-screen'), null);
  assert.deepEqual([...eski.hatalar, ...yeni.hatalar], []);
  await eski.sayfa.close();
  await yeni.sayfa.close();
});

test('eski sekmenin son kaydı başarısız: uyarı ve yedek indirme, çıkış sorusu yok', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1', satisNo: 'eski' }] });
  const reddet = (route) =>
    route.request().method() === 'POST' ? route.fulfill({ status: 500, body: 'kaydedilemedi: disk dolu\n' }) : route.continue();
  const { eski, yeni } = await ikiSekme((s) => s.sayfa.route('**/api/data', reddet));
  await eski.sayfa.waitForSelector('.closed-screen p');
  assert.deepEqual(await kapaliMetin(eski.sayfa), [BASLIK, 'Son değişiklikler kaydedilemedi.', 'Yedek indir']);
  assert.equal(kayitlar(eski.istekler).length, 1);
  // The program still has the document as it was; the newer tab shows that.
  assert.equal(await yeni.sayfa.inputValue(ALAN), 'eski');
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, 'eski');
  // The edit is not lost: the backup carries it.
  const [indirme] = await Promise.all([eski.sayfa.waitForEvent('download'), eski.sayfa.click('.closed-screen button')]);
  assert.match(indirme.suggestedFilename(), /^Kalvora-yedek-\d{4}-\d\d-\d\d\.json$/);
  assert.equal(JSON.parse(fs.readFileSync(await indirme.path(), 'utf8')).dosyalar[0].satisNo, '2026/15');
  // Leaving the older tab asks nothing.
  const sorular = [];
  eski.sayfa.on('dialog', (d) => {
    sorular.push(d.type());
    d.dismiss();
  });
  await eski.sayfa.close({ runBeforeUnload: true });
  await kosulBekle(() => eski.sayfa.isClosed());
  assert.deepEqual(sorular, []);
  await yeni.sayfa.close();
});

test('cevap vermeyen eski sekme: yeni sekme bir süre bekler, sonra belgeyi yine de açar', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1', satisNo: 'eski' }] });
  // The older tab's last save never comes back.
  const { eski, yeni } = await ikiSekme((s) =>
    s.sayfa.route('**/api/data', (route) => (route.request().method() === 'POST' ? undefined : route.continue())),
  );
  assert.equal(await yeni.sayfa.inputValue(ALAN), 'eski');
  assert.equal(await durum(yeni.sayfa), 'Veriler program klasöründe');
  assert.deepEqual(await kapaliMetin(eski.sayfa), [BASLIK]);
  await yeni.sayfa.fill(ALAN, '2026/16');
  await kosulBekle(() => kaydedildi(yeni.sayfa));
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, '2026/16');
  await eski.sayfa.close();
  await yeni.sayfa.close();
});
