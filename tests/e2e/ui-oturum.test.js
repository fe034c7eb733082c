'use strict';
// The page's session with the program: loading, autosave, failed saves, the
// heartbeat, closing, and the page opened on its own in browser mode.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { KOK, kosulBekle, bekle } = require('./program');
const { ortamKur, veriYaz, veriOku, kayitlar, durum, sayfaAc } = require('./ui-yardim');

const SUNUCU = 'Veriler program klasöründe';
const TARAYICI = 'Tarayıcı modu (yedek alın)';
const BAGLANAMADI = 'Program sunucusuna bağlanılamadı; veriler tarayıcı belleğinde tutulacak.';
const SAYFA_DOSYASI = pathToFileURL(path.join(KOK, 'build', 'page', 'index.html')).href;

const ortam = ortamKur();

const kaydedildi = async (sayfa) => /^Kaydedildi ✓ \d\d:\d\d$/.test(await durum(sayfa));
const toastlar = (sayfa) => sayfa.$$eval('#toasts .toast', (l) => l.map((t) => [t.className, t.textContent]));

test('sunucu modu: belge yüklenir, tamamlanır, kayıt yapılmaz', async () => {
  veriYaz(ortam.program, null);
  const { sayfa, istekler, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url);
  assert.equal(await durum(sayfa), SUNUCU);
  const belge = await sayfa.evaluate(() => window.__app.veri());
  assert.equal(belge.surum, 1);
  assert.equal(belge.ayarlar.harc.ilanLimit2, 4740000);
  assert.deepEqual(belge.dosyalar, []);
  // Without a court name the address becomes the dashboard's.
  assert.equal(await sayfa.evaluate(() => location.hash), '#/');
  assert.equal(await sayfa.textContent('#main h1'), 'Pano');
  await bekle(600);
  assert.deepEqual(
    istekler.filter((k) => k.yol.startsWith('/api/')).map((k) => `${k.yontem} ${k.yol}`),
    ['GET /api/data'],
  );
  assert.equal(istekler.find((k) => k.yol === '/api/data').istek.headers()['x-token'], await sayfa.evaluate(() => window.__TOKEN__));
  assert.equal(veriOku(ortam.program), null);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('yazılan alan: son tuştan 450 ms sonra tek kayıt, veri.json metni taşır', async () => {
  veriYaz(ortam.program, { ayarlar: { mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' }, dosyalar: [{ id: 'd1' }] });
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  const alan = sayfa.locator('[data-b="satisNo"]');
  await alan.pressSequentially('2026/15', { delay: 40 });
  const sonTus = Date.now();
  // The document itself changes at every keystroke.
  assert.equal(await sayfa.evaluate(() => window.__app.veri().dosyalar[0].satisNo), '2026/15');
  assert.equal(await durum(sayfa), 'Kaydediliyor…');
  await kosulBekle(() => kaydedildi(sayfa));
  await bekle(600);
  const giden = kayitlar(istekler);
  assert.equal(giden.length, 1);
  assert.ok(giden[0].t - sonTus >= 400, `kayıt son tuştan ${giden[0].t - sonTus} ms sonra`);
  assert.equal(giden[0].istek.headers()['content-type'], 'application/json');
  const kayitli = veriOku(ortam.program);
  assert.equal(kayitli.dosyalar[0].satisNo, '2026/15');
  assert.equal(kayitli.dosyalar[0].durum, 'acik');
  assert.equal(kayitli.ayarlar.mahkemeAdi, 'Ankara 3. Sulh Hukuk Mahkemesi');
  assert.deepEqual(JSON.parse(giden[0].govde), kayitli);
  await sayfa.close();
});

test('yavaş kayıt sürerken yapılan düzenleme, ilk kayıt bitince ikinci kayıtla gider', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1' }] });
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  let ilkCevaplandi = false;
  let ikinciIlktenSonra = null;
  await sayfa.route('**/api/data', async (route) => {
    if (route.request().method() !== 'POST') return route.continue();
    if (kayitlar(istekler).length === 1) {
      const yanit = await route.fetch();
      await bekle(1500);
      ilkCevaplandi = true;
      return route.fulfill({ response: yanit });
    }
    ikinciIlktenSonra = ilkCevaplandi;
    return route.continue();
  });
  const alan = sayfa.locator('[data-b="satisNo"]');
  await alan.pressSequentially('A');
  await kosulBekle(() => kayitlar(istekler).length === 1);
  await bekle(100);
  await alan.pressSequentially('B');
  await kosulBekle(() => kayitlar(istekler).length === 2, 6000);
  await kosulBekle(() => kaydedildi(sayfa));
  await bekle(800);
  const giden = kayitlar(istekler);
  assert.equal(giden.length, 2);
  assert.equal(ikinciIlktenSonra, true, 'iki kayıt aynı anda gitmemeli');
  assert.equal(JSON.parse(giden[0].govde).dosyalar[0].satisNo, 'A');
  assert.equal(JSON.parse(giden[1].govde).dosyalar[0].satisNo, 'AB');
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, 'AB');
  await sayfa.close();
});

test('başarısız kayıt: KAYDEDİLEMEDİ! ve uyarı kalır, düzenleme kaybolmaz, sonraki kayıt hepsini yazar', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1' }] });
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  // The program refuses the page's token, as after a restart on the same port.
  const eskiToken = (route) => route.continue({ headers: { ...route.request().headers(), 'x-token': 'f'.repeat(32) } });
  await sayfa.route('**/api/data', eskiToken);
  const alan = sayfa.locator('[data-b="satisNo"]');
  await alan.pressSequentially('X');
  await kosulBekle(async () => (await durum(sayfa)) === 'KAYDEDİLEMEDİ!');
  assert.deepEqual(await toastlar(sayfa), [['toast bad', 'Kayıt hatası: yetkisiz\n']]);
  assert.equal(await sayfa.getAttribute('#kayitDurum', 'class'), 'bad');
  // Further edits while saves still fail: the status keeps the failure.
  await alan.pressSequentially('Y');
  assert.equal(await durum(sayfa), 'KAYDEDİLEMEDİ!');
  await kosulBekle(() => kayitlar(istekler).length === 2);
  await bekle(300);
  assert.equal(await durum(sayfa), 'KAYDEDİLEMEDİ!');
  assert.deepEqual(veriOku(ortam.program), { dosyalar: [{ id: 'd1' }] });
  // No retry of its own: nothing more goes out without an edit.
  await bekle(900);
  assert.equal(kayitlar(istekler).length, 2);
  await sayfa.unroute('**/api/data', eskiToken);
  await alan.pressSequentially('Z');
  await kosulBekle(() => kaydedildi(sayfa));
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, 'XYZ');
  assert.equal(await sayfa.getAttribute('#kayitDurum', 'class'), '');
  await sayfa.close();
});

test('kaydedilmemiş düzenlemeyle ayrılırken kayıt denenir ve tarayıcı sorar; kaydedilmişse sormaz', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1' }] });
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  await sayfa.route('**/api/data', (route) =>
    route.request().method() === 'POST' ? route.fulfill({ status: 500, body: 'kaydedilemedi: disk dolu\n' }) : route.continue(),
  );
  await sayfa.locator('[data-b="satisNo"]').pressSequentially('K');
  await kosulBekle(async () => (await durum(sayfa)) === 'KAYDEDİLEMEDİ!');
  assert.deepEqual(await toastlar(sayfa), [['toast bad', 'Kayıt hatası: kaydedilemedi: disk dolu\n']]);
  const diyaloglar = [];
  sayfa.on('dialog', (d) => {
    diyaloglar.push(d.type());
    d.dismiss();
  });
  await sayfa.close({ runBeforeUnload: true });
  await kosulBekle(() => diyaloglar.length === 1);
  assert.deepEqual(diyaloglar, ['beforeunload']);
  await kosulBekle(() => kayitlar(istekler).length === 2);
  await sayfa.close();

  const temiz = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  await temiz.sayfa.locator('[data-b="satisNo"]').pressSequentially('L');
  await kosulBekle(() => kaydedildi(temiz.sayfa));
  temiz.sayfa.on('dialog', (d) => {
    diyaloglar.push(d.type());
    d.accept();
  });
  await temiz.sayfa.close({ runBeforeUnload: true });
  await bekle(300);
  assert.equal(temiz.sayfa.isClosed(), true);
  assert.equal(diyaloglar.length, 1);
});

