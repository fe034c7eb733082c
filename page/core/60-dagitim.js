// After the sale: the distribution of the price among the co-owners, the
// advance of costs before the sale work begins, and the kind of newspaper
// notice the appraised value calls for.

// Price → common costs and improvements first, the rest by shares; each seller
// bears the land-registry sale fee on his part of the price and the liens on
// his own share. Each row is rounded on its own, no remainder is carried.
function paylastirma(p) {
  p = p || {};
  const tutarli = (liste) => (Array.isArray(liste) ? liste : []).filter((k) => k && num(k.tutar) !== 0);
  const topla = (liste) => liste.reduce((top, k) => top + num(k.tutar), 0);

  const bedel = num(p.bedel);
  const ortak = tutarli(p.ortak);
  const muhdesat = tutarli(p.muhdesat);
  const ortakTop = topla(ortak);
  const muhTop = topla(muhdesat);
  // Not clamped: costs above the price show as a negative amount.
  const dagitilacak = bedel - ortakTop - muhTop;
  const binde = num(p.satisHarciBinde);
  // An empty identifier names nobody: no buyer, no owner of an improvement.
  const ayniKisi = (id, paydas) => id != null && id !== '' && id === paydas.id;

  let payToplam = 0;
  const satirlar = (Array.isArray(p.paydaslar) ? p.paydaslar : []).map((ps) => {
    ps = ps || {};
    const oran = payOran(ps.pay);
    payToplam += oran;
    const brut = dagitilacak * oran;
    const muh = topla(muhdesat.filter((k) => ayniKisi(k.sahipId, ps)));
    const alici = ayniKisi(p.aliciId, ps);
    // The fee is on the price, so common costs do not lower it; the buyer does
    // not sell his own share.
    const satisHarci = alici ? 0 : (bedel * oran * binde) / 1000;
    const kesinti = tutarli(ps.kesinti);
    const kesintiTop = topla(kesinti);
    return {
      id: ps.id,
      ad: ps.ad,
      pay: ps.pay,
      oran,
      brut: round2(brut),
      muhdesat: round2(muh),
      satisHarci: round2(satisHarci),
      kesinti,
      kesintiTop: round2(kesintiTop),
      net: round2(brut + muh - satisHarci - kesintiTop),
      alici,
    };
  });

  const uyari = [];
  if (satirlar.length > 0 && Math.abs(payToplam - 1) > 0.0001) {
    uyari.push('Payların toplamı 1 (tam) değil: ' + fmt(payToplam, 6) + '. Payları kontrol edin.');
  }
  for (const r of satirlar) {
    if (r.net < 0) {
      uyari.push(
        (r.ad == null ? '' : r.ad) +
          ' için kesintiler payını aşıyor (' +
          tl(r.net) +
          '). Fazla kısım için sıra cetveli/İİK 140-142 hükümlerini değerlendirin.'
      );
    }
  }

  return { bedel, ortak, ortakTop: round2(ortakTop), muhTop: round2(muhTop), dagitilacak: round2(dagitilacak), satirlar, uyari };
}

// Advance of costs by the sales cost tariff and item by item; the greater of
// the two is suggested. Empty inputs count as 0, an empty number of properties
// as one property.
function avans(p) {
  p = p || {};
  const n = (alan) => num(p[alan]);
  const adet = Math.max(1, Math.floor(n('tasinmazSayisi')));
  // The further properties may pay less, but never less than half.
  const indirim = Math.min(50, Math.max(0, n('indirimYuzde')));
  const tarife = n('tarifeTasinmaz');
  const tarifeTop = tarife + (adet - 1) * tarife * (1 - indirim / 100);
  const tebligat = n('kisiSayisi') * n('tebligatAsama') * n('tebligatUcret') + n('eTebligatSayi') * n('eTebligatUcret');
  const bilirkisi = n('bilirkisiSayi') * n('bilirkisiUcret');
  const detayTop = tebligat + bilirkisi + n('ilan') + n('yol') + n('diger');
  return {
    tarifeTop: round2(tarifeTop),
    tebligat: round2(tebligat),
    bilirkisi: round2(bilirkisi),
    detayTop: round2(detayTop),
    oneri: round2(Math.max(tarifeTop, detayTop)),
  };
}

// Appraised value and the two notice limits → where the sale notice must also
// be published; the empty text without a value.
function ilanTuru(muhammen, l1, l2) {
  const deger = num(muhammen);
  if (deger === 0) return '';
  const limit1 = num(l1);
  const limit2 = num(l2);
  if (deger <= limit1) {
    return (
      'Muhammen bedel ' +
      tl(limit1) +
      "'ye kadar: gazete / internet haber sitesi ilanı yapılıp yapılmayacağına alakadarların menfaatine göre satış memurluğunca karar verilir."
    );
  }
  if (deger < limit2) {
    return (
      'Muhammen bedel ' +
      tl(limit1) +
      ' – ' +
      tl(limit2) +
      ' arası: satışın yapılacağı yerde yayınlanan resmî ilan hakkını haiz bir YEREL gazete veya bir internet haber sitesinde Basın İlan Kurumu aracılığıyla ilan yapılır.'
    );
  }
  return (
    'Muhammen bedel ' +
    tl(limit2) +
    ' ve üzeri: bir internet haber sitesinde veya yurt genelinde dağıtılan (günlük fiili satışı 50.000 üzeri) resmî ilan hakkını haiz bir gazetede Basın İlan Kurumu aracılığıyla ilan yapılır.'
  );
}

Object.assign(Core, { paylastirma, avans, ilanTuru });
