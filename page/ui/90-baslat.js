// Start: navigation first, so the frame is complete while the document loads.

// For use from outside the page; the documents screen adds paperModel.
window.__app = { veri: () => data, render };

async function baslat() {
  navCiz();
  // An older tab on the document saves and stops before this one loads it.
  if (!(await sekmeyiEtkinlestir())) return;
  await yukle();
  if (sekmeBirakti) return;
  durumYaz(mode === 'server' ? 'Veriler program klasöründe' : 'Tarayıcı modu (yedek alın)');
  if (mode === 'server') nabziBaslat();
  if (!location.hash && !data.ayarlar.mahkemeAdi) history.replaceState(null, '', '#/');
  render(false);
  // Old postal fees were moved to the current tariff while loading. A clerk
  // who has already worked with the program is told, and the change is saved.
  const degisen = tarifeDegisenAl();
  if (degisen.length && data.dosyalar.length + (data.ayarlar.kurulum ? 1 : 0) > 0) {
    kaydet();
    const harc = data.ayarlar.harc;
    toast(
      `Tebligat ücretleri güncel tarifeye göre güncellendi: PTT tebligat ${C.tl(C.num(harc.tebligat))}, ` +
        `e-tebligat ${C.tl(C.num(harc.eTebligat))}.`,
      'ok',
      null,
      9000,
    );
  }
}

baslat().catch((e) => {
  console.error(e);
  toast('Hata: ' + e.message, 'bad');
});