test('eski oturumun sayfası: yükleme reddedilir, uyarı çıkar, tarayıcı modunda çalışır', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1', satisNo: 'sunucudaki' }] });
  // The page as an earlier run of the program delivered it: another token.
  const html = (await (await fetch(ortam.program.url)).text()).replace(/window\.__TOKEN__ = "[0-9a-f]{32}";/, `window.__TOKEN__ = "${'a'.repeat(32)}";`);
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, (s) =>
    s.route(ortam.program.url, (route) => route.fulfill({ body: html, contentType: 'text/html; charset=utf-8' })),
  );
  assert.equal(await durum(sayfa), TARAYICI);
  assert.deepEqual(await toastlar(sayfa), [['toast bad', BAGLANAMADI]]);
  const yukleme = istekler.find((k) => k.yol === '/api/data');
  assert.equal((await yukleme.istek.response()).status(), 401);
  // The server's document is not shown, and edits stay in this browser.
  assert.deepEqual(await sayfa.evaluate(() => window.__app.veri().dosyalar), []);
  await sayfa.evaluate(() => {
    window.__app.veri().dosyalar.push({ id: 'y1', satisNo: '', ilam: {} });
    location.hash = '#/dosya/y1';
  });
  await sayfa.locator('[data-b="satisNo"]').pressSequentially('yerel');
  await kosulBekle(() => kaydedildi(sayfa));
  const yerel = JSON.parse(await sayfa.evaluate(() => localStorage.getItem('kalvora.v1')));
  assert.equal(yerel.dosyalar[0].satisNo, 'yerel');
  assert.deepEqual(kayitlar(istekler), []);
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, 'sunucudaki');
  await sayfa.evaluate(() => localStorage.clear());
  await sayfa.close();
});

