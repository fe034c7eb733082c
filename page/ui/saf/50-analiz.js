// File analysis: what is wrong or missing in a sale file, which dates and time
// limits follow from it, and how far the procedure has come. Everything here
// reads the file, the fee settings of `data` and the holiday map `H`, changes
// nothing and is recomputed at every drawing; nothing of it is stored.

const { tebligKisileri, tebligTarihi, kiymetDurum, ilanDurum, payToplam, ilerleme, dosyaBaslik, analiz } =
  (function () {
    // A typed text, trimmed; a field holding only blanks counts as empty.
    const metin = (x) => (x == null ? '' : String(x).trim());
    const liste = (x) => (Array.isArray(x) ? x : []);
    const kayit = (x) => (x && typeof x === 'object' ? x : {});
    const sahip = (o, k) => Object.prototype.hasOwnProperty.call(o, k);

    // Encumbrances whose holders are served the valuation and the notice.
    const HAK_SAHIBI = new Map([
      ['ipotek', 'İpotek alacaklısı'],
      ['haciz', 'Haciz alacaklısı'],
      ['serh', 'Şerh sahibi'],
      ['irtifak', 'İrtifak hakkı sahibi'],
    ]);

    const etiket = (i) => i + 1 + " no'lu taşınmaz";

    // Last day of a 7-day limit: the day of service is not counted and a last
    // day on a weekend or full holiday moves to the next working day.
    const yediGun = (t) => {
      const s = C.sure(t, 7, 'gun', H);
      return s ? s.son : '';
    };

    function tebligKisileri(f) {
      const kisiler = [];
      for (const p of liste(f.paydaslar)) {
        let sifat = p.olu ? 'Paydaş — MÜTEVEFFA (tebligat mirasçılarına)' : 'Paydaş';
        if (metin(p.vekil)) sifat += ' — vekili ' + metin(p.vekil);
        if (p.kisitli) sifat += ' — kısıtlı (vasiye)';
        const kisi = { key: 'p:' + p.id, ad: metin(p.ad) || '(adsız paydaş)', sifat };
        // The dead are served through their heirs, who are entered as extra parties.
        if (p.olu) kisi.olu = true;
        kisiler.push(kisi);
      }
      for (const e of liste(f.ekIlgili)) {
        if (!e || typeof e !== 'object') continue;
        kisiler.push({ key: 'e:' + e.id, ad: metin(e.ad) || '(adsız)', sifat: metin(e.sifat) || 'İlgili', ek: e });
      }
      liste(f.tasinmazlar).forEach((t, i) => {
        for (const y of liste(t.takyidat)) {
          const lehdar = metin(y.lehdar);
          if (!HAK_SAHIBI.has(y.tur) || !lehdar) continue;
          const dosyaNo = metin(y.dosyaNo);
          kisiler.push({
            key: 't:' + y.id,
            ad: dosyaNo ? lehdar + ' (' + dosyaNo + ')' : lehdar,
            sifat: HAK_SAHIBI.get(y.tur) + ' — ' + etiket(i),
          });
        }
      });
      return kisiler;
    }

    // Electronic service counts as made at the end of the fifth day after
    // sending; the entered date is the sending date. Those five days are
    // calendar days, never moved off a holiday.
    function tebligTarihi(rec, alan) {
      if (!rec || typeof rec !== 'object') return '';
      const t = metin(rec[alan]);
      if (!t) return '';
      return rec[alan + 'Tur'] === 'etebligat' ? C.addDays(t, 5) : t;
    }

    // The service record of a person, or null.
    const tebligi = (f, kisi) => {
      const harita = kayit(f.teblig);
      return sahip(harita, kisi.key) ? harita[kisi.key] : null;
    };

    // The persons still alive to be served; a text that is no date counts as no service.
    const sayilanlar = (f, alan) =>
      tebligKisileri(f)
        .filter((k) => !k.olu)
        .map((k) => {
          const t = tebligTarihi(tebligi(f, k), alan);
          return { ad: k.ad, t: C.d(t) ? t : '' };
        });

    // Each person's objection period runs from their own service; the
    // valuation is final the day after the period that ends last, and only
    // once everyone has been served.
    function kiymetDurum(f) {
      const kisiler = sayilanlar(f, 'kiymet');
      const eksik = [];
      let sonItiraz = '';
      for (const k of kisiler) {
        const son = k.t ? yediGun(k.t) : '';
        if (!son) eksik.push(k.ad);
        else if (son > sonItiraz) sonItiraz = son;
      }
      const kesin = sonItiraz && eksik.length === 0 ? C.addDays(sonItiraz, 1) : '';
      return { eksik, sonItiraz, kesin, toplam: kisiler.length };
    }

    // Serving the notice on the very day the first auction starts is in time.
    function ilanDurum(f) {
      const kisiler = sayilanlar(f, 'ilan');
      const ilk = C.splitDT(kayit(f.takvim).art1Bas).t;
      const eksik = [];
      const gec = [];
      for (const k of kisiler) {
        if (!k.t) eksik.push(k.ad);
        else if (ilk && k.t > ilk) gec.push(k.ad);
      }
      return { eksik, gec, toplam: kisiler.length };
    }

    function payToplam(f) {
      let s = 0;
      let ok = true;
      for (const p of liste(f.paydaslar)) {
        const oku = C.parsePay(p.pay);
        if (oku && Number.isFinite(oku.oran)) s += oku.oran;
        else ok = false;
      }
      return { s, ok };
    }

    // A stage skipped as not needed in this file counts like a done one.
    function ilerleme(f) {
      const durum = kayit(f.asama);
      let yap = 0;
      let sira = null;
      for (const a of I.asamalar) {
        const d = sahip(durum, a.k) ? kayit(durum[a.k]).d : '';
        if (d === 'yapildi' || d === 'atlandi') yap++;
        else if (!sira) sira = a;
      }
      return { yap, top: I.asamalar.length, sira };
    }

    function dosyaBaslik(f) {
      const no = metin(f.satisNo);
      let baslik = no ? no + ' Satış' : '(numarasız dosya)';
      const tasinmazlar = liste(f.tasinmazlar);
      if (tasinmazlar.length) {
        const t = tasinmazlar[0];
        const parsel = metin(t.parsel);
        const adaParsel = metin(t.ada) + (parsel ? '/' + parsel : '');
        const parcalar = [metin(t.ilce), metin(t.mahalle), adaParsel].filter(Boolean);
        if (parcalar.length) baslik += ' — ' + parcalar.join(' ');
      }
      if (tasinmazlar.length > 1) baslik += ' +' + (tasinmazlar.length - 1);
      return baslik;
    }

    // Farmland test on the land-register character. Letters are compared by
    // plain upper-casing, one letter for one, where a Turkish letter never
    // stands for a Latin one: ı stays ı, İ stays İ.
    const buyuk = (s) =>
      Array.from(String(s), (c) => {
        const u = c.toUpperCase();
        if (u.length !== 1) return c;
        return c.charCodeAt(0) > 127 && u.charCodeAt(0) < 128 ? c : u;
      }).join('');
    const TARIM = ['tarla', 'zeytin', 'arazi', 'çayır', 'mera'].map(buyuk);
    const BAG = buyuk('bağ');
    const BAGIMSIZ = buyuk('ımsız');
    const BAHCE = buyuk('bahçe');
    // A garden beside a house or building is not farmland.
    const YAPI = ['ev', 'bina', 'ahşap', 'kargir', 'betonarme', 'apartman'].map(buyuk);
    function tarimMi(nitelik) {
      const n = buyuk(metin(nitelik));
      if (TARIM.some((k) => n.includes(k))) return true;
      for (let i = n.indexOf(BAG); i >= 0; i = n.indexOf(BAG, i + 1)) {
        if (!n.startsWith(BAGIMSIZ, i + BAG.length)) return true;
      }
      return n.includes(BAHCE) && !YAPI.some((k) => n.includes(k));
    }

    function analiz(f) {
      const uyari = [];
      const tarih = [];
      const ekle = (tip, yazi, sekme) => uyari.push({ tip, metin: yazi, link: '#/dosya/' + f.id + '/' + sekme });
      const tarihEkle = (t, olay) => {
        if (t) tarih.push({ t, olay });
      };
      const harc = kayit(kayit(data && data.ayarlar).harc);
      const ilam = kayit(f.ilam);
      const kosul = kayit(f.mirasKosul);
      const kiymet = kayit(f.kiymet);
      const takvim = kayit(f.takvim);
      const avans = kayit(f.avans);
      const paydaslar = liste(f.paydaslar);
      const tasinmazlar = liste(f.tasinmazlar);

      if (!metin(f.satisNo)) ekle('uyari', 'Satış dosya numarası girilmemiş.', 'genel');
      if (!metin(ilam.kesinlesme)) {
        ekle('hata', 'İlamın kesinleşme tarihi girilmemiş. Karar kesinleşmeden satış işlemi yapılamaz (HMK 367).', 'genel');
      }

      if (!paydaslar.length) {
        ekle('uyari', 'Paydaş eklenmemiş.', 'paydaslar');
      } else {
        const pay = payToplam(f);
        // Thirds and the like never add up to exactly 1 in floating point.
        if (pay.ok && Math.abs(pay.s - 1) > 0.0001) {
          ekle(
            'uyari',
            'Payların toplamı 1 (tam) etmiyor: ' + C.fmt(pay.s, 6) + '. Tapu kaydını ve mirasçılık belgesini kontrol edin.',
            'paydaslar',
          );
        }
        if (!pay.ok) ekle('uyari', 'Bazı paydaşların payı girilmemiş veya okunamadı (örnek: 1/4).', 'paydaslar');
      }
      for (const p of paydaslar) {
        const ad = metin(p.ad);
        if (p.olu) {
          ekle(
            'uyari',
            (ad || 'Bir paydaş') +
              ' müteveffa: mirasçılık belgesi getirtin, mirasçıları Tebligat Takibi sekmesinde “ek ilgili” olarak ekleyin.',
            'tebligat',
          );
        }
        if (p.tur === 'tuzel') {
          ekle(
            'bilgi',
            (ad || 'Tüzel kişi paydaş') + ': tebligat e-tebligat (UETS) ile yapılır; KDV 17/4-r istisnası için vergi dairesine yazın.',
            'paydaslar',
          );
        }
        if (p.kisitli) ekle('bilgi', (ad || 'Kısıtlı paydaş') + ': tebligatlar vasiye yapılır.', 'paydaslar');
      }

      if (!tasinmazlar.length) ekle('hata', 'Taşınmaz eklenmemiş.', 'tasinmazlar');
      tasinmazlar.forEach((t, i) => {
        const P = etiket(i);
        if (!metin(t.ada) || !metin(t.parsel)) ekle('uyari', P + ': ada/parsel eksik.', 'tasinmazlar');
        if (C.num(t.muhammen) === 0) ekle('uyari', P + ': muhammen bedel (kıymet takdiri) girilmemiş.', 'tasinmazlar');
        if (!metin(t.kdvManuel) && !liste(t.kdvKalemler).length) {
          ekle('uyari', P + ': KDV oranı belirlenmemiş (ilanda yanlış oran fesih sebebidir).', 'tasinmazlar');
        }
        if (!metin(t.imar)) ekle('bilgi', P + ': imar durumu girilmemiş (ilanda gösterilir).', 'tasinmazlar');
        if (tarimMi(t.nitelik)) {
          ekle(
            'bilgi',
            P +
              ': tarım arazisi görünüyor — 5403 sayılı Kanun (hisselendirme/asgari parsel) yönünden tarım müdürlüğüne yazabilirsiniz.',
            'belgeler',
          );
        }
        for (const y of liste(t.takyidat)) {
          const lehdar = metin(y.lehdar);
          if (y.tur === 'haciz') {
            ekle(
              'bilgi',
              P + ': ' + (lehdar || 'icra dairesi') + ' haczi var — İİK 100 yazısı ile dosya borcunu sorun; kıymet ve ilan tebliğini unutmayın.',
              'belgeler',
            );
          } else if (y.tur === 'ipotek') {
            ekle(
              'bilgi',
              P + ': ' + (lehdar || 'ipotek') + ' ipoteği var — güncel alacağı sorun; rüçhanlı alacak eşiğe eklenebilir.',
              'belgeler',
            );
          }
        }
        if (metin(t.muhdesat) && !metin(t.muhdesatSahibi)) {
          ekle(
            'bilgi',
            P + ': muhdesat bilgisi var — kararda bir paydaşa ait sayıldıysa sahibini ve değerini girin.',
            'tasinmazlar',
          );
        }
        // A published result with no payment yet: the buyer's 7 days and the
        // 7 days for annulment run.
        const ihale = kayit(t.ihale);
        if (metin(ihale.tutanakTarihi) && !metin(ihale.odemeTarihi)) {
          tarihEkle(yediGun(ihale.tutanakTarihi), P + ': ihale bedeli ödeme son günü');
          const ihaleGunu = C.splitDT(metin(ihale.tarih)).t || ihale.tutanakTarihi;
          tarihEkle(yediGun(ihaleGunu), P + ': ihalenin feshi süresinin sonu (7 gün)');
        }
      });

      const miras = Boolean(kosul.tumuMiras && kosul.ucuncuYok);
      if (miras && f.satisSekli === 'genel') {
        ekle(
          'hata',
          '7589 sayılı Kanun: tüm malikler mirasla edinmiş ve üçüncü kişi yok görünüyor — 1. artırma yalnız malik mirasçılar arasında (%100 eşikle) yapılmalı. Satış usulünü “mirasçılar arası” seçin.',
          'genel',
        );
      }
      if (f.satisSekli === 'mirasci' && !miras) {
        ekle(
          'uyari',
          'Mirasçılar arası 1. artırma seçilmiş fakat iki şart (tüm malikler mirasla edinmiş + üçüncü kişi maliki yok) işaretli değil. Tapu kaydındaki edinme sebeplerini kontrol edin.',
          'genel',
        );
      }

      const kd = kiymetDurum(f);
      const rapor = metin(kiymet.raporTarihi);
      if (rapor && kd.eksik.length) {
        ekle('uyari', 'Kıymet takdiri tebliğ tarihi girilmemiş kişiler: ' + kd.eksik.join(', ') + '.', 'tebligat');
      }
      tarihEkle(kd.sonItiraz, 'Kıymet takdirine itiraz süresinin son günü (en geç tebliğ alan)');

      // A date entered by hand (after a complaint, say) wins over the computed one.
      const kesin = metin(kiymet.kesinlesme) || kd.kesin;
      if (kesin) {
        // A valuation older than two years at the first auction must be made again.
        const gecerlilik = C.addMonths(kesin, 24);
        const art1Gunu = C.splitDT(metin(takvim.art1Bas)).t;
        const bakilan = C.d(art1Gunu) ? art1Gunu : C.today();
        if (gecerlilik && bakilan > gecerlilik) {
          ekle(
            'hata',
            'Kıymet takdirinin kesinleşmesinden (' + C.trDate(kesin) + ') itibaren 2 yıl geçmiş. Yeniden kıymet takdiri yaptırın (İİK 128/a).',
            'genel',
          );
        } else {
          tarihEkle(gecerlilik, 'Kıymet takdirinin 2 yıllık geçerlilik sonu');
        }
      }
      const ilan = metin(takvim.ilan);
      if (ilan && kesin && ilan < kesin) {
        ekle('hata', 'İlan tarihi kıymet takdirinin kesinleşmesinden önce. Kesinleşmeden ilan yapılmaz.', 'takvim');
      }
      if (ilan && !kesin && rapor) {
        ekle('uyari', 'Kıymet takdirinin kesinleştiği henüz tespit edilmedi; ilan öncesi tebligatları tamamlayın.', 'tebligat');
      }

      const kesif = C.splitDT(metin(kiymet.kesifTarihi));
      tarihEkle(kesif.t, 'Mahallinde inceleme (keşif)' + (kesif.h ? ' ' + kesif.h : ''));

      const art1 = metin(takvim.art1Bas);
      const art2 = metin(takvim.art2Bas);
      if (ilan || art1 || art2) {
        const sonuc = C.takvim({ ilan, art1Bas: art1, art2Bas: art2, h: H });
        for (const m of sonuc.hata) ekle('hata', m, 'takvim');
        for (const m of sonuc.uyari) ekle('uyari', m, 'takvim');
        const s = sonuc.s;
        const saatli = (olay, an) => {
          const { t, h } = C.splitDT(an);
          tarihEkle(t, olay + (h ? ' ' + h : ''));
        };
        tarihEkle(s.ilan, 'Satış ilanı (portal)');
        if (s.art1Bas) {
          saatli('1. artırma başlıyor', s.art1Bas);
          saatli('1. artırma bitiyor', s.art1Bit);
          tarihEkle(s.sonuc1, '1. artırma sonuç tutanağı');
        }
        if (s.art2Bas) {
          saatli('2. artırma başlıyor', s.art2Bas);
          saatli('2. artırma bitiyor', s.art2Bit);
        }
      }

      if (art1) {
        const id = ilanDurum(f);
        if (id.eksik.length) {
          ekle(
            'uyari',
            'Satış ilanı tebliğ tarihi girilmemiş kişiler: ' + id.eksik.join(', ') + ' (İİK 127 — fesih sebebi).',
            'tebligat',
          );
        }
        if (id.gec.length) {
          ekle('uyari', 'Satış ilanı 1. artırma başladıktan sonra tebliğ edilenler: ' + id.gec.join(', ') + '.', 'tebligat');
        }
      }

      // Above the first limit the notice also goes to a newspaper or news site.
      const enBuyuk = Math.max(0, ...tasinmazlar.map((t) => C.num(t.muhammen)));
      const limit1 = C.num(harc.ilanLimit1);
      if (enBuyuk > 0 && limit1 > 0 && enBuyuk > limit1) {
        ekle('bilgi', C.ilanTuru(enBuyuk, harc.ilanLimit1, harc.ilanLimit2), 'takvim');
      }

      if (metin(avans.muhtira) && !metin(avans.yatirma)) {
        const gun = C.num(harc.avansSure) || 15;
        const s = C.sure(metin(avans.muhtira), gun, 'gun', H);
        tarihEkle(s ? s.son : '', 'Avans muhtırası süresi (tebliğden itibaren — muhtıra tarihine göre yaklaşık)');
      }

      for (const n of liste(f.notlar)) {
        if (n && metin(n.hatirlat) && !n.tamam) tarihEkle(metin(n.hatirlat), 'Hatırlatma: ' + metin(n.metin));
      }

      return { uyari, tarih, ilerleme: ilerleme(f) };
    }

    return { tebligKisileri, tebligTarihi, kiymetDurum, ilanDurum, payToplam, ilerleme, dosyaBaslik, analiz };
  })();

Object.assign(Saf, { tebligKisileri, tebligTarihi, kiymetDurum, ilanDurum, payToplam, ilerleme, dosyaBaslik, analiz });
