// Kalvora.exe under wine, started as a clerk would start it: a copy in a
// folder whose name has a space and Turkish letters, on a fresh, throw-away
// wine prefix with no display. Uses the fixed port 47815 (run it under the
// port lock, as `make test-wine` does).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { spawn, spawnSync } = require('child_process');

const KOK = path.resolve(__dirname, '..', '..');
const EXE = path.join(KOK, 'build-windows', 'Kalvora.exe');
const SABIT_PORT = 47815;
const PING = '{"app":"kalvora","surum":"1.0.1 (23.10.2026)"}\n';
const TAMAM = '{"ok":true}\n';

const gecici = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvora-wine-'));
const klasor = path.join(gecici, 'Program Dosyası');
const veri = path.join(klasor, 'Kalvora_Veri');
const gunluk = path.join(veri, 'program.log');

// A prefix of our own, no display, no wine chatter; no Mono or Gecko
// installer on the first start, no desktop menu entries, and no browser of
// this machine started for the page the program opens.
const ortam = { ...process.env };
delete ortam.DISPLAY;
delete ortam.WAYLAND_DISPLAY;
Object.assign(ortam, {
  WINEPREFIX: path.join(gecici, 'onek'),
  WINEDEBUG: '-all',
  WINEDLLOVERRIDES: 'mscoree,mshtml=;winemenubuilder.exe=d;winebrowser.exe=d',
  HOME: gecici,
  LANG: 'C.UTF-8',
});

