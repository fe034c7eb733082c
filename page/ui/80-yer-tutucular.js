// Screens still to come. Each route already leads to its screen function,
// which for now shows the heading and an empty block; the screens' own files
// replace these one by one.

function yerTutucu(baslik, alt, icerik) {
  return (
    `<h1>${esc(baslik)}</h1>` +
    (alt ? `<p class="sub">${esc(alt)}</p>` : '') +
    (icerik || '') +
    '<div class="card"><div class="empty">Bu ekran hazırlanıyor.</div></div>'
  );
}

// The file's sale number and judgment, bound to the file record.
function vDosya(id, sekme, params) {
  const f = byId(data.dosyalar, id);
  if (!f) {
    return (
      '<h1>Dosya bulunamadı</h1><div class="card"><div class="empty">Bu adreste bir satış dosyası yok. ' +
      '<a href="#/dosyalar">Dosyalar</a></div></div>'
    );
  }
  after.push(() => bind(eleman('main'), f));
  const kart =
    '<div class="card"><h3>Satış dosyası ve ilam</h3><div class="grid g2">' +
    fld('Satış dosya no', 'satisNo', { ph: '2026/15', h: 'UYAP satış esas no' }) +
    fld('Mahkeme', 'ilam.mahkeme', { ph: data.ayarlar.mahkemeAdi || 'Boşsa Ayarlar’daki ad' }) +
    fld('İlam esas no', 'ilam.esas', { ph: '2025/412' }) +
    fld('İlam karar no', 'ilam.karar', { ph: '2026/198' }) +
    '</div></div>';
  return yerTutucu(f.satisNo ? 'Satış dosyası ' + f.satisNo : 'Satış dosyası', f.ilam.esas, kart);
}

function vBelgeler(params) {
  return yerTutucu('Belgeler ve müzekkereler');
}

function vBelge(dosyaId, sablon, params) {
  return yerTutucu('Belge', sablon);
}

function vHesap(anahtar) {
  return yerTutucu('Hesaplamalar');
}

function vRehber(sayfa, params) {
  return yerTutucu('Rehber');
}

function vMevzuat() {
  return yerTutucu('Mevzuat ve güncellemeler');
}

function vSozluk() {
  return yerTutucu('Sözlük', 'Satış dosyalarında sık geçen terimler.');
}
