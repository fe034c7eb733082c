'use strict';
// The dashboard in the browser: first run, the sample file with its progress,
// next stage and dates, and the new-year tariff notice.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Icerik = require('../../build/page/icerik.js');
const { ortamKur, veriYaz, sayfaAc } = require('./ui-yardim');
const { gunSabitle, git, diyaloglar, toastlar, belge, kayitBekle, satirlar } = require('./ekran-yardim');

const ortam = ortamKur();

const KURULUM = 'İlk kurulum:';
const TARIFE = 'Yeni yıl tarifeleri:';

// What the dashboard shows, read off the page.
const pano = (sayfa) =>
  sayfa.evaluate(() => {
    const m = document.getElementById('main');
    return {
      baslik: m.querySelector('h1').textContent,
      alt: m.querySelector('.sub').textContent,
      kutular: [...m.querySelectorAll('.alert')].map((a) => a.textContent),
      baslangic: m.querySelector('.baslangic')
        ? [...m.querySelectorAll('.baslangic h3, .baslangic li')].map((e) => e.textContent)
        : null,
      sayaclar: [...m.querySelectorAll('.stat')].map((s) => [s.querySelector('.l').textContent, s.querySelector('.n').textContent, s.querySelector('.n').className]),
      bos: [...m.querySelectorAll('.card .empty')].map((e) => e.textContent),
    };
  });

