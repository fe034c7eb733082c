'use strict';
// The settings screen: every field bound to the settings, the holiday list
// taking effect at once, and the two resets with their confirmations.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');
const Saf = require('../../build/page/arayuz.js');
const { ortamKur, veriYaz, sayfaAc } = require('./ui-yardim');
const { gunSabitle, git, diyaloglar, belge, kayitBekle, satirlar } = require('./ekran-yardim');

const ortam = ortamKur();

const alanlar = (sayfa) =>
  sayfa.$$eval('#main .card', (kartlar) =>
    kartlar.map((k) => [
      k.querySelector('h3').textContent,
      [...k.querySelectorAll('label.f')].map((l) => [l.querySelector('.fl').textContent, l.querySelector('.h')?.textContent ?? '', l.querySelector('[data-b]').getAttribute('data-b')]),
    ]),
  );

test('kartlar, alanlar ve bağlar; her alan ayarlara yazılır ve kaydedilir', async () => {
  veriYaz(ortam.program, null);
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/ayarlar');
  assert.equal(await sayfa.textContent('#main h1'), 'Ayarlar');
  // The first-setup note only when the dashboard's link asks for it.
  assert.equal(await sayfa.$('#main .alert.bilgi'), null);
  const kartlar = await alanlar(sayfa);
  assert.deepEqual(
    kartlar.map((k) => k[0]),
    ['Kurum ve imza', 'Satış memurluğu banka hesabı', 'Harç, ücret ve oranlar (2026)', 'Resmî tatiller'],
  );
  assert.deepEqual(kartlar[0][1], [
    ['Mahkeme adı', 'Yazı başlığında büyük harfe çevrilir', 'mahkemeAdi'],
    ['Birim adı', '', 'birimAdi'],
    ['Satış memurunun adı soyadı', '', 'memurAdi'],
    ['Unvan', '', 'memurUnvan'],
    ['Adres', '', 'adres'],
    ['Telefon', '', 'telefon'],
    ['E-posta / KEP', '', 'eposta'],
    ['Vergi dairesi (KDV, ceza yazıları)', '', 'vergiDairesi'],
    ['Basın İlan Kurumu şube/müdürlük', '', 'bikSube'],
  ]);
  assert.deepEqual(kartlar[1][1], [
    ['Banka', '', 'banka'],
    ['Hesap adı', '', 'hesapAdi'],
    ['IBAN', '', 'iban'],
  ]);
  assert.deepEqual(kartlar[2][1], [
    ['Satış gideri — taşınmaz (TL)', 'Satış Giderleri Tarifesi 2026', 'harc.satisGideriTasinmaz'],
    ['Diğer taşınmaz indirimi (%)', 'en fazla 50', 'harc.indirimYuzde'],
    ['PTT tebligat (TL)', '01.10.2026: 300 (100 gr’a kadar)', 'harc.tebligat'],
    ['Hızlı tebligat (TL)', '01.10.2026: 600', 'harc.hizliTebligat'],
    ['e-Tebligat / UETS (TL)', '15.06.2026: 20', 'harc.eTebligat'],
    ['Bilirkişi asgari (TL)', '2026: 2.200', 'harc.bilirkisiAsgari'],
    ['Keşif harcı (TL)', '2026: 5.188', 'harc.kesifHarci'],
    ['Maktu karar harcı (TL)', '2026: 732', 'harc.maktuKarar'],
    ['Damga vergisi (binde)', 'ihale kararı: 5,69', 'harc.damgaBinde'],
    ['Tapu harcı (binde, her taraf)', '20', 'harc.tapuHarciBinde'],
    ['OG satış karar-ilam harcı (binde)', '11,38', 'harc.ogIlamBinde'],
    ['Teminat (%)', '10', 'harc.teminatYuzde'],
    ['İdari para cezası (%)', '7589: 5', 'harc.idariCezaYuzde'],
    ['İlan limiti 1 (TL)', '01.02.2026: 1.180.000', 'harc.ilanLimit1'],
    ['İlan limiti 2 (TL)', '01.02.2026: 4.740.000', 'harc.ilanLimit2'],
    ['Avans muhtırası süresi (gün)', '15', 'harc.avansSure'],
  ]);
  assert.deepEqual(kartlar[3][1], [['Tatil listesi', '', 'tatiller']]);
  assert.equal(await sayfa.getAttribute('[data-b="tatiller"]', 'rows'), '12');
  assert.equal(await sayfa.textContent('#main .card:nth-of-type(3) p strong'), '23.10.2026');
  assert.equal(await sayfa.textContent('#main .card:last-child p .kbd'), 'YYYY-AA-GG Açıklama');

  // Stored values are shown; every typed text goes into the settings.
  assert.equal(await sayfa.inputValue('[data-b="birimAdi"]'), 'Satış Memurluğu');
  assert.equal(await sayfa.inputValue('[data-b="harc.damgaBinde"]'), '5.69');
  assert.equal(await sayfa.inputValue('[data-b="tatiller"]'), Core.VARSAYILAN_TATILLER);
  const yollar = await sayfa.$$eval('#main [data-b]', (l) => l.map((el) => el.getAttribute('data-b')).filter((y) => y !== 'tatiller'));
  for (const yol of yollar) await sayfa.fill(`[data-b="${yol}"]`, 'değer ' + yol);
  const ayarlar = (await belge(sayfa)).ayarlar;
  for (const yol of yollar) assert.equal(Saf.getP(ayarlar, yol), 'değer ' + yol, yol);
  const kayitli = await kayitBekle(ortam.program, (b) => b.ayarlar?.iban === 'değer iban');
  for (const yol of yollar) assert.equal(Saf.getP(kayitli.ayarlar, yol), 'değer ' + yol, yol);
  assert.equal(kayitli.ayarlar.kurulum, true);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('tatil listesi değişince başka ekranın iş günü sonucu yeniden yüklemeden değişir; varsayılana dönüş onaylı', async () => {
  // Served on Thursday 12.11: the objection period ends on Thursday 19.11.
  veriYaz(ortam.program, {
    ayarlar: { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' },
    dosyalar: [{ id: 'd1', satisNo: '2026/15', paydaslar: [{ id: 'p1', ad: 'Ayşe Kaya', pay: 'tam' }], teblig: { 'p:p1': { kiymet: '2026-11-12' } } }],
  });
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, (s) => gunSabitle(s, '2026-11-12'));
  const d = diyaloglar(sayfa);
  const itiraz = async () =>
    (await satirlar(sayfa, '#main table.yaklasan')).find((r) => r[3].startsWith('Kıymet takdirine itiraz'))?.[0];
  assert.equal(await itiraz(), '19.11.2026 Perşembe');
  await sayfa.evaluate(() => {
    window.__yuklenmedi = true;
  });

  await git(sayfa, '#/ayarlar');
  await sayfa.fill('[data-b="tatiller"]', Core.VARSAYILAN_TATILLER + '\n2026-11-19 İdari izin');
  await git(sayfa, '#/');
  assert.equal(await itiraz(), '20.11.2026 Cuma');
  // A half day is a working day.
  await git(sayfa, '#/ayarlar');
  await sayfa.fill('[data-b="tatiller"]', Core.VARSAYILAN_TATILLER + '\n2026-11-19 İdari izin (yarım gün)');
  await git(sayfa, '#/');
  assert.equal(await itiraz(), '19.11.2026 Perşembe');
  await git(sayfa, '#/ayarlar');
  await sayfa.fill('[data-b="tatiller"]', '2026-11-19 İdari izin\n2026-11-20 İdari izin');
  await kayitBekle(ortam.program, (b) => b.ayarlar.tatiller === '2026-11-19 İdari izin\n2026-11-20 İdari izin');

  d.cevap = false;
  await sayfa.click('[data-act="tatilVarsayilan"]');
  assert.deepEqual(d.mesajlar, ['Tatil listesi varsayılana döndürülsün mü?']);
  assert.equal(await sayfa.inputValue('[data-b="tatiller"]'), '2026-11-19 İdari izin\n2026-11-20 İdari izin');
  await git(sayfa, '#/');
  assert.equal(await itiraz(), '23.11.2026 Pazartesi');

  await git(sayfa, '#/ayarlar');
  d.cevap = true;
  await sayfa.click('[data-act="tatilVarsayilan"]');
  assert.equal(await sayfa.inputValue('[data-b="tatiller"]'), Core.VARSAYILAN_TATILLER);
  await kayitBekle(ortam.program, (b) => b.ayarlar.tatiller === Core.VARSAYILAN_TATILLER);
  await git(sayfa, '#/');
  assert.equal(await itiraz(), '19.11.2026 Perşembe');
  assert.equal(await sayfa.evaluate(() => window.__yuklenmedi), true);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('“2026 varsayılanlarına dön” dokunulmamış olanlar dahil her ücret anahtarını geri getirir', async () => {
  veriYaz(ortam.program, {
    ayarlar: { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi', harc: { kesifHarci: '6.000', satisGideriTasinmaz: '45000', eskiAnahtar: '1' } },
  });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/ayarlar');
  const d = diyaloglar(sayfa);
  await sayfa.fill('[data-b="harc.tebligat"]', '350');
  await sayfa.fill('[data-b="harc.ilanLimit1"]', '1.250.000');
  await sayfa.evaluate(() => window.scrollTo(0, 600));

  d.cevap = false;
  await sayfa.click('[data-act="harcVarsayilan"]');
  assert.deepEqual(d.mesajlar, ['Harç ve ücretler 2026 varsayılanlarına döndürülsün mü?']);
  assert.equal((await belge(sayfa)).ayarlar.harc.tebligat, '350');

  d.cevap = true;
  await sayfa.click('[data-act="harcVarsayilan"]');
  assert.deepEqual((await belge(sayfa)).ayarlar.harc, { ...Saf.HARC_V });
  assert.equal(await sayfa.inputValue('[data-b="harc.tebligat"]'), '300');
  assert.equal(await sayfa.inputValue('[data-b="harc.kesifHarci"]'), '5188');
  // The screen is drawn again where the clerk was.
  assert.ok((await sayfa.evaluate(() => window.scrollY)) > 0);
  const kayitli = await kayitBekle(ortam.program, (b) => b.ayarlar.harc.kesifHarci === 5188);
  assert.deepEqual(kayitli.ayarlar.harc, { ...Saf.HARC_V });
  // The new fees are bound: typing changes the fresh record.
  await sayfa.fill('[data-b="harc.eTebligat"]', '25');
  assert.equal((await belge(sayfa)).ayarlar.harc.eTebligat, '25');
  await sayfa.close();
});
