// The file list: open, closed or all files, with a search over numbers,
// judgment, co-owners and properties.

const DOSYA_FILTRELERI = [
  ['acik', 'Açık'],
  ['kapali', 'Kapalı'],
  ['tum', 'Tümü'],
];

function dosyaListesiYolu(filtre, q) {
  return '#/dosyalar?f=' + encodeURIComponent(filtre) + (q ? '&q=' + encodeURIComponent(q) : '');
}

function dosyaSatiri(f) {
  const il = ilerleme(f);
  const no = f.satisNo == null ? '' : String(f.satisNo);
  const ozet = esc(dosyaYolu(f, 'ozet'));
  return (
    `<tr><td><a href="${ozet}"><strong>${esc(no || '(numarasız)')}</strong></a>` +
    (f.ornek ? ' <span class="badge info">örnek</span>' : '') +
    (f.durum === 'kapali' ? ' <span class="badge">kapalı</span>' : '') +
    `</td><td>${esc(ilamKisa(f))}</td><td>${esc(tasinmazKisa(f))}</td>` +
    `<td class="num">${Array.isArray(f.paydaslar) ? f.paydaslar.length : 0}</td>` +
    `<td class="num">${il.yap}/${il.top}</td>` +
    `<td class="num dugmeler"><a class="btn sm" href="${ozet}">Aç</a> ` +
    `<button type="button" class="btn sm bad" data-act="dosyaSil" data-id="${esc(f.id)}">Sil</button></td></tr>`
  );
}

function vDosyalar(params) {
  const p = params || {};
  const filtre = p.f === 'kapali' || p.f === 'tum' ? p.f : 'acik';
  const q = p.q || '';
  const liste = dosyaFiltrele(data.dosyalar, filtre, q);

  // The search runs when the text is committed: Enter, or leaving the field.
  after.push(() => {
    const alan = eleman('dosyaAra');
    alan.addEventListener('change', () => go(dosyaListesiYolu(filtre, alan.value)));
  });

  const dugmeler = DOSYA_FILTRELERI.map(
    ([k, ad]) => `<a class="btn${k === filtre ? ' p' : ''}" href="${esc(dosyaListesiYolu(k))}">${esc(ad)}</a>`,
  ).join('');
  const tablo = liste.length
    ? '<table class="t dosya-listesi"><thead><tr><th>Satış no</th><th>İlam</th><th>Taşınmaz</th>' +
      '<th class="num">Paydaş</th><th class="num">İlerleme</th><th></th></tr></thead>' +
      `<tbody>${liste.map(dosyaSatiri).join('')}</tbody></table>`
    : '<div class="empty">Dosya bulunamadı.</div>';
  return (
    `<div class="ekran-bas"><h1>Dosyalar</h1><span class="spacer"></span>${yeniDosyaDugmesi()}</div>` +
    `<div class="row filtre"><div class="dugme-grubu">${dugmeler}</div>` +
    `<input type="search" id="dosyaAra" placeholder="Ara: dosya no, paydaş, ada/parsel… (Enter)" value="${esc(q)}">` +
    '</div>' +
    `<div class="card">${tablo}</div>`
  );
}