test('ilk çalıştırma: kurulum kutusu, başlangıç kartı, sıfır sayaçlar; mahkeme adı girilince kutu sonraki çizimde kalkar', async () => {
  veriYaz(ortam.program, null);
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, (s) => gunSabitle(s, '2026-11-12'));
  assert.deepEqual(await pano(sayfa), {
    baslik: 'Pano',
    alt: '12.11.2026 Perşembe',
    kutular: [
      KURULUM +
        ' Yazılarınızın başlığında ve imza bloğunda kullanılacak mahkeme adı, satış memuru adı ve banka hesabını girin. Ayarlar’a git →',
    ],
    baslangic: [
      'Nereden başlamalıyım?',
      'Rehber → İlk gün sayfasını okuyun (5 dakika).',
      '“Örnek dosya oluştur” düğmesiyle dolu bir satış dosyası oluşturun; Belgeler sekmesinden her yazıyı açıp inceleyin.',
      'Gerçek bir satış için “+ Yeni satış dosyası” açın; ilam, paydaş ve taşınmaz bilgilerini girin.',
      'Dosyanın İş akışı sekmesindeki adımları sırayla tamamlayın; adımlardaki düğmeler ilgili yazıyı hazırlar.',
    ],
    sayaclar: [
      ['Açık dosya', '0', 'n'],
      ['7 gün içindeki tarih/süre', '0', 'n'],
      ['Giderilmesi gereken hata', '0', 'n ok-t'],
      ['Kapanan dosya', '0', 'n'],
    ],
    bos: [
      'Yaklaşan tarih yok. Tarihler; tebligat, kıymet takdiri, satış takvimi ve ihale bilgileri girildikçe burada görünür.',
      'Henüz dosya yok.',
    ],
  });
  assert.equal(await sayfa.getAttribute('.baslangic a', 'href'), '#/rehber/baslangic');
  assert.deepEqual(
    await sayfa.$$eval('#main .ekran-bas .btn', (l) => l.map((b) => [b.textContent, b.dataset.act, b.classList.contains('p')])),
    [
      ['+ Yeni satış dosyası', 'yeniDosya', true],
      ['Örnek dosya oluştur', 'ornekDosya', false],
    ],
  );

  // The box's link opens the settings as first setup.
  await sayfa.click('text=Ayarlar’a git →');
  await sayfa.waitForFunction(() => location.hash === '#/ayarlar?ilk=1');
  assert.match(await sayfa.textContent('#main .alert.bilgi'), /^Bu bilgiler bütün yazıların başlığında/);
  await sayfa.fill('[data-b="mahkemeAdi"]', 'Ankara 3. Sulh Hukuk Mahkemesi');
  assert.equal((await belge(sayfa)).ayarlar.kurulum, true);
  await kayitBekle(ortam.program, (b) => b.ayarlar.kurulum === true && b.ayarlar.mahkemeAdi === 'Ankara 3. Sulh Hukuk Mahkemesi');
  await git(sayfa, '#/');
  let p = await pano(sayfa);
  assert.deepEqual(p.kutular, []);
  assert.equal(p.alt, '12.11.2026 Perşembe · Ankara 3. Sulh Hukuk Mahkemesi Satış Memurluğu');
  assert.equal(p.baslangic.length, 5);

  // Clearing the name brings the box back, though the office stays set up.
  await git(sayfa, '#/ayarlar');
  await sayfa.fill('[data-b="mahkemeAdi"]', '');
  await git(sayfa, '#/');
  p = await pano(sayfa);
  assert.equal(p.kutular.length, 1);
  assert.ok(p.kutular[0].startsWith(KURULUM));
  assert.equal(p.alt, '12.11.2026 Perşembe');
  assert.equal((await belge(sayfa)).ayarlar.kurulum, true);
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('örnek dosya: ilerlemesi, sıradaki adımı, denetimi ve tarihleri panoda', async () => {
  veriYaz(ortam.program, { ayarlar: { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' } });
  const { sayfa, hatalar } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, (s) => gunSabitle(s, '2026-11-12'));
  await sayfa.click('[data-act="ornekDosya"]');
  await sayfa.waitForFunction(() => /^#\/dosya\/[^/]+\/ozet$/.test(location.hash));
  const f = (await belge(sayfa)).dosyalar[0];
  assert.equal(await sayfa.evaluate(() => location.hash), `#/dosya/${f.id}/ozet`);
  assert.equal(f.ornek, true);
  assert.deepEqual(await toastlar(sayfa), [['toast ok', 'Örnek dosya oluşturuldu.']]);
  await kayitBekle(ortam.program, (b) => b.dosyalar?.length === 1 && b.dosyalar[0].id === f.id);

  await git(sayfa, '#/');
  const p = await pano(sayfa);
  assert.deepEqual(p.kutular, []);
  assert.equal(p.baslangic, null);
  assert.deepEqual(
    p.sayaclar.map((s) => s[1]),
    ['1', '1', '0', '0'],
  );
  // 12 stages done and one not needed: 13 of 28, the bar at 46 %.
  const sira = Icerik.asamalar.find((a) => a.k === 'kiymetKesin');
  assert.deepEqual(await satirlar(sayfa, '#main table.acik-dosyalar'), [
    ['2026/999 Satış — Merkez Yeni Mahallesi 1234/5 +1 örnek', '13/28 adım', sira.baslik, '2 uyarı'],
  ]);
  const satir = await sayfa.$eval('#main table.acik-dosyalar tbody tr', (tr) => ({
    dosya: tr.cells[0].querySelector('a').getAttribute('href'),
    kalin: tr.cells[0].querySelector('a strong').textContent,
    rozet: tr.cells[0].querySelector('.badge').className,
    cubuk: tr.cells[1].querySelector('.progress').title,
    dolu: tr.cells[1].querySelector('.progress > div').style.width,
    sira: tr.cells[2].querySelector('a').getAttribute('href'),
    kontrol: [...tr.cells[3].querySelectorAll('.badge')].map((b) => b.className),
  }));
  assert.deepEqual(satir, {
    dosya: `#/dosya/${f.id}/ozet`,
    kalin: '2026/999 Satış — Merkez Yeni Mahallesi 1234/5 +1',
    rozet: 'badge info',
    cubuk: '13/28',
    dolu: '46%',
    sira: `#/dosya/${f.id}/akis?ac=kiymetKesin`,
    kontrol: ['badge warn'],
  });

  // From 02.11 (10 days ago, the edge of the window) to the second auction.
  assert.deepEqual(await satirlar(sayfa, '#main table.yaklasan'), [
    ['02.11.2026 Pazartesi', '10 gün geçti', '2026/999', 'Satış ilanı (portal)'],
    ['18.11.2026 Çarşamba', '6 gün', '2026/999', '1. artırma başlıyor 10:00'],
    ['25.11.2026 Çarşamba', '13 gün', '2026/999', '1. artırma bitiyor 10:00'],
    ['26.11.2026 Perşembe', '14 gün', '2026/999', '1. artırma sonuç tutanağı'],
    ['09.12.2026 Çarşamba', '27 gün', '2026/999', '2. artırma başlıyor 10:00'],
    ['16.12.2026 Çarşamba', '34 gün', '2026/999', '2. artırma bitiyor 10:00'],
  ]);
  assert.deepEqual(
    await sayfa.$$eval('#main table.yaklasan tbody tr', (l) => l.map((tr) => [tr.cells[1].querySelector('span')?.className ?? '', tr.cells[2].querySelector('a').getAttribute('href')])),
    [['bad-t', `#/dosya/${f.id}/ozet`], ...Array(5).fill(['', `#/dosya/${f.id}/ozet`])],
  );

  // On the day of the first auction: "BUGÜN", and two dates within 7 days.
  await gunSabitle(sayfa, '2026-11-18');
  await sayfa.evaluate(() => window.__app.render());
  const gun = await sayfa.$eval('#main table.yaklasan tbody tr:first-child', (tr) => [
    tr.cells[0].textContent,
    tr.cells[1].textContent,
    tr.cells[1].querySelector('span').className,
  ]);
  assert.deepEqual(gun, ['18.11.2026 Çarşamba', 'BUGÜN', 'warn-t']);
  assert.equal((await pano(sayfa)).sayaclar[1][1], '2');
  assert.deepEqual(hatalar, []);
  await sayfa.close();
});

test('hatalı dosya: hata sayacı kırmızı, satırda hata ve uyarı rozetleri; bitmiş dosya “Tamamlandı”', async () => {
  const asama = Object.fromEntries(Icerik.asamalar.map((a, i) => [a.k, { d: i % 2 ? 'atlandi' : 'yapildi', t: '2026-01-01', n: '' }]));
  veriYaz(ortam.program, {
    ayarlar: { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' },
    dosyalar: [
      { id: 'd1' },
      { id: 'd2', satisNo: '2026/7', asama },
      { id: 'd3', satisNo: '2026/8', durum: 'kapali' },
    ],
  });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, (s) => gunSabitle(s, '2026-11-12'));
  const p = await pano(sayfa);
  assert.deepEqual(p.sayaclar, [
    ['Açık dosya', '2', 'n'],
    ['7 gün içindeki tarih/süre', '0', 'n'],
    ['Giderilmesi gereken hata', '4', 'n bad-t'],
    ['Kapanan dosya', '1', 'n'],
  ]);
  assert.deepEqual(await satirlar(sayfa, '#main table.acik-dosyalar'), [
    ['(numarasız dosya)', '0/28 adım', Icerik.asamalar[0].baslik, '2 hata 2 uyarı'],
    ['2026/7 Satış', '28/28 adım', 'Tamamlandı', '2 hata 1 uyarı'],
  ]);
  assert.deepEqual(
    await sayfa.$$eval('#main table.acik-dosyalar tbody tr', (l) =>
      l.map((tr) => [tr.cells[1].querySelector('.progress > div').style.width, tr.cells[2].querySelector('a')?.getAttribute('href') ?? tr.cells[2].querySelector('span').className]),
    ),
    [
      ['0%', '#/dosya/d1/akis?ac=kesinlesme'],
      ['100%', 'ok-t'],
    ],
  );
  await sayfa.close();
});

test('yeni yıl tarife kutusu: 2027’de görünür, “Güncelledim” sonrası 2028’e kadar kalkar', async () => {
  veriYaz(ortam.program, { ayarlar: { kurulum: true, mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi' } });
  const { sayfa } = await sayfaAc(ortam.krom.tarayici, ortam.program.url, (s) => gunSabitle(s, '2027-01-04'));
  diyaloglar(sayfa);
  let p = await pano(sayfa);
  assert.deepEqual(p.kutular, [
    TARIFE +
      ' Harçlar, satış gideri, bilirkişi ücreti, tebligat ücreti ve ilan limitleri her yıl değişir. Programdaki tutarlar 2026 yılına aittir. Ayarlar’dan güncelleyin →Güncelledim',
  ]);
  assert.equal(await sayfa.getAttribute('#main .alert a', 'href'), '#/ayarlar');
  await sayfa.click('[data-act="tarifeTamam"]');
  assert.deepEqual((await pano(sayfa)).kutular, []);
  await kayitBekle(ortam.program, (b) => b.ayarlar.tarifeYil === '2027');

  await gunSabitle(sayfa, '2027-12-31');
  await sayfa.evaluate(() => window.__app.render());
  assert.deepEqual((await pano(sayfa)).kutular, []);
  await gunSabitle(sayfa, '2028-01-03');
  await sayfa.evaluate(() => window.__app.render());
  p = await pano(sayfa);
  assert.equal(p.kutular.length, 1);
  assert.ok(p.kutular[0].startsWith(TARIFE));
  await sayfa.close();
});