test('eski tarife: dosyası olan belgede bildirim ve kayıt, hiç kullanılmamış belgede ikisi de yok', async () => {
  const tablo = [
    // stored document, is the notice shown (and the upgrade saved)
    [{ ayarlar: { harc: { tebligat: '175', eTebligat: 15 } }, dosyalar: [{ id: 'd1' }] }, true],
    [{ ayarlar: { kurulum: true, mahkemeAdi: 'X', harc: { tebligat: 120 } } }, true],
    [{ ayarlar: { harc: { tebligat: '175' } } }, false],
    [{ ayarlar: { harc: { tebligat: '250' } }, dosyalar: [{ id: 'd1' }] }, false],
  ];
  for (const [belge, bildirim] of tablo) {
    veriYaz(ortam.program, belge);
    const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url);
    await bekle(700);
    const beklenen = bildirim
      ? [['toast ok', 'Tebligat ücretleri güncel tarifeye göre güncellendi: PTT tebligat 300,00 TL, e-tebligat 20,00 TL.']]
      : [];
    assert.deepEqual(await toastlar(sayfa), beklenen, JSON.stringify(belge));
    assert.equal(kayitlar(istekler).length, bildirim ? 1 : 0);
    if (bildirim) assert.equal(veriOku(ortam.program).ayarlar.harc.tebligat, 300);
    else assert.deepEqual(veriOku(ortam.program), belge);
    await sayfa.close();
  }
});

