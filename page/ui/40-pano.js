// The dashboard: the day's overview of every open file, and the actions that
// create, copy, close or reopen and delete a whole file.

// Route of a file's tab; identifiers come from the document, so they are
// encoded for the address and escaped for the markup by the callers.
function dosyaYolu(f, sekme) {
  return '#/dosya/' + encodeURIComponent(f.id) + '/' + sekme;
}

function yeniDosyaDugmesi() {
  return '<button type="button" class="btn p" data-act="yeniDosya">+ Yeni satış dosyası</button>';
}

function panoBaslik(bugun) {
  const a = data.ayarlar;
  let alt = C.trDate(bugun) + ' ' + C.gunAdi(bugun);
  const mahkeme = String(a.mahkemeAdi == null ? '' : a.mahkemeAdi).trim();
  if (mahkeme) alt += ' · ' + mahkeme + ' ' + String(a.birimAdi == null ? '' : a.birimAdi);
  return (
    '<div class="ekran-bas"><div><h1>Pano</h1>' +
    `<p class="sub">${esc(alt)}</p></div><span class="spacer"></span>` +
    yeniDosyaDugmesi() +
    '<button type="button" class="btn" data-act="ornekDosya">Örnek dosya oluştur</button></div>'
  );
}

function panoUyarilari(bugun) {
  let html = '';
  if (kurulumGerekli(data.ayarlar)) {
    html +=
      '<div class="alert uyari"><strong>İlk kurulum:</strong> Yazılarınızın başlığında ve imza bloğunda ' +
      'kullanılacak mahkeme adı, satış memuru adı ve banka hesabını girin. ' +
      '<a href="#/ayarlar?ilk=1">Ayarlar’a git →</a></div>';
  }
  if (tarifeUyarisi(data.ayarlar, bugun)) {
    html +=
      '<div class="alert uyari row"><span><strong>Yeni yıl tarifeleri:</strong> Harçlar, satış gideri, bilirkişi ' +
      'ücreti, tebligat ücreti ve ilan limitleri her yıl değişir. Programdaki tutarlar ' +
      `${TARIFE_YILI} yılına aittir. <a href="#/ayarlar">Ayarlar’dan güncelleyin →</a></span>` +
      '<span class="spacer"></span><button type="button" class="btn sm" data-act="tarifeTamam">Güncelledim</button></div>';
  }
  return html;
}

function baslangicKarti() {
  return (
    '<div class="card baslangic"><h3>Nereden başlamalıyım?</h3><ol>' +
    '<li><a href="#/rehber/baslangic">Rehber → İlk gün</a> sayfasını okuyun (5 dakika).</li>' +
    '<li>“Örnek dosya oluştur” düğmesiyle dolu bir satış dosyası oluşturun; Belgeler sekmesinden her yazıyı ' +
    'açıp inceleyin.</li>' +
    '<li>Gerçek bir satış için “+ Yeni satış dosyası” açın; ilam, paydaş ve taşınmaz bilgilerini girin.</li>' +
    '<li>Dosyanın İş akışı sekmesindeki adımları sırayla tamamlayın; adımlardaki düğmeler ilgili yazıyı hazırlar.</li>' +
    '</ol></div>'
  );
}

function sayac(n, etiket, sinif) {
  return `<div class="stat"><div class="n${sinif ? ' ' + sinif : ''}">${n}</div><div class="l">${esc(etiket)}</div></div>`;
}

function yaklasanKart(tarihler) {
  let govde;
  if (!tarihler.length) {
    govde =
      '<div class="empty">Yaklaşan tarih yok. Tarihler; tebligat, kıymet takdiri, satış takvimi ve ihale ' +
      'bilgileri girildikçe burada görünür.</div>';
  } else {
    const satirlar = tarihler.map((e) => {
      const kalan = kalanYazi(e.kalan);
      const kalanHtml = kalan.sinif ? `<span class="${kalan.sinif}">${kalan.metin}</span>` : kalan.metin;
      const no = e.f.satisNo == null ? '' : String(e.f.satisNo);
      return (
        `<tr><td class="tarih">${C.trDate(e.t)} <span class="muted">${C.gunAdi(e.t)}</span></td>` +
        `<td class="kalan">${kalanHtml}</td>` +
        `<td><a href="${esc(dosyaYolu(e.f, 'ozet'))}">${esc(no || '—')}</a></td><td>${esc(e.olay)}</td></tr>`
      );
    });
    govde =
      '<table class="t yaklasan"><thead><tr><th>Tarih</th><th>Kalan</th><th>Dosya</th><th>Olay</th></tr></thead>' +
      `<tbody>${satirlar.join('')}</tbody></table>`;
  }
  return (
    '<div class="card"><h3>Yaklaşan tarihler ve süreler <span class="muted small">(son 10 gün – önümüzdeki 45 gün)</span></h3>' +
    govde +
    '</div>'
  );
}

