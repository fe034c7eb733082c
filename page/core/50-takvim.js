// Sale calendar: the notice, two seven-day auctions on the sales portal and
// every date that follows from them, checked against İİK 114 and the holiday
// map, and lawful dates to propose.

// Notice and auction starts → derived dates `s`, errors `hata`, warnings
// `uyari`, each list in the order the checks run.
function takvim(p) {
  p = p || {};
  const h = p.h || {};
  const ilan = p.ilan || '';
  const s = { ilan, enErken1: ilan ? nextWorkday(addDays(ilan, 15), h) : '' };
  const hata = [];
  const uyari = [];
  const tatilAdi = (t) => gunNotu(t, h) || 'tatil';

  // Start and end of auction n, and the dates around its end. Null when the
  // start carries no readable date.
  const artirma = (n, deger) => {
    const { t, h: saat } = splitDT(deger);
    if (!t || !d(t)) return null;
    const bit = addDays(t, 7);
    const odeme = sure(nextWorkdayAfter(bit, h), 7, 'gun', h).son;
    Object.assign(s, {
      ['art' + n + 'Bas']: deger,
      ['art' + n + 'Bit']: bit + (saat ? 'T' + saat : ''),
      // Cash may be paid in until 23.30 of the day before the end, whatever day
      // that is; a bank letter needs an office day.
      ['teminatNakit' + n]: addDays(bit, -1) + 'T23:30',
      ['teminatMektup' + n]: prevWorkdayBefore(bit, h),
      ['sonuc' + n]: nextWorkdayAfter(bit, h),
      ['odeme' + n]: odeme,
      ['fesih' + n]: odeme,
    });
    return { t, bit };
  };

  const a1 = artirma(1, p.art1Bas);
  if (a1) {
    const gun = ilan ? diffDays(ilan, a1.t) : null;
    if (gun != null && gun < 15) {
      hata.push(
        'İlan ile 1. artırma başlangıcı arasında en az 15 gün olmalı (İİK 114). Şu an: ' +
          gun +
          ' gün. En erken: ' +
          trDate(addDays(ilan, 15)) +
          '.'
      );
    }
    if (!isWorkday(a1.bit, h)) {
      uyari.push('1. artırmanın bitiş günü (' + trDate(a1.bit) + ') ' + tatilAdi(a1.bit) + '. Bitişi iş gününe getirmeniz önerilir.');
    }
    if (!isWorkday(a1.t, h)) {
      uyari.push('1. artırma başlangıcı (' + trDate(a1.t) + ') ' + tatilAdi(a1.t) + '.');
    }
    s.enGec2 = addMonths(a1.bit, 1);
  }

  const a2 = artirma(2, p.art2Bas);
  if (a2) {
    if (a1 && a2.t <= a1.bit) hata.push('2. artırma, 1. artırma bittikten sonra başlamalı.');
    if (s.enGec2 && a2.t > s.enGec2) {
      hata.push('2. artırmanın başlangıcı, 1. artırmanın bitiminden itibaren 1 ayı geçemez (en geç ' + trDate(s.enGec2) + ').');
    }
    if (!isWorkday(a2.bit, h)) {
      uyari.push('2. artırmanın bitiş günü (' + trDate(a2.bit) + ') ' + tatilAdi(a2.bit) + '. Bitişi iş gününe getirmeniz önerilir.');
    }
  }

  // Law 7589 changed İİK 114 only for notices from 31.07.2026 on.
  if (ilan && ilan < '2026-07-31') {
    uyari.push(
      "İlan tarihi 31.07.2026'dan önce: 7589 sayılı Kanunla İİK 114'te yapılan değişiklikler bu artırmaya UYGULANMAZ (Geçici m.1). Eski hükümler geçerlidir."
    );
  }
  return { s, hata, uyari };
}

// Suggested start of auction 1: a working day 16 days after the notice, one
// day more than the legal minimum.
function oneriArt1(ilan, h) {
  return ilan ? nextWorkday(addDays(ilan, 16), h) : '';
}

// Suggested start of auction 2: two weeks after the end of auction 1, moved so
// that it ends on a working day, but never later than one month after that end.
function oneriArt2(art1Bit, h) {
  const b = String(art1Bit || '').slice(0, 10);
  if (!b) return '';
  let t = nextWorkday(addDays(b, 14), h);
  for (let i = 0; i < 10 && !isWorkday(addDays(t, 7), h); i++) t = nextWorkday(addDays(t, 1), h);
  const enGec = addMonths(b, 1);
  return t > enGec ? enGec : t;
}

// Lawful dates for a calendar: a notice already entered is kept; otherwise the
// notice goes on the day the valuation becomes final when that is still ahead,
// else two days from today, on a working day. Both auction starts are always
// proposed anew, at 10:00, with auction 1 ending on a working day.
function takvimOneri(p) {
  p = p || {};
  const h = p.h || {};
  const bugun = p.bugun || today();
  let ilan = p.ilan || '';
  if (!ilan) ilan = nextWorkday(p.kesinlesme && p.kesinlesme > bugun ? p.kesinlesme : addDays(bugun, 2), h);
  let a1 = oneriArt1(ilan, h);
  for (let i = 0; i < 10 && !isWorkday(addDays(a1, 7), h); i++) a1 = nextWorkday(addDays(a1, 1), h);
  const a2 = a1 ? oneriArt2(addDays(a1, 7), h) : '';
  return { ilan, art1Bas: a1 ? a1 + 'T10:00' : '', art2Bas: a2 ? a2 + 'T10:00' : '' };
}

Object.assign(Core, { takvim, oneriArt1, oneriArt2, takvimOneri });
