// The file list: which files a filter and a search text let through, the short
// texts of its table, and the copy of a whole file.

// Lower case by Turkish rules on both sides of a search: I is ı and İ is i,
// whatever language the browser itself runs in. Text pasted from elsewhere
// may write İ or ş as a letter and a separate mark: composed first, it reads
// as the letter the clerk types.
function trKucuk(s) {
  return String(s == null ? '' : s)
    .normalize('NFC')
    .replace(/I/g, 'ı')
    .replace(/İ/g, 'i')
    .toLowerCase();
}

// What a search looks in: the sale number, the judgment, the co-owners'
// names and where the properties lie.
function aramaDegerleri(f) {
  const ilam = f.ilam || {};
  const degerler = [f.satisNo, ilam.mahkeme, ilam.esas, ilam.karar, ilam.kararTarihi, ilam.kesinlesme];
  for (const p of Array.isArray(f.paydaslar) ? f.paydaslar : []) if (p) degerler.push(p.ad);
  for (const t of Array.isArray(f.tasinmazlar) ? f.tasinmazlar : []) {
    if (t) degerler.push(t.ilce, t.mahalle, t.ada, t.parsel);
  }
  return degerler.filter((d) => d != null && d !== '').map(trKucuk);
}

// Files by status ("acik" the default, "kapali", "tum") and search text, in
// stored order. A file with any status but "kapali" is open.
function dosyaFiltrele(dosyalar, filtre, q) {
  const aranan = trKucuk(q).trim();
  return (dosyalar || []).filter((f) => {
    const kapali = f.durum === 'kapali';
    if (filtre === 'kapali' ? !kapali : filtre !== 'tum' && kapali) return false;
    return !aranan || aramaDegerleri(f).some((d) => d.includes(aranan));
  });
}

// "2025/412 E. / 2026/198 K."; the case number alone while there is no decision number.
function ilamKisa(f) {
  const ilam = f.ilam || {};
  const esas = ilam.esas == null ? '' : String(ilam.esas);
  return ilam.karar ? esas + ' E. / ' + ilam.karar + ' K.' : esas;
}

// "Yeni Mahallesi 1234/5; Bağlar Köyü 210/17".
function tasinmazKisa(f) {
  const bos = (x) => (x == null ? '' : String(x));
  return (Array.isArray(f.tasinmazlar) ? f.tasinmazlar : [])
    .map((t) => (t ? bos(t.mahalle) + ' ' + bos(t.ada) + '/' + bos(t.parsel) : ''))
    .join('; ');
}

// A copy of a whole file, to start a similar case from: everything is kept
// (status, parties with their identifiers, services, stages, notes) except
// that it is a file of its own, never the sample, numbered "… (kopya)".
function dosyaKopyasi(f) {
  const kopya = JSON.parse(JSON.stringify(f));
  kopya.id = uid();
  kopya.satisNo = (f.satisNo == null ? '' : String(f.satisNo)) + ' (kopya)';
  kopya.ornek = false;
  return dosyaNormalize(kopya);
}

Object.assign(Saf, { trKucuk, dosyaFiltrele, ilamKisa, tasinmazKisa, dosyaKopyasi });