test('kalp atışı: sunucu modunda 30 saniyede bir, tarayıcı modunda hiç', async () => {
  veriYaz(ortam.program, null);
  const saatli = (s) => s.clock.install();
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, saatli);
  const kalp = () => istekler.filter((k) => k.yol === '/api/hb');
  await sayfa.clock.runFor(29000);
  await bekle(200);
  assert.equal(kalp().length, 0);
  await sayfa.clock.runFor(1500);
  await kosulBekle(() => kalp().length === 1);
  assert.equal(kalp()[0].yontem, 'POST');
  assert.equal(kalp()[0].govde, '{}');
  await sayfa.clock.runFor(30000);
  await kosulBekle(() => kalp().length === 2);
  await sayfa.close();

  const yerel = await sayfaAc(ortam.krom.tarayici, SAYFA_DOSYASI, saatli);
  await yerel.sayfa.clock.runFor(95000);
  await bekle(200);
  assert.deepEqual(yerel.istekler.map((k) => k.url).filter((u) => !u.startsWith('file:')), []);
  await yerel.sayfa.close();
});

test('sunucusuz açılan sayfa: tarayıcı modu, veriler yerel bellekte, hiçbir yere istek gitmez', async () => {
  const { sayfa, istekler, hatalar } = await sayfaAc(ortam.krom.tarayici, SAYFA_DOSYASI);
  assert.equal(await durum(sayfa), TARAYICI);
  assert.equal(await sayfa.evaluate(() => window.__TOKEN__), '__TOKEN__');
  assert.deepEqual(await toastlar(sayfa), []);
  // A document kept in this browser is loaded, upgraded and edited in place.
  await sayfa.evaluate(() => localStorage.setItem('kalvora.v1', JSON.stringify({ dosyalar: [{ id: 'd1' }], ozel: 1 })));
  await sayfa.goto(SAYFA_DOSYASI + '#/dosya/d1');
  await sayfa.reload();
  await kosulBekle(async () => (await durum(sayfa)) === TARAYICI);
  await sayfa.locator('[data-b="ilam.esas"]').pressSequentially('2025/412');
  await kosulBekle(() => kaydedildi(sayfa));
  const yerel = JSON.parse(await sayfa.evaluate(() => localStorage.getItem('kalvora.v1')));
  assert.equal(yerel.dosyalar[0].ilam.esas, '2025/412');
  assert.equal(yerel.surum, 1);
  assert.equal(yerel.ozel, 1);
  await sayfa.reload();
  await kosulBekle(async () => (await durum(sayfa)) === TARAYICI);
  assert.equal(await sayfa.inputValue('[data-b="ilam.esas"]'), '2025/412');
  // An unreadable stored text gives a default document.
  await sayfa.evaluate(() => localStorage.setItem('kalvora.v1', '{bozuk'));
  await sayfa.reload();
  await kosulBekle(async () => (await durum(sayfa)) === TARAYICI);
  assert.deepEqual(await sayfa.evaluate(() => [window.__app.veri().surum, window.__app.veri().dosyalar]), [1, []]);
  // Closing in browser mode: the closed screen at once.
  sayfa.once('dialog', (d) => d.accept());
  await sayfa.click('.side-foot [data-act="kapat"]');
  assert.equal(await sayfa.textContent('.closed-screen h1'), 'Program kapatıldı');
  await bekle(800);
  assert.deepEqual(istekler.map((k) => k.url).filter((u) => !u.startsWith('file:')), []);
  assert.deepEqual(hatalar, []);
  await sayfa.evaluate(() => localStorage.clear());
  await sayfa.close();
});

