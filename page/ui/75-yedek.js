// The backup screen: where the data lives, the program's folders, the backup
// download and restoring a backup.

// An error's text for a toast; the program's error replies end in a line feed.
function hataMesaji(e) {
  return String(e && e.message ? e.message : e).trim();
}

function vYedek() {
  let nerede;
  if (mode === 'server') {
    after.push(() => {
      const el = eleman('veriKlasoru');
      api('GET', '/api/info')
        .then((bilgi) => {
          if (bilgi && typeof bilgi.veriKlasoru === 'string' && bilgi.veriKlasoru) el.textContent = bilgi.veriKlasoru;
        })
        .catch(() => {});
    });
    nerede =
      '<p>Tüm dosyalar programın yanındaki klasörde saklanır: <kbd class="kbd" id="veriKlasoru">…</kbd><br>' +
      'Program her kayıtta önceki hâlin bir yedeğini <kbd class="kbd">yedek</kbd> alt klasörüne otomatik alır ' +
      '(son 40 yedek). Hazırladığınız Word/UDF belgeleri <kbd class="kbd">Belgeler</kbd> klasöründedir.</p>' +
      '<div class="row"><button type="button" class="btn" data-act="klasorAc" data-k="veri">Veri klasörünü aç</button>' +
      '<button type="button" class="btn" data-act="klasorAc" data-k="belgeler">Belgeler klasörünü aç</button></div>';
  } else {
    nerede =
      '<div class="alert uyari">Program tarayıcı modunda çalışıyor: veriler yalnızca bu tarayıcının belleğinde. ' +
      'Tarayıcı verilerini temizlerseniz kaybolur — düzenli yedek indirin.</div>';
  }
  after.push(() => {
    const secici = eleman('yedekDosyasi');
    secici.addEventListener('change', () => {
      const dosya = secici.files && secici.files[0];
      // Choosing the same file again must start another restore.
      secici.value = '';
      if (dosya) yedektenYukle(dosya);
    });
  });
  return (
    '<h1>Yedekleme</h1>' +
    `<div class="card"><h3>Verileriniz nerede?</h3>${nerede}</div>` +
    '<div class="card"><h3>Yedek al / geri yükle</h3><div class="row">' +
    '<button type="button" class="btn p" data-act="yedekIndir">Yedek indir (.json)</button>' +
    '<label class="btn">Yedekten geri yükle<input type="file" id="yedekDosyasi" accept=".json,application/json" hidden></label>' +
    '</div><p class="small muted yedek-not">Yedek dosyasını başka bir bilgisayara taşıyıp aynı programla açabilirsiniz.</p></div>'
  );
}

// Everything the clerk has is replaced, so nothing changes until the file has
// been read as a backup, the clerk has agreed and the current data has been
// offered as a download; then the new document takes its place in one step.
async function yedektenYukle(dosya) {
  let yeni;
  try {
    yeni = migrate(yedekOku(await dosya.text()));
    // Old postal fees in a backup are simply brought up to date.
    tarifeDegisenAl();
  } catch (e) {
    toast('Yüklenemedi: ' + hataMesaji(e), 'bad');
    return;
  }
  const soru =
    'Mevcut verilerin yerine yedekteki ' +
    yeni.dosyalar.length +
    ' dosya yüklenecek. Emin misiniz? (Mevcut veriler önce otomatik yedeklenir)';
  if (!confirm(soru)) return;
  try {
    indir(JSON.stringify(data), otomatikYedekAdi(C.today()), 'application/json');
  } catch (e) {
    toast('Yüklenemedi: ' + hataMesaji(e), 'bad');
    return;
  }
  veriyiYerlestir(yeni);
  kaydet();
  toast('Yedek yüklendi.', 'ok');
  go('#/');
}

Object.assign(ACT, {
  yedekIndir: () => indir(yedekMetni(data), yedekAdi(C.today()), 'application/json'),
  klasorAc: (el) =>
    api('POST', '/api/ac', { ozel: el.getAttribute('data-k') }).catch((e) => toast(hataMesaji(e), 'bad')),
});
