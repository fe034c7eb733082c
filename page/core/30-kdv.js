// VAT rate of a property sold for the dissolution of co-ownership. The rate
// printed in the sale notice must be right: a wrong one can void the auction.

// Facts of the property → VAT line items, effective rate, explanation and
// warnings. Input that decides no rate gives no items and warnings naming what
// is missing; the warning about the taxable event always comes last.
function kdvOran(p) {
  p = p || {};
  const kalemler = [];
  const uyarilar = [];
  let aciklama = '';
  const kalem = (oran, pay, metin) => kalemler.push({ oran, pay, aciklama: metin });
  const net = num(p.netM2);

  if (p.nitelik === 'isyeri' || p.nitelik === 'diger') {
    kalem(20, 1, p.nitelik === 'isyeri' ? 'İşyeri (dükkân, ofis, depo vb.)' : 'Konut ve arsa dışındaki taşınmazlar');
    aciklama = 'Genel oran %20 uygulanır.';
  } else if (p.nitelik === 'arsa') {
    kalem(10, 1, 'Arsa / arazi / tarla');
    aciklama = "Arsa ve arazi teslimlerinde oran %10'dur (1.4.2022'den itibaren %8, 10.7.2023'ten itibaren %10).";
    uyarilar.push(
      'Üzerinde bina bulunan arsalarda arsanın binanın bütünleyici parçası (mütemmim cüz) sayılıp sayılmadığına göre oran değişir; bilirkişiden arsa ve yapı değerlerini ayrı göstermesini isteyin.'
    );
  } else if (p.nitelik === 'konut') {
    if (net === 0) {
      uyarilar.push('Konutun NET alanını girin (brüt değil). Net alan bilirkişi raporundan / proje veya iskândan alınır.');
    }
    // Exactly 150 m² is not graded: only the area above 150 m² carries 20 %.
    const buyuk = net > 150;
    // Graded at 150 m²: urban renewal (law 6306) whatever the permit date,
    // and dwellings with a permit from 1.4.2022 on.
    const kademe = p.kentsel
      ? {
          oran: 1,
          kisim: "150 m²'ye isabet eden kısım (6306 kentsel dönüşüm)",
          kademeli: "6306 sayılı Kanun kapsamında: net alanın 150 m²'lik kısmı %1, aşan kısım %20 (kademeli).",
          tek: "Net 150 m²'ye kadar konut (6306 kentsel dönüşüm)",
          tekAciklama: "6306 kapsamında net 150 m²'ye kadar konut %1.",
        }
      : p.ruhsat === 'r2022sonrasi'
        ? {
            oran: 10,
            kisim: "150 m²'ye isabet eden kısım",
            kademeli: "Yapı ruhsatı 1.4.2022 ve sonrası: net alanın 150 m²'lik kısmı %10, aşan kısım %20 (kademeli).",
            tek: "Net 150 m²'ye kadar konut (ruhsat 1.4.2022 ve sonrası)",
            tekAciklama: "Yapı ruhsatı 1.4.2022 ve sonrası olan net 150 m²'ye kadar konutlarda %10.",
          }
        : null;
    if (kademe && buyuk) {
      kalem(kademe.oran, 150 / net, kademe.kisim);
      kalem(20, (net - 150) / net, "150 m²'yi aşan kısım");
      aciklama = kademe.kademeli;
    } else if (kademe) {
      kalem(kademe.oran, 1, kademe.tek);
      aciklama = kademe.tekAciklama;
    } else if (p.ruhsat === 'r2013oncesi' || p.ruhsat === 'r2013_2016' || p.ruhsat === 'r2017_2022') {
      if (buyuk) {
        kalem(20, 1, "Net alanı 150 m²'yi aşan konut");
        aciklama = "Yapı ruhsatı 1.4.2022 öncesi olan ve net alanı 150 m²'yi aşan konutlarda %20.";
      } else {
        let oran = 1;
        let neden = "Net 150 m²'ye kadar konut";
        // Luxury dwellings in a metropolis with a permit of 2013-2022: the
        // land's unit tax value decides; a value equal to a limit takes the
        // higher rate.
        if (p.ruhsat !== 'r2013oncesi' && p.buyuksehir && p.luks) {
          const [alt, ust] = p.ruhsat === 'r2013_2016' ? [500, 1000] : [1000, 2000];
          const birim = num(p.arsaBirim);
          if (birim === 0) {
            uyarilar.push('Büyükşehirde lüks/1. sınıf konut: emlak vergisine esas ARSA BİRİM m² VERGİ DEĞERİNİ belediyeden sorun.');
          }
          const bas = 'Büyükşehir, lüks/1. sınıf, arsa birim m² değeri ';
          if (birim >= ust) {
            oran = 20;
            neden = bas + '≥ ' + fmt(ust, 0) + ' TL';
          } else if (birim >= alt) {
            oran = 10;
            neden = bas + fmt(alt, 0) + '–' + fmt(ust, 0) + ' TL arası';
          } else {
            neden = bas + fmt(alt, 0) + " TL'nin altında";
          }
        }
        kalem(oran, 1, neden);
        aciklama =
          "Yapı ruhsatı 1.4.2022 öncesi, net 150 m²'ye kadar konut: kural %1; ruhsatı 2013–2022 arası alınmış, büyükşehirde lüks/1. sınıf inşaatlarda arsa birim m² vergi değerine göre %10 veya %20.";
      }
    } else {
      uyarilar.push('Yapı ruhsatı tarihini seçin (belediyeden sorulur). Ruhsat tarihi KDV oranını belirler.');
    }
  }

  uyarilar.push(
    'Oran, vergiyi doğuran olay (ihalenin kesinleşmesi) tarihindeki mevzuata göre uygulanır; tereddütte vergi dairesinden yazılı görüş alın. İlanda yanlış KDV oranı yazılması ihalenin feshi sebebi sayılabilir.'
  );
  const etkinOran = kalemler.reduce((top, k) => top + k.oran * k.pay, 0);
  return { kalemler, etkinOran, aciklama, uyarilar };
}

// Line items → the short rate text of notices and letters: "%20" for one item,
// "<description> %<rate>" for each of several, joined by "; ".
function kdvMetni(kalemler) {
  if (!Array.isArray(kalemler) || kalemler.length === 0) return '';
  if (kalemler.length === 1) return '%' + kalemler[0].oran;
  return kalemler.map((k) => k.aciklama + ' %' + k.oran).join('; ');
}

// A property's VAT as notices print it and as the auction arithmetic uses it.
// A manual rate text wins for printing; the stored line items win for
// arithmetic, and without them the manual rate applies to the whole price.
function kdvTasinmaz(t) {
  t = t || {};
  const liste = Array.isArray(t.kdvKalemler) ? t.kdvKalemler : [];
  const manuel = t.kdvManuel == null ? '' : String(t.kdvManuel);
  return {
    metin: manuel.trim() !== '' ? manuel : kdvMetni(liste),
    kalemler: liste.length > 0 ? liste : [{ oran: num(manuel.replace('%', '')), pay: 1 }],
  };
}

Object.assign(Core, { kdvOran, kdvMetni, kdvTasinmaz });
