// The settings screen: what every letter's heading, signature block and
// payment instructions need, the fee settings and the holiday list.

// Fee settings in the order of the screen: key, caption, hint.
const HARC_ALANLARI = [
  ['satisGideriTasinmaz', 'Satış gideri — taşınmaz (TL)', 'Satış Giderleri Tarifesi 2026'],
  ['indirimYuzde', 'Diğer taşınmaz indirimi (%)', 'en fazla 50'],
  ['tebligat', 'PTT tebligat (TL)', '01.10.2026: 300 (100 gr’a kadar)'],
  ['hizliTebligat', 'Hızlı tebligat (TL)', '01.10.2026: 600'],
  ['eTebligat', 'e-Tebligat / UETS (TL)', '15.06.2026: 20'],
  ['bilirkisiAsgari', 'Bilirkişi asgari (TL)', '2026: 2.200'],
  ['kesifHarci', 'Keşif harcı (TL)', '2026: 5.188'],
  ['maktuKarar', 'Maktu karar harcı (TL)', '2026: 732'],
  ['damgaBinde', 'Damga vergisi (binde)', 'ihale kararı: 5,69'],
  ['tapuHarciBinde', 'Tapu harcı (binde, her taraf)', '20'],
  ['ogIlamBinde', 'OG satış karar-ilam harcı (binde)', '11,38'],
  ['teminatYuzde', 'Teminat (%)', '10'],
  ['idariCezaYuzde', 'İdari para cezası (%)', '7589: 5'],
  ['ilanLimit1', 'İlan limiti 1 (TL)', '01.02.2026: 1.180.000'],
  ['ilanLimit2', 'İlan limiti 2 (TL)', '01.02.2026: 4.740.000'],
  ['avansSure', 'Avans muhtırası süresi (gün)', '15'],
];

function vAyarlar(params) {
  const a = data.ayarlar;
  after.push(() =>
    bind(eleman('main'), a, (yol, deger) => {
      // Every working-day result on every screen follows the list at once.
      if (yol === 'tatiller') tatilleriYenile();
      // Once a court name has been entered the office counts as set up,
      // even if the name is cleared later.
      if (yol === 'mahkemeAdi' && String(deger).trim() !== '') a.kurulum = true;
    }),
  );
  const ilk = params && params.ilk
    ? '<div class="alert bilgi">Bu bilgiler bütün yazıların başlığında, imza bloğunda ve ödeme talimatlarında ' +
      'kullanılır. Bir kez girmeniz yeterlidir.</div>'
    : '';
  const kurum =
    '<div class="card"><h3>Kurum ve imza</h3><div class="grid g3">' +
    fld('Mahkeme adı', 'mahkemeAdi', { ph: 'Ankara 3. Sulh Hukuk Mahkemesi', h: 'Yazı başlığında büyük harfe çevrilir' }) +
    fld('Birim adı', 'birimAdi', { ph: 'Satış Memurluğu' }) +
    fld('Satış memurunun adı soyadı', 'memurAdi') +
    fld('Unvan', 'memurUnvan') +
    fld('Adres', 'adres') +
    fld('Telefon', 'telefon') +
    fld('E-posta / KEP', 'eposta') +
    fld('Vergi dairesi (KDV, ceza yazıları)', 'vergiDairesi', { ph: '… Vergi Dairesi Müdürlüğüne' }) +
    fld('Basın İlan Kurumu şube/müdürlük', 'bikSube', { ph: 'Ankara' }) +
    '</div></div>';
  const banka =
    '<div class="card"><h3>Satış memurluğu banka hesabı</h3><div class="grid g3">' +
    fld('Banka', 'banka') +
    fld('Hesap adı', 'hesapAdi') +
    fld('IBAN', 'iban', { ph: 'TR..' }) +
    '</div></div>';
  const harc =
    '<div class="card"><h3>Harç, ücret ve oranlar (2026)</h3>' +
    `<p class="small muted">Son tarife kontrolü: <strong>${C.trDate(TARIFE_KONTROL)}</strong>. Tarifeler yıl içinde ` +
    'de değişebilir (ör. PTT tebligat ücreti 01.10.2026’da 300 TL oldu); UYAP duyurularını gördüğünüzde buradan ' +
    'güncelleyin. Tüm hesaplar ve yazılar bu tutarları kullanır.</p>' +
    '<div class="grid g4">' +
    HARC_ALANLARI.map(([k, baslik, ipucu]) => fld(baslik, 'harc.' + k, { h: ipucu })).join('') +
    '</div><div class="row kart-alt"><button type="button" class="btn" data-act="harcVarsayilan">' +
    '2026 varsayılanlarına dön</button></div></div>';
  const tatil =
    '<div class="card"><h3>Resmî tatiller</h3>' +
    '<p class="small muted">Her satıra <kbd class="kbd">YYYY-AA-GG Açıklama</kbd>. “yarım gün” yazan günler iş ' +
    'günü sayılır ama uyarı verilir. İdari izin günlerini de ekleyebilirsiniz. 2028 bayramlarını açıklandığında ' +
    'ekleyin.</p>' +
    fld('Tatil listesi', 'tatiller', { type: 'textarea', rows: 12, cls: 'tatil-listesi' }) +
    '<div class="row kart-alt"><button type="button" class="btn" data-act="tatilVarsayilan">Varsayılan listeye dön</button></div>' +
    '</div>';
  return '<h1>Ayarlar</h1>' + ilk + kurum + banka + harc + tatil;
}

Object.assign(ACT, {
  harcVarsayilan: () => {
    if (!confirm('Harç ve ücretler 2026 varsayılanlarına döndürülsün mü?')) return;
    data.ayarlar.harc = { ...HARC_V };
    kaydet();
    render(true);
  },
  tatilVarsayilan: () => {
    if (!confirm('Tatil listesi varsayılana döndürülsün mü?')) return;
    data.ayarlar.tatiller = C.VARSAYILAN_TATILLER;
    tatilleriYenile();
    kaydet();
    render(true);
  },
  // "Güncelledim" on the dashboard: the tariffs of this year have been checked.
  tarifeTamam: () => {
    data.ayarlar.tarifeYil = C.today().slice(0, 4);
    kaydet();
    render(true);
  },
});