// How wine names a path of this machine: the drive Z: is the root folder.
function windowsYolu(yol) {
  return 'Z:' + yol.replace(/\//g, '\\');
}

let temizlendi = false;
function temizle() {
  if (temizlendi) return;
  temizlendi = true;
  // Every process of the prefix: the programs, services and the wine server.
  spawnSync('wineserver', ['-k'], { env: ortam, stdio: 'ignore', timeout: 20000 });
  fs.rmSync(gecici, { recursive: true, force: true });
}
// A run cut short must not leave wine processes behind either.
process.on('exit', temizle);
for (const sinyal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(sinyal, () => {
    temizle();
    process.exit(1);
  });
}

function bekle(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

function metin(dosya) {
  return fs.existsSync(dosya) ? fs.readFileSync(dosya, 'utf8') : '';
}
const gunlukMetni = () => metin(gunluk);

// Starts a wine process in `cwd`; `bitis` settles with its exit status and
// what it wrote.
function wine(argumanlar, cwd = klasor) {
  const surec = spawn('wine', argumanlar, { cwd, env: ortam, stdio: ['ignore', 'pipe', 'pipe'] });
  let cikti = '';
  surec.stdout.on('data', (d) => (cikti += d));
  surec.stderr.on('data', (d) => (cikti += d));
  const bitis = new Promise((r) => {
    surec.on('error', (e) => r({ kod: null, cikti: `${cikti}${e.message}` }));
    surec.on('exit', (kod, sinyal) => r({ kod, sinyal, cikti }));
  });
  return { surec, bitis };
}

async function bitmesiniBekle(calisan, aciklama, sure) {
  let saat;
  const zaman = new Promise((r) => (saat = setTimeout(r, sure, null)));
  const sonuc = await Promise.race([calisan.bitis, zaman]);
  clearTimeout(saat);
  if (sonuc === null) throw new Error(`${sure / 1000} s içinde bitmedi: ${aciklama}`);
  return sonuc;
}

// Starts the copy of Kalvora.exe in `exeKlasoru` and waits for the line of its
// log (in `gunlukYolu`) that names the address it listens on.
async function kalvoraBaslat(exeKlasoru, gunlukYolu) {
  const calisan = wine(['Kalvora.exe'], exeKlasoru);
  const son = Date.now() + 30000;
  for (;;) {
    const m = /Dinleniyor: http:\/\/127\.0\.0\.1:(\d+)\//.exec(metin(gunlukYolu));
    if (m) return { ...calisan, port: Number(m[1]), token: '' };
    if (calisan.surec.exitCode !== null || calisan.surec.signalCode !== null) {
      const s = await calisan.bitis;
      throw new Error(`Kalvora.exe dinlemeden bitti (durum ${s.kod}):\n${s.cikti}\ngünlük:\n${metin(gunlukYolu)}`);
    }
    if (Date.now() > son) throw new Error(`Kalvora.exe 30 s içinde dinlemeye başlamadı; günlük:\n${metin(gunlukYolu)}`);
    await bekle(50);
  }
}

let program = null;

function istek(yontem, yol, { govde, tokenli = true, kopya = program } = {}) {
  return new Promise((resolve, reject) => {
    const { port, token } = kopya;
    const basliklar = { Host: `127.0.0.1:${port}` };
    if (tokenli) basliklar['X-Token'] = token;
    if (govde !== undefined) {
      basliklar['Content-Type'] = 'application/json';
      basliklar['Content-Length'] = Buffer.byteLength(govde);
    }
    const ist = http.request(
      { host: '127.0.0.1', port, method: yontem, path: yol, headers: basliklar, agent: false, timeout: 10000 },
      (yanit) => {
        const parcalar = [];
        yanit.on('data', (p) => parcalar.push(p));
        yanit.on('end', () => {
          const bayt = Buffer.concat(parcalar);
          resolve({ durum: yanit.statusCode, basliklar: yanit.headers, bayt, metin: bayt.toString('utf8') });
        });
      },
    );
    ist.on('timeout', () => ist.destroy(new Error(`${yontem} ${yol}: 10 s içinde yanıt yok`)));
    ist.on('error', reject);
    ist.end(govde);
  });
}

const json = (govde) => JSON.stringify(govde);

// The session token, read from the page as the browser would.
async function tokenAl(kopya) {
  const sayfa = await istek('GET', '/', { tokenli: false, kopya });
  const m = /window\.__TOKEN__ = "([0-9a-f]{32})";/.exec(sayfa.metin);
  assert.ok(m, `sayfada 32 onaltılık karakterlik token yok (durum ${sayfa.durum})`);
  kopya.token = m[1];
  return { sayfa, satir: m[0] };
}

async function kapat(kopya) {
  const yanit = await istek('POST', '/api/quit', { govde: '{}', kopya });
  assert.deepEqual([yanit.durum, yanit.metin], [200, TAMAM]);
  const son = await bitmesiniBekle(kopya, 'kapatılan program', 15000);
  assert.equal(son.kod, 0, `çıkış durumu ${son.kod}:\n${son.cikti}`);
}

before(
  async () => {
    assert.ok(fs.existsSync(EXE), `${EXE} yok: önce "make windows"`);
    fs.mkdirSync(klasor);
    fs.copyFileSync(EXE, path.join(klasor, 'Kalvora.exe'));
    // The first start of a prefix builds it; done apart so that its time does
    // not count against the program's own start.
    const kurulum = await bitmesiniBekle(wine(['wineboot', '--init']), 'wine önekinin kurulması', 90000);
    assert.equal(kurulum.kod, 0, `wineboot başarısız:\n${kurulum.cikti}`);
    program = await kalvoraBaslat(klasor, gunluk);
  },
  { timeout: 120000 },
);

after(temizle);

test('veri klasörünü yanında kurar ve 47815 numaralı kapıda dinler', () => {
  assert.equal(program.port, SABIT_PORT, `47815 dolu muydu? Günlük:\n${gunlukMetni()}`);
  for (const alt of ['yedek', 'Belgeler']) {
    assert.ok(fs.statSync(path.join(veri, alt)).isDirectory(), `${alt} klasörü yok`);
  }
  const satirlar = gunlukMetni().split('\n');
  assert.match(satirlar[0], / {2}Başlatıldı, sürüm 1\.0\.1 \(23\.10\.2026\), veri: /);
  assert.ok(satirlar[0].endsWith(`veri: ${windowsYolu(veri)}`), `veri klasörü yanlış: ${satirlar[0]}`);
  assert.ok(satirlar[1].endsWith('  Dinleniyor: http://127.0.0.1:47815/'), satirlar[1]);
});

test('sayfayı tokenla verir; sayfa derlemenin gömdüğü metnin aynısıdır', async () => {
  const { sayfa, satir } = await tokenAl(program);
  assert.equal(sayfa.durum, 200);
  assert.equal(sayfa.basliklar['x-frame-options'], 'DENY');
  const yerTutuculu = sayfa.metin.replace(satir, 'window.__TOKEN__ = "__TOKEN__";');
  const gomulen = fs.readFileSync(path.join(KOK, 'build-windows', 'page', 'index.html'), 'utf8');
  assert.ok(yerTutuculu === gomulen, 'sunulan sayfa derlenen sayfadan farklı');

  const tokensiz = await istek('GET', '/api/info', { tokenli: false });
  assert.deepEqual([tokensiz.durum, tokensiz.metin], [401, 'yetkisiz\n']);
});

test('ping tam olarak uygulama adını ve sürümü döndürür; bilgi Windows yolunu verir', async () => {
  const ping = await istek('GET', '/api/ping', { tokenli: false });
  assert.equal(ping.durum, 200);
  assert.equal(ping.basliklar['content-type'], 'application/json; charset=utf-8');
  assert.equal(ping.metin, PING);

  const bilgi = await istek('GET', '/api/info');
  assert.equal(bilgi.durum, 200, bilgi.metin);
  assert.deepEqual(JSON.parse(bilgi.metin), { surum: '1.0.1 (23.10.2026)', veriKlasoru: windowsYolu(veri) });
});

test('Türkçe metinli belgeyi bayt bayt saklar ve geri verir', async () => {
  // Line breaks between the members: a file written in text mode would turn
  // them into CR CR LF.
  const belge = '{\r\n"ayarlar":{"mahkeme":"İstanbul 3. Sulh Hukuk Mahkemesi","memur":"Ayşe Çığ Öztürk"},\n' +
    '"dosyalar":[{"no":"2026/15","not":"Ğğ Üü Şş İı Öö Çç — “ihale” ₺"}]}\n';
  const kayit = await istek('POST', '/api/data', { govde: belge });
  assert.deepEqual([kayit.durum, kayit.metin], [200, TAMAM]);
  const okunan = await istek('GET', '/api/data');
  assert.equal(okunan.durum, 200);
  assert.ok(okunan.bayt.equals(Buffer.from(belge)), `geri gelen belge farklı: ${okunan.metin}`);
  assert.ok(fs.readFileSync(path.join(veri, 'veri.json')).equals(Buffer.from(belge)), 'veri.json diskte farklı');
  assert.ok(!fs.existsSync(path.join(veri, 'veri.json.tmp')), 'geçici dosya kaldı');
});

const BELGE_BAYTLARI = Buffer.from([0x50, 0x4b, 0x03, 0x04, 0x0d, 0x0a, 0x0a, 0x00, 0x1a, 0xff, 0xc4, 0xb1]);
const SATIS = path.join(veri, 'Belgeler', '2026-15 Satış');

test('belgeyi Türkçe adlı klasöre dosyalar, doğru Windows yolunu bildirir, adı tutulmuşsa numaralar', async () => {
  const govde = json({ klasor: '2026/15 Satış', ad: 'Kıymet takdiri.docx', b64: BELGE_BAYTLARI.toString('base64') });
  for (const ad of ['Kıymet takdiri.docx', 'Kıymet takdiri (2).docx']) {
    const yanit = await istek('POST', '/api/belge', { govde });
    assert.equal(yanit.durum, 200, yanit.metin);
    const dosya = path.join(SATIS, ad);
    assert.deepEqual(JSON.parse(yanit.metin), { ad, yol: windowsYolu(dosya) });
    assert.ok(fs.readFileSync(dosya).equals(BELGE_BAYTLARI), `${dosya}: baytlar farklı`);
    assert.ok(gunlukMetni().includes(`  Belge kaydedildi: ${windowsYolu(dosya)}\n`), 'dosyalama günlükte yok');
  }
  // NUL is a device on Windows: written there, the document would be lost
  // while the filing reported success.
  const aygit = await istek('POST', '/api/belge', { govde: json({ klasor: '2026/15 Satış', ad: 'NUL', b64: 'QUJD' }) });
  assert.deepEqual(JSON.parse(aygit.metin), { ad: 'NUL (2)', yol: windowsYolu(path.join(SATIS, 'NUL (2)')) });
  assert.equal(fs.readFileSync(path.join(SATIS, 'NUL (2)'), 'utf8'), 'ABC');
});

test('veri klasörü dışını açmayı reddeder, içini harf büyüklüğünden bağımsız tanır', async () => {
  fs.mkdirSync(`${veri}_eski`);
  const v = windowsYolu(veri);
  const reddedilenler = [
    ['programın klasörü', windowsYolu(klasor)],
    ['".." ile dışarı çıkan yol', `${v}\\..\\Kalvora.exe`],
    ['adı veri klasörünün adıyla başlayan komşu klasör', `${v}_eski`],
    ['başka sürücü', 'C:\\windows\\win.ini'],
    ['göreli yol', 'Kalvora_Veri\\program.log'],
    ['eğik çizgili dış yol', `${windowsYolu(klasor).replace(/\\/g, '/')}/Kalvora.exe`],
  ];
  for (const [aciklama, yol] of reddedilenler) {
    const yanit = await istek('POST', '/api/ac', { govde: json({ yol }) });
    assert.deepEqual([yanit.durum, yanit.metin], [403, 'izin verilmeyen konum\n'], `${aciklama}: ${yol}`);
  }

  // A link inside the data folder that leads outside: the real place decides.
  fs.symlinkSync(klasor, path.join(veri, 'Belgeler', 'dis-bag'));
  for (const yol of [`${v}\\Belgeler\\dis-bag`, `${v}\\Belgeler\\dis-bag\\Kalvora.exe`]) {
    const yanit = await istek('POST', '/api/ac', { govde: json({ yol }) });
    assert.deepEqual([yanit.durum, yanit.metin], [403, 'izin verilmeyen konum\n'], `bağ: ${yol}`);
  }

  const yok = await istek('POST', '/api/ac', { govde: json({ yol: `${v}\\Belgeler\\yok.docx` }) });
  assert.deepEqual([yok.durum, yok.metin], [404, 'bulunamadı\n']);

  // The drive letter, the ASCII letters and ş in other case: the same folder
  // for Windows. The opener only has to start.
  const buyukHarfli = `z:${windowsYolu(SATIS).slice(2)}`
    .replace('Kalvora_Veri', 'KALVORA_VERI')
    .replace('Belgeler', 'BELGELER')
    .replace('Satış', 'SATıŞ');
  const klasorAc = await istek('POST', '/api/ac', { govde: json({ yol: buyukHarfli }) });
  assert.deepEqual([klasorAc.durum, klasorAc.metin], [200, TAMAM], buyukHarfli);
  const sec = await istek('POST', '/api/ac', { govde: json({ yol: `${windowsYolu(SATIS)}\\Kıymet takdiri.docx`, klasor: true }) });
  assert.deepEqual([sec.durum, sec.metin], [200, TAMAM]);
});

test('ikinci kopya çalışan programa devreder ve 0 ile biter', async () => {
  const ikinci = await bitmesiniBekle(wine(['Kalvora.exe']), 'ikinci kopya', 30000);
  assert.equal(ikinci.kod, 0, `ikinci kopyanın çıkış durumu ${ikinci.kod}:\n${ikinci.cikti}`);
  const satirlar = gunlukMetni().split('\n');
  const i = satirlar.findIndex((s) => s.endsWith('  Program zaten çalışıyor; tarayıcı açılıyor'));
  assert.ok(i > 0, `devir satırı yok:\n${gunlukMetni()}`);
  assert.match(satirlar[i - 1], / {2}Başlatıldı, sürüm /);
  assert.equal((await istek('GET', '/api/ping', { tokenli: false })).metin, PING, 'ilk kopya artık yanıt vermiyor');
});

test('/api/quit ile 0 durumuyla kapanır', async () => {
  assert.equal(program.surec.exitCode, null, 'program kapatılmadan önce bitmiş');
  await kapat(program);
  assert.ok(gunlukMetni().endsWith('  Kullanıcı programı kapattı\n'), `son satır farklı:\n${gunlukMetni()}`);
});

test('günlük UTF-8 ve her satırı tek bir satır sonuyla biter', () => {
  const bayt = fs.readFileSync(gunluk);
  const metin = new TextDecoder('utf-8', { fatal: true }).decode(bayt);
  assert.ok(!metin.includes('\r'), 'günlükte satır başı (CR) var');
  assert.ok(metin.endsWith('\n'), 'son satır satır sonuyla bitmiyor');
  for (const satir of metin.slice(0, -1).split('\n')) {
    assert.match(satir, /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d {2}\S/);
  }
});

test('yanındaki klasör yazılamazsa dolaşan uygulama verisine, o da olmazsa geçici klasöre geçer', async () => {
  const kullanicilar = path.join(ortam.WINEPREFIX, 'drive_c', 'users');
  const kullanici = fs.readdirSync(kullanicilar).find((a) => a !== 'Public');
  const ev = path.join(kullanicilar, kullanici);
  const dolasan = path.join(ev, 'AppData', 'Roaming', 'Kalvora_Veri');
  // A file in the way makes a candidate folder unusable, even for root.
  const yolKapat = (yol) => {
    fs.rmSync(yol, { recursive: true, force: true });
    fs.writeFileSync(yol, '');
  };
  const baska = path.join(gecici, 'Başka Klasör');
  fs.mkdirSync(baska);
  fs.copyFileSync(EXE, path.join(baska, 'Kalvora.exe'));
  yolKapat(path.join(baska, 'Kalvora_Veri'));
  // Where the prefix keeps the user's temporary folder depends on wine's version.
  const temp = ['Temp', 'AppData/Local/Temp'].find((a) => fs.existsSync(path.join(ev, a)));
  assert.ok(temp, `${ev}: geçici klasör yok`);
  const durumlar = [
    ['dolaşan uygulama verisi', () => {}, 'AppData/Roaming'],
    ['geçici klasör', () => yolKapat(dolasan), temp],
  ];
  for (const [aciklama, hazirla, alt] of durumlar) {
    hazirla();
    const beklenen = path.join(ev, alt, 'Kalvora_Veri');
    const kopya = await kalvoraBaslat(baska, path.join(beklenen, 'program.log'));
    const ilk = metin(path.join(beklenen, 'program.log')).split('\n')[0];
    const windowsYol = `C:\\users\\${kullanici}\\${alt.replace(/\//g, '\\')}\\Kalvora_Veri`;
    assert.ok(ilk.endsWith(`veri: ${windowsYol}`), `${aciklama}: ${ilk}`);
    await tokenAl(kopya);
    await kapat(kopya);
  }
});
