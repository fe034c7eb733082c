// Starts the real executable as a clerk would (a copy in a fresh folder), and
// a headless Chromium to look at its page.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const { chromium } = require('playwright-core');

const KOK = path.resolve(__dirname, '..', '..');
const EXE = path.join(KOK, 'build', 'kalvora');

function bekle(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

async function kosulBekle(kosul, sure = 5000, aralik = 25) {
  const son = Date.now() + sure;
  for (;;) {
    const sonuc = await kosul();
    if (sonuc) return sonuc;
    if (Date.now() > son) throw new Error('zaman aşımı');
    await bekle(aralik);
  }
}

// Copies the executable into a temporary folder and starts it there. The
// browser opener is replaced by a script that only records what it was asked
// to open, so tests open the page themselves.
async function programBaslat() {
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvora-e2e-'));
  const bin = path.join(klasor, 'bin');
  fs.mkdirSync(bin);
  fs.writeFileSync(path.join(bin, 'xdg-open'), `#!/bin/sh\necho "$@" >> '${klasor}/acilanlar.txt'\n`, { mode: 0o755 });
  const exe = path.join(klasor, 'kalvora');
  fs.copyFileSync(EXE, exe);
  fs.chmodSync(exe, 0o755);
  const veri = path.join(klasor, 'Kalvora_Veri');
  const surec = spawn(exe, [], {
    cwd: klasor,
    env: { PATH: `${bin}:/usr/bin:/bin`, HOME: klasor, TMPDIR: klasor },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  const bitis = new Promise((r) => surec.on('exit', (kod, sinyal) => r({ kod, sinyal })));
  const gunluk = path.join(veri, 'program.log');
  const port = await kosulBekle(() => {
    const m = fs.existsSync(gunluk) && /Dinleniyor: http:\/\/127\.0\.0\.1:(\d+)\//.exec(fs.readFileSync(gunluk, 'utf8'));
    return m ? Number(m[1]) : 0;
  });
  return {
    klasor,
    veri,
    port,
    url: `http://127.0.0.1:${port}/`,
    surec,
    bitis,
    async durdur() {
      if (surec.exitCode === null && surec.signalCode === null) surec.kill('SIGKILL');
      await bitis;
      fs.rmSync(klasor, { recursive: true, force: true });
    },
  };
}

async function tarayiciBaslat() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvora-krom-'));
  const tarayici = await chromium.launchPersistentContext(profil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
    ],
  });
  return {
    tarayici,
    async kapat() {
      await tarayici.close();
      fs.rmSync(profil, { recursive: true, force: true });
    },
  };
}

module.exports = { KOK, programBaslat, tarayiciBaslat, kosulBekle, bekle };