function ilerlemeCubugu(il) {
  const oran = Math.round((100 * il.yap) / il.top);
  const kesir = il.yap + '/' + il.top;
  return (
    `<div class="progress" title="${kesir}"><div style="width:${oran}%"></div></div>` +
    `<div class="small muted">${kesir} adım</div>`
  );
}

function kontrolRozeti(r) {
  let html = '';
  if (r.hata) html += `<span class="badge bad">${r.hata} hata</span> `;
  if (r.uyari) html += `<span class="badge warn">${r.uyari} uyarı</span>`;
  return html || '<span class="badge ok">temiz</span>';
}

function acikDosyalarKarti(acik) {
  let govde;
  if (!acik.length) {
    govde = '<div class="empty">Henüz dosya yok.</div>';
  } else {
    const satirlar = acik.map((r) => {
      const f = r.f;
      const sira = r.ilerleme.sira;
      const sonraki = sira
        ? `<a href="${esc(dosyaYolu(f, 'akis') + '?ac=' + encodeURIComponent(sira.k))}">${esc(sira.baslik)}</a>`
        : '<span class="ok-t">Tamamlandı</span>';
      return (
        `<tr><td><a href="${esc(dosyaYolu(f, 'ozet'))}"><strong>${esc(dosyaBaslik(f))}</strong></a>` +
        (f.ornek ? ' <span class="badge info">örnek</span>' : '') +
        `</td><td class="ilerleme">${ilerlemeCubugu(r.ilerleme)}</td><td>${sonraki}</td>` +
        `<td class="kontrol">${kontrolRozeti(r)}</td></tr>`
      );
    });
    govde =
      '<table class="t acik-dosyalar"><thead><tr><th>Dosya</th><th>İlerleme</th><th>Sıradaki adım</th>' +
      `<th>Kontrol</th></tr></thead><tbody>${satirlar.join('')}</tbody></table>`;
  }
  return `<div class="card"><h3>Açık dosyalar ve sıradaki adım</h3>${govde}</div>`;
}

function vPano() {
  const bugun = C.today();
  const p = panoVerisi(data.dosyalar, bugun);
  return (
    panoBaslik(bugun) +
    panoUyarilari(bugun) +
    (data.dosyalar.length ? '' : baslangicKarti()) +
    '<div class="grid g4 sayaclar">' +
    sayac(p.acik.length, 'Açık dosya') +
    sayac(p.yakin, '7 gün içindeki tarih/süre') +
    sayac(p.hata, 'Giderilmesi gereken hata', p.hata > 0 ? 'bad-t' : 'ok-t') +
    sayac(p.kapali, 'Kapanan dosya') +
    '</div>' +
    yaklasanKart(p.tarihler) +
    acikDosyalarKarti(p.acik)
  );
}

// The file an action's button names; nothing when it has gone meanwhile.
function eylemDosyasi(el) {
  return byId(data.dosyalar, el.getAttribute('data-id') || el.getAttribute('data-d'));
}

Object.assign(ACT, {
  yeniDosya: () => {
    const f = dosyaNormalize(yeniDosyaObj());
    data.dosyalar.push(f);
    kaydet();
    go(dosyaYolu(f, 'genel'));
  },
  ornekDosya: () => {
    const f = ornekDosya();
    data.dosyalar.push(f);
    kaydet();
    toast('Örnek dosya oluşturuldu.', 'ok');
    go(dosyaYolu(f, 'ozet'));
  },
  dosyaSil: (el) => {
    const f = eylemDosyasi(el);
    if (!f) return;
    if (!confirm('“' + dosyaBaslik(f) + '” silinsin mi? Bu işlem geri alınamaz (otomatik yedekler hariç).')) return;
    data.dosyalar.splice(data.dosyalar.indexOf(f), 1);
    kaydet();
    go('#/dosyalar');
  },
  dosyaDurum: (el) => {
    const f = eylemDosyasi(el);
    if (!f) return;
    f.durum = f.durum === 'kapali' ? 'acik' : 'kapali';
    kaydet();
    render(true);
  },
  dosyaKopya: (el) => {
    const f = eylemDosyasi(el);
    if (!f) return;
    const kopya = dosyaKopyasi(f);
    data.dosyalar.push(kopya);
    kaydet();
    go(dosyaYolu(kopya, 'genel'));
  },
});