test('kapatırken kaydedilemeyen düzenleme: program kapanmaz, düzenleme kaybolmaz, yedek indirilebilir', async () => {
  veriYaz(ortam.program, { dosyalar: [{ id: 'd1' }] });
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url + '#/dosya/d1');
  const reddet = (route) =>
    route.request().method() === 'POST' ? route.fulfill({ status: 500, body: 'kaydedilemedi: disk dolu\n' }) : route.continue();
  await sayfa.route('**/api/data', reddet);
  await sayfa.locator('[data-b="satisNo"]').pressSequentially('K');
  await kosulBekle(async () => (await durum(sayfa)) === 'KAYDEDİLEMEDİ!');
  await sayfa.evaluate(() => document.getElementById('toasts').replaceChildren());

  sayfa.once('dialog', (d) => d.accept());
  await sayfa.click('.side-foot [data-act="kapat"]');
  await kosulBekle(() => kayitlar(istekler).length === 2);
  await bekle(1200);
  // The edit lives only in this page: the program must not end.
  assert.equal(istekler.filter((k) => k.yol === '/api/quit').length, 0);
  assert.equal(await sayfa.$('.closed-screen'), null);
  assert.equal(await durum(sayfa), 'KAYDEDİLEMEDİ!');
  assert.deepEqual(await toastlar(sayfa), [
    ['toast bad', 'Kayıt hatası: kaydedilemedi: disk dolu\n'],
    ['toast bad', 'Son değişiklikler kaydedilemediği için program kapatılmadı. Yedek indirip sorunu giderdikten sonra yeniden deneyin.Yedek indir'],
  ]);
  const [indirme] = await Promise.all([sayfa.waitForEvent('download'), sayfa.click('#toasts .toast button')]);
  assert.match(indirme.suggestedFilename(), /^Kalvora-yedek-\d{4}-\d\d-\d\d\.json$/);
  assert.equal(JSON.parse(fs.readFileSync(await indirme.path(), 'utf8')).dosyalar[0].satisNo, 'K');

  // Once saving works again the edit reaches the program, which is still running.
  await sayfa.unroute('**/api/data', reddet);
  await sayfa.fill('[data-b="satisNo"]', 'KL');
  await kosulBekle(() => kaydedildi(sayfa));
  assert.equal(veriOku(ortam.program).dosyalar[0].satisNo, 'KL');
  await sayfa.close();
});

// Last: the program really ends.
test('programı kapatma: onay, son kayıt, kapalı ekran; süreç biter', async () => {
  veriYaz(ortam.program, null);
  const { sayfa, istekler } = await sayfaAc(ortam.krom.tarayici, ortam.program.url);
  const sorular = [];
  sayfa.once('dialog', (d) => {
    sorular.push(d.message());
    d.dismiss();
  });
  await sayfa.click('.side-foot [data-act="kapat"]');
  await bekle(900);
  assert.deepEqual(sorular, ['Program kapatılsın mı? (Veriler kaydedildi)']);
  assert.equal(await sayfa.$('.closed-screen'), null);
  assert.equal(istekler.filter((k) => k.yol === '/api/quit').length, 0);

  sayfa.once('dialog', (d) => d.accept());
  await sayfa.click('.side-foot [data-act="kapat"]');
  await sayfa.waitForSelector('.closed-screen');
  assert.equal(await sayfa.textContent('.closed-screen h1'), 'Program kapatıldı');
  assert.equal(
    await sayfa.textContent('.closed-screen p'),
    'Bu sekmeyi kapatabilirsiniz. Yeniden açmak için programa çift tıklayın.',
  );
  const son = await Promise.race([ortam.program.bitis, bekle(5000).then(() => 'sürüyor')]);
  assert.deepEqual(son, { kod: 0, sinyal: null });
  // The whole document was saved before the quit, although nothing was edited.
  assert.deepEqual(
    istekler.filter((k) => k.yol.startsWith('/api/') && k.yontem === 'POST').map((k) => k.yol),
    ['/api/data', '/api/quit'],
  );
  assert.equal(veriOku(ortam.program).surum, 1);
  // The sidebar stays, but the closed screen is not replaced by another.
  await sayfa.click('#nav a[data-nav="dosyalar"]');
  await bekle(200);
  assert.notEqual(await sayfa.$('.closed-screen'), null);
  // Nor is there anything left to close.
  sayfa.on('dialog', (d) => {
    sorular.push(d.message());
    d.dismiss();
  });
  await sayfa.click('.side-foot [data-act="kapat"]');
  await bekle(300);
  assert.equal(sorular.length, 1);
  await sayfa.close();
});
