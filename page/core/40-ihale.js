// Money rules of an auction: the minimum bid with the guarantee, and the
// financial statement of the buyer's and the sellers' taxes and fees.

// Minimum bid and guarantee. A bid is valid only when it is strictly greater
// than `esik`. Nothing is rounded here; the screens print with `tl`.
function esik(p) {
  p = p || {};
  const muhammen = num(p.muhammen);
  // First auction among the heirs who own the property: 100 % of the value.
  const oran = p.mirasci ? 1 : 0.5;
  const taban = muhammen * oran;
  const ruchanli = num(p.ruchanli);
  // Preferential claims replace the base when larger; they are not added.
  const esas = Math.max(taban, ruchanli);
  const masraf = num(p.masraf);
  // An empty setting means the legal 10 %; a typed 0 means no guarantee.
  const bos = p.teminatYuzde == null || String(p.teminatYuzde).trim() === '';
  const teminatYuzde = bos ? 10 : num(p.teminatYuzde);
  return { oran, taban, ruchanli, esas, masraf, esik: esas + masraf, teminat: (muhammen * teminatYuzde) / 100 };
}

// Auction financial statement. Shares come in already read (fractions of 1),
// amounts may come as typed. The buyer's total and what he pays in are summed
// from unrounded parts and rounded once.
function ihaleHesap(p) {
  p = p || {};
  const kirp = (x) => Math.min(1, Math.max(0, num(x)));
  const bedel = num(p.bedel);
  const aliciPay = kirp(p.aliciPay);
  const istisnaPay = kirp(p.istisnaPay);

  // A co-owner buyer does not buy his own share; exempt legal entities'
  // shares (KDV 17/4-r) carry no VAT.
  const satilanOran = Math.max(0, 1 - aliciPay);
  const kdvMatrah = bedel * Math.max(0, 1 - aliciPay - istisnaPay);
  const kalemler = Array.isArray(p.kalemler) && p.kalemler.length > 0 ? p.kalemler : [{ oran: 0, pay: 1 }];
  const kdvDetay = kalemler.map((k) => {
    k = k || {};
    const oran = num(k.oran);
    const matrah = kdvMatrah * num(k.pay);
    return { oran, matrah, kdv: (matrah * oran) / 100, aciklama: k.aciklama || '' };
  });
  const kdv = kdvDetay.reduce((top, k) => top + k.kdv, 0);

  const damgaMatrah = p.damgaTamBedel === false ? bedel * satilanOran : bedel;
  const damga = (damgaMatrah * num(p.damgaBinde)) / 1000;
  // The buyer's purchase fee and the sellers' sale fee are the same amount.
  const harc = (bedel * satilanOran * num(p.tapuBinde)) / 1000;
  const doner = num(p.donerSermaye);

  let mahsup = 0;
  if (aliciPay > 0) {
    mahsup =
      p.mahsupTutar != null
        ? Math.max(0, num(p.mahsupTutar))
        : Math.max(0, bedel * aliciPay - num(p.payDusulecekGider) * aliciPay - num(p.aliciPayKesinti));
  }
  const toplamYuk = bedel + kdv + damga + harc + doner;

  return {
    bedel,
    satilanOran,
    kdvMatrah,
    kdvDetay,
    kdv: round2(kdv),
    damgaMatrah,
    damga: round2(damga),
    alimHarci: round2(harc),
    satisHarci: round2(harc),
    doner,
    toplamYuk: round2(toplamYuk),
    mahsup: round2(mahsup),
    odenecek: round2(toplamYuk - mahsup),
  };
}

Object.assign(Core, { esik, ihaleHesap });
