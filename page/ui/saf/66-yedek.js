// Backups the clerk downloads and restores: their names, their text, and the
// check that a chosen file is one before anything of the current data changes.

function yedekAdi(bugun) {
  return 'Kalvora-yedek-' + bugun + '.json';
}

// The copy of the current data taken just before a restore replaces it.
function otomatikYedekAdi(bugun) {
  return 'Kalvora-otomatik-yedek-' + bugun + '.json';
}

// Indented by one space, so that the file stays readable in a text editor.
function yedekMetni(belge) {
  return JSON.stringify(belge, null, 1);
}

// The document in a backup file's text. Throws, with the message the clerk is
// shown after "Yüklenemedi: ", for a text that is not JSON or not a backup.
function yedekOku(metin) {
  // A backup opened and saved again in Notepad starts with a byte-order mark.
  const belge = JSON.parse(String(metin).replace(/^\uFEFF/, ''));
  if (!duzNesneMi(belge) || !Array.isArray(belge.dosyalar)) throw new Error('Geçersiz yedek dosyası');
  return belge;
}

Object.assign(Saf, { yedekAdi, otomatikYedekAdi, yedekMetni, yedekOku });
