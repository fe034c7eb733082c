// The workflow: the fixed, ordered list of the 28 stages that a sale file goes
// through, from the final judgment to the closing of the file, in six groups.
// Progress, the next stage, the workflow tab and the guide all walk this list;
// a file stores only stage keys, never the stages themselves.
//
// `kisa` is plain text (the screens escape it); `detay` is an HTML fragment
// inserted as it stands, written only with p, h4, ul/ol/li, b, i, the boxes
// div.not / div.ipucu / div.uyari, table.tbl with a header row and one
// ul.check (the report check list).

const gruplar = Object.freeze(
  [
    { k: 'A', ad: 'Dosyanın açılması' },
    { k: 'B', ad: 'Bilgi ve belge toplama' },
    { k: 'C', ad: 'Kıymet takdiri' },
    { k: 'D', ad: 'Satış hazırlığı ve ilan' },
    { k: 'E', ad: 'Artırma (satış aşaması)' },
    { k: 'F', ad: 'Satış sonrası (ihale, tescil, paylaştırma)' },
  ].map((g) => Object.freeze(g)),
);

const asamalar = Object.freeze(
  [
    {
      k: 'kesinlesme',
      g: 'A',
      baslik: 'Kararın kesinleşmesi ve hüküm fıkrasının incelenmesi',
      kisa:
        'Ortaklığın satış suretiyle giderilmesi kararı kesinleşmeden hiçbir satış işlemi yapılmaz. Hüküm fıkrası satır satır okunmalıdır.',
      dayanak: 'HMK 322/2, HMK 367, TMK 698-699, TMK 642',
      detay: `<p>Satış memurluğu, sulh hukuk mahkemesinin ortaklığın giderilmesi kararını yalnızca yerine getirir. Karar mülkiyete (ayni hakka) ilişkin olduğundan <b>kesinleşmeden icra edilemez</b> (HMK 367). Kesinleşme şerhi yoksa veya kanun yolu incelemesi sürüyorsa hiçbir işlem yapılmaz.</p>
<h4>Hüküm fıkrasında kontrol edilecekler</h4>
<ul>
<li>Satılacak taşınmazların listesi (il, ilçe, mahalle/köy, ada, parsel, bağımsız bölüm) tapu kaydıyla birebir uyuşuyor mu?</li>
<li>Satış bedeli nasıl paylaştırılacak: paylı mülkiyette tapudaki paylara, elbirliği mülkiyetinde mirasçılık belgesindeki paylara göre.</li>
<li>Muhdesatın (bina, ağaç) paydaşlardan birine ait olduğuna hükmedilmiş mi?</li>
<li>Satış yalnız paydaşlar arasında mı yapılacak (TMK 699/3; bütün paydaşların rızası gerekir)?</li>
<li>Tereke malında hâkim, artırmanın mirasçılar arasında mı yoksa herkese açık mı yapılacağına karar vermiş mi (TMK 651)?</li>
<li>Satış memurunun görevlendirilmesi (HMK 322/2), yargılama giderleri ve vekâlet ücretinin paylaştırılması.</li>
</ul>
<div class="not">Satış İcra ve İflas Kanunu hükümlerine göre yapılır: satış memuru icra müdürünün yetkilerini kullanır, işlemlerine karşı şikâyet yoluna gidilir.</div>
<div class="not">İİK 106 ve 110'daki satış isteme süreleri burada söz konusu olmaz; ancak ilamın on yıllık zamanaşımı (İİK 39) gözetilir.</div>`,
      belgeler: ['tensip'],
      hesap: [],
    },
    {
      k: 'talep',
      g: 'A',
      baslik: 'Satış talebi, esasa kayıt ve tensip (ilk ara karar)',
      kisa:
        'Satış kendiliğinden başlamaz. Paydaşlardan birinin (çoğunlukla davacı vekilinin) talebiyle dosya “Satış” dosyası olarak esasa kaydedilir ve ilk ara karar (tensip) verilir.',
      dayanak: 'HMK 322/2, İİK 106 (kıyasen), Satış Giderleri Tarifesi',
      detay: `<p>Talep UYAP'ta satış dosyası olarak kaydedilir ve dosya <b>2026/15</b> gibi bir numara alır. Satış talebi, ilam ve kesinleşme şerhi dosyaya konur.</p>
<h4>Tensip (ilk ara karar) ile yapılacaklar</h4>
<ol>
<li>Talebin kabulü ve satış işlemlerine başlanması.</li>
<li>Satış gider avansının belirlenmesi; yatırılmazsa muhtıra çıkarılması.</li>
<li>Tapu kaydının ve takyidatların getirtilmesi.</li>
<li>Belediyeden imar durumu, ruhsat ve emlak vergisi bilgilerinin istenmesi.</li>
<li>Paydaşların nüfus kayıt adreslerinin, ölen paydaşlar için mirasçılık belgelerinin getirtilmesi.</li>
<li>Haciz koyan icra dairelerine ve ipotek alacaklılarına yazı yazılması.</li>
<li>Avans yatırıldıktan sonra bilirkişi marifetiyle kıymet takdiri yaptırılması.</li>
<li>Kıymet takdirinin İİK 128 uyarınca ilgililere tebliği.</li>
</ol>
<div class="ipucu">“Tensip tutanağı (ilk ara karar)” şablonu bu maddelerin tamamını dosyadaki bilgilerle doldurur.</div>`,
      belgeler: ['tensip', 'avansMuhtira'],
      hesap: ['avans'],
    },
    {
      k: 'avans',
      g: 'A',
      baslik: 'Satış gider avansının yatırılması',
      kisa:
        '2026 tarifesine göre taşınmaz satışında gider avansı 40.000 TL’dir. Birden fazla taşınmazda diğerleri için en fazla yarıya kadar indirim yapılabilir.',
      dayanak: 'İİK 106/7, Satış Giderleri Tarifesi (RG 20.12.2025/33113, yürürlük 01.01.2026)',
      detay: `<p>Satış memurlukları <b>Satış Giderleri Tarifesi</b>ni uygular. Taşınmaz başına satış gider avansı <b>40.000,00 TL</b>'dir.</p>
<ul>
<li>Birden fazla taşınmaz satılacaksa biri için tam avans alınır; diğerleri için indirimli avans alınabilir, indirim hiçbir zaman yarıyı geçemez.</li>
<li>Yetersiz avansın tamamlanması için 15 gün süre verilir.</li>
<li>Satış talep tarihindeki tarife uygulanır.</li>
<li>Avans yatırılmadan hiçbir işlem yapılmaz.</li>
<li>Avansı herhangi bir paydaş yatırabilir; yatırılan avans paylaştırmada ilk sırada yatırana iade edilir.</li>
</ul>
<div class="not">Masraf avansı hesabı, tebligat (her biri 300 TL, e-tebligat 20 TL), bilirkişi ücreti ve ilan giderini de ekleyerek toplam avansı bulur.</div>`,
      belgeler: ['avansMuhtira'],
      hesap: ['avans'],
    },
    {
      k: 'taraflar',
      g: 'B',
      baslik: 'Paydaşların, mirasçıların ve adreslerin tespiti',
      kisa:
        'Satışın sağlamlığı doğru tebligata bağlıdır. Ölen paydaşın yerine mirasçıları, kısıtlı paydaşın yerine vasisi muhatap alınır.',
      dayanak: 'Tebligat Kanunu 7/a, 10, 11, 21, 35; TMK 640; Yurt Dışı Tebligat Tebliği (RG 24.12.2025)',
      detay: `<ul>
<li>Her paydaşın T.C. kimlik numarası, adres kayıt sistemindeki adresi ve varsa vekili UYAP'tan tespit edilir; vekili olana tebligat vekiline yapılır (Tebligat K. 11).</li>
<li>Avukatlara ve şirketlere elektronik tebligat yapılır; elektronik tebligat, gönderildiği günü izleyen 5. günün sonunda yapılmış sayılır.</li>
<li>Ölüye tebligat yapılmaz: mirasçılık belgesi getirtilir, bütün mirasçılar dosyaya eklenir; gerekirse mirasçılara temsilci atanması istenebilir (TMK 640).</li>
<li>Karardan sonra payını devreden paydaşın yerine yeni malik muhatap alınır.</li>
<li>Kısıtlı paydaşa vasisi, küçüğe velisi aracılığıyla tebligat yapılır.</li>
<li>Yurt dışındaki paydaşa yurt dışı tebligat usulüyle tebligat yapılır; uzun sürdüğü için erken başlayın.</li>
<li>Hazine, belediye ve vakıflara hukuk birimleri aracılığıyla tebligat yapılır.</li>
</ul>
<div class="uyari">Tapu kaydında adresi olmayan ilgiliye adres kayıt sistemindeki adresine tebligat yapılır; orada da adresi yoksa ilan tebliğ yerine geçer (İİK 127). Yine de bilinen vekile ve dava dosyasındaki adreslere de tebligat yapmak en güvenli yoldur.</div>`,
      belgeler: ['mirascilikMuhtira'],
      hesap: [],
    },
    {
      k: 'tapu',
      g: 'B',
      baslik: 'Tapu kaydı ve takyidatların getirtilmesi',
      kisa:
        'Güncel tapu kaydı; paylar, ipotekler, hacizler, şerhler, beyanlar, irtifaklar ve alacaklıların adresleriyle birlikte istenir.',
      dayanak: 'İİK 125, 126, 127, 128; TMK 1007 vd.',
      detay: `<p>TAKBİS sorgusu yapılır; ayrıca tapu müdürlüğünden onaylı tapu kaydı istenir.</p>
<h4>Dikkat edilecek noktalar</h4>
<ul>
<li>Malikler ve payları hükümle aynı mı? Edinme sebepleri (miras veya satın alma) mirasçılar arası artırmanın yapılıp yapılmayacağını belirler.</li>
<li>İpotekler: lehdarı, derecesi, tutarı, tarihi; taşınmazın tamamında mı, bir payda mı?</li>
<li>Hacizler: icra dairesi, dosya numarası, tarihi, alacak miktarı; hangi payda?</li>
<li>Şerhler: kira, aile konutu, önalım, dava, ihtiyati tedbir, intifa, oturma hakkı.</li>
<li>Beyanlar.</li>
<li>Lehte ve aleyhte irtifaklar.</li>
</ul>
<p>Takyidatları dosyanın <b>Taşınmazlar ve takyidat</b> sekmesine girin; satış şartnamesi, ilan, tebligat listesi ve tescil müzekkeresi oradan doldurulur.</p>
<div class="not">İpotek ve hacizler satış bedelinden ödenir ve terkin edilir; bir paydaki haciz yalnız o paydaşın payına düşen bedelden ödenir. İrtifaklar ilanda ve şartnamede ayrıca gösterilir.</div>`,
      belgeler: ['tapuMuzekkere'],
      hesap: [],
    },
    {
      k: 'belediye',
      g: 'B',
      baslik: 'Belediyeden imar, ruhsat ve emlak vergisi bilgileri',
      kisa:
        'İmar durumu, yapı ruhsatı ve tarihi (KDV için gerekir), iskân, ruhsatsız kısımlar, emlak vergisi borcu ve arsanın m² birim değeri istenir.',
      dayanak: 'İİK 126 (ilanda imar durumu), İİK 138 (taşınmazın aynından doğan vergiler), KDV mevzuatı',
      detay: `<ul>
<li>İmar durumu: fonksiyonu, emsal ve kat yüksekliği, terk ve kamulaştırma durumu.</li>
<li>Yapı ruhsatı ve tarihi, yapı kullanma izni (iskân), yapı sınıfı; ruhsatsız yapı ve yıkım kararları.</li>
<li>Emlak vergisi ve çevre temizlik vergisi borçları; bunlar satış bedelinden ödenir.</li>
<li>Vergi değeri ve arsanın m² birim değeri: büyükşehirdeki lüks veya birinci sınıf konutun KDV oranını bu değer belirler.</li>
<li>Büyükşehir sınırları içinde olup olmadığı; riskli yapı ve kentsel dönüşüm durumu (%1 KDV).</li>
</ul>
<div class="not">Kırsal taşınmazlarda imar durumu il özel idaresinden veya büyükşehir belediyesinden, tarım arazisi niteliği ise tarım ve orman müdürlüğünden (5403 sayılı Kanun) sorulur.</div>`,
      belgeler: ['belediyeMuzekkere', 'tarimMuzekkere'],
      hesap: [],
    },
    {
      k: 'vergi',
      g: 'B',
      baslik: 'Vergi dairesi araştırması (KDV mükellefiyeti, istisna)',
      kisa:
        'Ortaklığın giderilmesi yoluyla satış KDV’ye tabidir. Paydaşlardan biri kurum ise 17/4-r istisnası ve 15.07.2023 geçiş hükmü incelenir.',
      dayanak: 'KDV K. 1/3-d, 17/4-r, Geçici 43 (7456 s. K.); KDV Genel Uygulama Tebliği',
      detay: `<p>İcra, ortaklığın giderilmesi ve ipoteğin paraya çevrilmesi yoluyla açık artırmada yapılan satışlar, satıcının tacir olup olmamasına bakılmaksızın KDV'ye tabidir.</p>
<h4>Vergi dairesine ne zaman yazılır?</h4>
<ul>
<li>Paydaşlardan biri şirket (kurum) ise: taşınmaz 15.07.2023'ten önce edinilmiş ve en az iki tam yıl aktifte tutulmuşsa Geçici 43. madde uyarınca 17/4-r istisnası sürer; bu tarihten sonra edinilenlerde istisna yoktur.</li>
<li>Hangi vergi dairesine, hangi usulle: her satış için ayrı bir 5 No.lu KDV Beyannamesi verilir.</li>
</ul>
<div class="ipucu">İstisnadan yararlanan paydaşı <b>Paydaşlar</b> sekmesinde işaretleyin; ihale mali hesabı bu payı KDV matrahından düşer.</div>`,
      belgeler: ['vergiMuzekkere'],
      hesap: ['kdv'],
    },
    {
      k: 'alacak',
      g: 'B',
      baslik: 'Haciz ve ipotek alacaklılarından borç bilgisi (İİK 100 yazıları)',
      kisa: 'Haciz için icra dairesinden dosya borcu, ipotek için alacaklıdan güncel alacak sorulur.',
      dayanak: 'İİK 100, 128, 138-142',
      detay: `<ul>
<li>Haciz: asıl alacak, faiz, masraflar; haczin tarihi ve sırası; takibin kesinleşip kesinleşmediği; haczin hangi payda olduğu.</li>
<li>İpotek: ipotekle güvence altına alınan güncel alacak ipotek alacaklısından sorulur.</li>
<li>Her iki rakam da rüçhanlı alacak olarak artırma eşiğine ve paylaştırmaya esas alınır.</li>
</ul>
<div class="not">Satış ilanında ipotek alacaklıları ve diğer ilgililer haklarını 15 gün içinde bildirmeye çağrılır; bildirilmeyen ve tapu sicilinden anlaşılmayan haklar paylaştırmada dikkate alınmaz.</div>`,
      belgeler: ['icraYazisi', 'ipotekYazisi'],
      hesap: [],
    },
    {
      k: 'satisSekli',
      g: 'B',
      baslik: 'Satış usulünün belirlenmesi (genel / paydaşlar arası / 7589 mirasçılar arası)',
      kisa:
        '7589 sayılı Kanunla (RG 31.07.2026) bütün malikler taşınmazı miras yoluyla edinmişse ve mirasçılardan başka malik yoksa 1. artırma yalnız malik mirasçılar arasında, %100 eşikle yapılır.',
      dayanak: 'İİK 114/2 (7589/1), İİK 114/son-8, TMK 699/3, TMK 651, 7589 Geçici m.1',
      detay: `<h4>1. Genel usul</h4>
<p>Herkes artırmaya katılabilir. Her iki artırmada teklif, muhammen bedelin %50'si ile rüçhanlı alacakların toplamından büyük olanı ve paraya çevirme ve paylaştırma giderlerini geçmelidir.</p>
<h4>2. Mirasçılar arası 1. artırma (7589)</h4>
<ul>
<li>Şartlar: bütün malikler taşınmazı miras yoluyla edinmiş olmalı ve mirasçılardan başka malik bulunmamalıdır.</li>
<li>1. artırma bir kez ve yalnız malik mirasçılar arasında yapılır; eşik muhammen bedelin %100'ü, ayrıca rüçhanlı alacaklar ve giderlerdir.</li>
<li>Bu artırmada satış olmazsa 2. artırma herkese açık olarak %50 eşikle yapılır.</li>
<li>Geçiş: ilanı 31.07.2026'dan önce yayımlanan artırmalarda eski hükümler uygulanır; dava veya karar tarihi değil, <b>ilan tarihi</b> esastır.</li>
</ul>
<h4>3. Paydaşlar arasında satış</h4>
<p>TMK 699/3 uyarınca yalnız bütün paydaşların rızası ve mahkeme kararıyla yapılır; bütün artırmalar paydaşlar arasında, dışarıya kapalı olarak yapılır.</p>
<h4>4. Tereke malı</h4>
<p>Mirasçılar anlaşamazsa satışın usulüne hâkim karar verir (TMK 651); karardaki usule uyulur.</p>
<div class="uyari">TMK 440 ve 444'te vesayet altındakilerin mallarının satışına ilişkin değişiklikler 31.10.2026'da yürürlüğe girer ve vesayet makamınca yürütülen satışları ilgilendirir; kısıtlı paydaş varsa uygulamayı mahkemeyle teyit edin.</div>`,
      belgeler: ['satisAraKarar'],
      hesap: ['esik'],
    },
    {
      k: 'bilirkisi',
      g: 'C',
      baslik: 'Bilirkişi görevlendirme ve mahallinde inceleme',
      kisa:
        'Bölge bilirkişi listesinden doğru uzmanlıkta bilirkişi seçin, soruları açık yazın, mahallinde inceleme tutanağı tutun.',
      dayanak: 'İİK 128, 6754 s. Bilirkişilik Kanunu, 2026 Bilirkişilik Asgari Ücret Tarifesi',
      detay: `<p>Dava sırasında belirlenen değer yeterli değildir; İİK 128 uyarınca yeni kıymet takdiri yaptırılır ve tebliğ edilir.</p>
<h4>Uzmanlık alanı</h4>
<ul>
<li>Binalar için gayrimenkul değerleme uzmanı veya inşaat mühendisi.</li>
<li>Tarla ve ağaçlar için ziraat mühendisi.</li>
<li>Orman niteliğindeki yerler için orman mühendisi; ölçü ve sınır konularında harita mühendisi.</li>
</ul>
<h4>Ücret (2026)</h4>
<ul>
<li>İcra ve sulh hukuk işlerinde asgari ücret 2.200 TL; özel hukuk tüzel kişisi bilirkişide 5.900 TL.</li>
<li>Keşif, yol ve çalışma süresi için artırım yapılır; yol giderleri belge karşılığında ödenir.</li>
</ul>
<p>Keşif gününün paydaşlara bildirilmesi itirazları azaltır. Tutanağa taşınmazı kimin kullandığı, yapıların durumu ve fotoğraf çekildiği yazılır.</p>
<div class="ipucu">Görevlendirme kararındaki soru listesi KDV ve ilan için gereken her şeyi sorar: net m², ruhsat tarihi, arsa ve yapı değeri ayrı ayrı, muhdesat. Eksik rapor ihaleden sonra feshe yol açabilir.</div>`,
      belgeler: ['bilirkisiGorev', 'kesifDavet', 'kesifTutanak'],
      hesap: [],
    },
    {
      k: 'rapor',
      g: 'C',
      baslik: 'Kıymet takdiri raporunun alınması ve kontrolü',
      kisa:
        'Rapor tapu bilgilerini, imar durumunu, niteliği, yapı ve muhdesatı, emsalleri, KDV’ye esas özellikleri ve gerekçeli değeri içermelidir; eksikse ek rapor istenir.',
      dayanak: 'İİK 128',
      detay: `<p>Raporu aşağıdaki listeye göre kontrol edin:</p>
<ul class="check">
<li>Tapu kaydı bilgileri</li>
<li>Konum ve altyapı</li>
<li>İmar durumu</li>
<li>Yapının yaşı, sınıfı, kat sayısı, brüt ve net m², iskân, ruhsatsız kısım</li>
<li>Arsa ve yapı değeri ayrı ayrı; bir paydaşa ait muhdesat ayrıca</li>
<li>Ağaçların cinsi, sayısı, yaşı ve değeri</li>
<li>Emsaller ve değerin gerekçesi</li>
<li>Kullanım durumu: boş, paydaşta veya kiracıda</li>
<li>KDV: konut, işyeri veya arsa; net alan, ruhsat tarihi, lüks veya birinci sınıf</li>
<li>Fotoğraflar, tarih ve imza</li>
</ul>
<p>Her taşınmazın değerini <b>Taşınmazlar ve takyidat</b> sekmesindeki “Muhammen bedel” alanına girin.</p>`,
      belgeler: ['ekRapor'],
      hesap: [],
    },
    {
      k: 'mukellefiyet',
      g: 'C',
      baslik: 'Mükellefiyetler listesi',
      kisa: 'Satıştan önce taşınmaz üzerindeki, tapuya kayıtlı yüklerin listesi hazırlanır ve tebliğ edilir.',
      dayanak: 'İİK 128',
      detay: `<p>İpotekler, irtifaklar, intifa hakkı ve kira şerhleri listelenir. Liste, itiraz için süre verilerek (uygulamada üç gün) ilgililere tebliğ edilir; çoğunlukla kıymet takdiriyle birlikte gönderilir.</p>
<div class="not">Sonradan ortaya çıkan ve değeri etkileyen bir yük yeni bir kıymet takdirini gerektirir.</div>`,
      belgeler: ['mukellefiyetListesi'],
      hesap: [],
    },
    {
      k: 'kiymetTeblig',
      g: 'C',
      baslik: 'Kıymet takdirinin tebliği (7 gün şikâyet süresi)',
      kisa:
        'Rapor bütün paydaşlara (veya vekillerine), ipotek ve haciz alacaklılarına ve tapudaki diğer ilgililere tebliğ edilir. Şikâyet süresi tebliğden itibaren 7 gündür.',
      dayanak: 'İİK 128, 128/a; HMK 322/2; Yargıtay 12. HD 2024/3775 E., 2024/6302 K.',
      detay: `<ul>
<li>Kime: bütün paydaşlar (vekili varsa vekili), ipotek alacaklıları, haciz alacaklıları ve tapu kaydındaki diğer ilgililer.</li>
<li>Ne: rapor sureti ve 7 gün içinde şikâyet hakkı olduğunu bildiren meşruhat.</li>
<li>Şikâyet mercii: satış memurunu görevlendiren sulh hukuk mahkemesidir (Yargıtay 12. HD 2024/3775 E., 2024/6302 K.; Uyuşmazlık Mahkemesi kararı da bu yöndedir).</li>
<li>Şikâyet eden bilirkişi giderini 7 gün içinde yatırmazsa şikâyet reddedilir; bu karar kesindir.</li>
<li>Süresinde şikâyet etmeyen, sonradan değerin düşük olduğunu ileri sürerek ihalenin feshini isteyemez.</li>
</ul>
<div class="ipucu">Her kişinin tebliğ tarihini <b>Tebligat takibi</b> sekmesine girin; program itiraz süresinin son gününü ve kıymet takdirinin kesinleşme tarihini tatilleri de gözeterek hesaplar.</div>`,
      belgeler: ['kiymetTebligUst', 'kiymetMesruhat'],
      hesap: ['sure'],
    },
    {
      k: 'kiymetKesin',
      g: 'C',
      baslik: 'Kıymet takdirinin kesinleşmesi',
      kisa:
        'Şikâyet yoksa kıymet takdiri son tebliğden 7 gün sonra kesinleşir; şikâyet varsa mahkemenin kararı beklenir. Kesinleşmeden ilan yapılmaz.',
      dayanak: 'İİK 128/a',
      detay: `<ul>
<li>Her kişinin şikâyet süresi kendi tebliğinden başlar; kesinleşme, süresi en son biten kişiye göre belirlenir.</li>
<li>Mahkeme şikâyet üzerine yeni bir değer belirlerse satışta o değer kullanılır.</li>
<li>Kesinleşmeden itibaren iki yıl içinde satış yapılmazsa yeniden kıymet takdiri yaptırılır.</li>
</ul>`,
      belgeler: ['kiymetKesinSerh'],
      hesap: ['sure'],
    },
    {
      k: 'kdv',
      g: 'D',
      baslik: 'KDV oranı, harç ve vergilerin belirlenmesi',
      kisa:
        'KDV oranı niteliğe, net alana, ruhsat tarihine ve büyükşehir/arsa değerine göre belirlenir. Yanlış oran ihalenin feshine yol açabilir.',
      dayanak:
        "KDV K. 1/3-d, 17/4-r, Geçici 43; 2022/5359 ve sonraki CBK'lar; Harçlar K. (4) s. tarife; Damga Vergisi K.",
      detay: `<h4>2026 taşınmaz KDV oranları (özet)</h4>
<table class="tbl">
<tr><th>Nitelik</th><th>Oran</th></tr>
<tr><td>İşyeri</td><td>%20</td></tr>
<tr><td>Arsa, arazi, tarla</td><td>%10</td></tr>
<tr><td>Konut: ruhsatı 1.4.2022 ve sonrası, net 150 m²'ye kadar</td><td>%10</td></tr>
<tr><td>Konut: ruhsatı 1.4.2022 ve sonrası, net 150 m² üstü</td><td>İlk 150 m² için %10, kalanı için %20 (kademeli)</td></tr>
<tr><td>Konut: ruhsatı 1.4.2022 öncesi, net 150 m²'ye kadar</td><td>%1 (2013–2022 ruhsatlı, büyükşehirde, lüks veya birinci sınıf ise arsa birim değerine göre %10 veya %20)</td></tr>
<tr><td>Konut: ruhsatı 1.4.2022 öncesi, net 150 m² üstü</td><td>%20</td></tr>
<tr><td>Kentsel dönüşüm (6306) konutu, net 150 m²'ye kadar</td><td>%1 (150 m² üstü %20)</td></tr>
</table>
<ul>
<li>Alıcı paydaş yalnız satın aldığı paylar için KDV öder.</li>
<li>İstisnadan yararlanan kurum paydaşın payı istisna olabilir (taşınmaz 15.07.2023'ten önce edinilmişse).</li>
<li>Alıcının ödedikleri: KDV, ihale kararının damga vergisi (binde 5,69), tapu alım harcı (binde 20), tescil ve döner sermaye ücretleri.</li>
<li>Satış bedelinden ödenenler: tapu satım harcı (binde 20), taşınmazın birikmiş vergileri, ortaklığın giderilmesi karar-ilam harcı (bedelin binde 11,38'i) ve satış giderleri.</li>
</ul>
<div class="ipucu">Oranı KDV sihirbazıyla bulun ve taşınmaza kaydedin. Karma nitelikli taşınmazda değeri bölün ve her kısma kendi oranını uygulayın.</div>`,
      belgeler: [],
      hesap: ['kdv', 'ihale'],
    },
    {
      k: 'takvim',
      g: 'D',
      baslik: 'Satış tarihlerinin belirlenmesi (ara karar)',
      kisa:
        'İlan, 1. artırmanın başlamasından en az 15 gün önce yapılır. Her artırma 7 gün sürer; 2. artırma, 1. artırmanın bitiminden itibaren bir ay içinde başlar.',
      dayanak: 'İİK 111/b, 114, 115, 126',
      detay: `<ul>
<li>Her iki artırmanın gün ve saat aralıkları en az 15 gün önceden ilan edilir.</li>
<li>Elektronik teklif süresi 7 gündür; artırma başladığı saatte biter.</li>
<li>2. artırma, 1. artırmanın bitiminden en geç 1 ay sonra başlar.</li>
<li>Bitiş günleri iş gününe getirilmelidir: sonuç tutanağı bitişi izleyen ilk iş günü düzenlenir.</li>
<li>Saatler mesai içinde seçilir (örneğin 10:00).</li>
</ul>
<div class="ipucu">Satış takvimi hesabı teminat son günlerini, sonuç tutanağı gününü, ödeme son gününü ve fesih süresini çıkarır; kurala aykırı tarihleri kırmızıyla gösterir.</div>`,
      belgeler: ['satisAraKarar'],
      hesap: ['takvim'],
    },
    {
      k: 'sartname',
      g: 'D',
      baslik: 'Satış şartnamesinin hazırlanması',
      kisa:
        'Şartname; niteliği, muhammen bedeli, takyidatları, tarihleri, eşiği, teminatı, ödeme süresini, alıcının ve satış bedelinin vergi ve harçlarını ve yaptırımları gösterir.',
      dayanak: 'İİK 114, 125; 7589 s. K.',
      detay: `<p>Şartname ilan tarihinden itibaren satış memurluğunda ve elektronik satış portalında herkesin görmesine açıktır; şartnameye karşı 7 gün içinde şikâyet yoluna gidilebilir (İİK 16).</p>
<h4>Şartnamede bulunması gerekenler</h4>
<ol>
<li>Tapu bilgileri, nitelik, yüzölçümü, imar durumu, muhammen bedel ve KDV oranı.</li>
<li>Takyidatlar; hangilerinin terkin edileceği, hangilerinin devam edeceği.</li>
<li>Artırma tarihleri, saatleri ve elektronik teklif usulü.</li>
<li>Eşik: muhammen bedelin %50'si (mirasçılar arası 1. artırmada %100'ü), ayrıca rüçhanlı alacaklar ve giderler.</li>
<li>Teminat %10: nakit teminat bitişten önceki gün saat 23.30'a kadar, teminat mektubu bitişten önceki iş günü mesai bitimine kadar; Hazine teminattan muaftır, satış isteyen alacaklı alacağı kadar muaftır.</li>
<li>Temsilci ve müşterek alıcı başvuruları bitişten önceki iş günü mesai bitimine kadar yapılır.</li>
<li>Bedel, sonuç tutanağının ilanından itibaren 7 gün içinde ödenir.</li>
<li>Bedel ödenmezse teminat iade edilmez, paydaşlar arasında paylaştırılır ve %5 idari para cezası verilir (7589).</li>
<li>Alıcıya ve satış bedeline ait vergi, harç ve giderler.</li>
</ol>`,
      belgeler: ['sartname'],
      hesap: ['esik'],
    },
    {
      k: 'ilan',
      g: 'D',
      baslik: 'Satış ilanı (e-Satış Portalı, BİK İlan Portalı, gazete)',
      kisa:
        'İlan elektronik satış portalında ve Basın İlan Kurumu ilan portalında yapılır. Muhammen bedele göre ayrıca gazete veya internet haber sitesi ilanı gerekir (2026 limitleri).',
      dayanak: 'İİK 114, 126; Parasal Limitler Tebliği (RG 27.01.2026/33150, yürürlük 01.02.2026)',
      detay: `<h4>2026 parasal limitleri</h4>
<table class="tbl">
<tr><th>Muhammen bedel</th><th>Gazete / internet haber sitesi ilanı</th></tr>
<tr><td>1.180.000 TL'ye kadar</td><td>Gazete veya internet haber sitesinde ilan yapılıp yapılmayacağına satış memurluğu karar verir.</td></tr>
<tr><td>1.180.000 TL – 4.740.000 TL</td><td>Basın İlan Kurumu aracılığıyla, resmî ilan hakkını haiz yerel bir gazetede veya bir internet haber sitesinde.</td></tr>
<tr><td>4.740.000 TL ve üzeri</td><td>Basın İlan Kurumu aracılığıyla, bir internet haber sitesinde veya günlük fiilî satışı 50.000'in üzerinde olan, yurt genelinde dağıtılan bir gazetede.</td></tr>
</table>
<p>İlan talebinin yapıldığı tarihteki limitler uygulanır.</p>
<h4>İlanın içeriği (İİK 126)</h4>
<ul>
<li>Taşınmazın cinsi, niteliği, önemli özellikleri, muhammen bedeli, bulunduğu yer ve görselleri.</li>
<li>Her iki artırmanın gün ve saat aralıkları ve elektronik satış portalı.</li>
<li>Satış şartları; ipotek alacaklıları ve diğer ilgililerin haklarını 15 gün içinde bildirmeye çağrılması.</li>
</ul>`,
      belgeler: ['satisIlani', 'bikYazisi'],
      hesap: ['takvim'],
    },
    {
      k: 'ilanTeblig',
      g: 'D',
      baslik: 'Satış ilanının tebliği (İİK 127)',
      kisa:
        'İlanın bir sureti bütün paydaşlara ve tapudaki ilgililere tebliğ edilir. Tebligat eksikliği ihalenin feshinin en sık sebebidir.',
      dayanak: 'İİK 127, 134',
      detay: `<ul>
<li>Kime: bütün paydaşlar, ipotek ve haciz alacaklıları ve tapu kaydındaki diğer ilgililer.</li>
<li>Adres sırası: tapudaki adres; o yoksa adres kayıt sistemindeki adres; o da yoksa adres araştırması yapılmaz, ilan tebliğ yerine geçer.</li>
<li>Kıymet takdirine vekil aracılığıyla itiraz edilmişse ilan vekile tebliğ edilir.</li>
<li>Tebligatlar 1. artırma başlamadan tamamlanmalıdır; tebliğ edilemeyenleri <b>Tebligat takibi</b> sekmesinden izleyin.</li>
<li>Tebligat hiç yapılmamış veya usulsüzse ihalenin feshi süresi öğrenmeden başlar; bu süre en geç 1 yıldır.</li>
</ul>`,
      belgeler: ['ilanTebligUst', 'ilanMesruhat'],
      hesap: [],
    },
    {
      k: 'artirma',
      g: 'E',
      baslik: 'Artırma süreci: teminat, temsilci ve müşterek alıcı başvuruları',
      kisa:
        'Teklifler 7 gün boyunca portalda verilir. Nakit teminat bitişten önceki gün 23.30’a kadar; teminat mektubu, temsilci ve müşterek alıcı başvuruları bitişten önceki iş günü mesai bitimine kadar kabul edilir.',
      dayanak: 'İİK 111/b, 114/son (2)-(6)',
      detay: `<ul>
<li>Teminat muhammen bedelin %10'udur: nakit teminat portalda bitişten önceki gün saat 23.30'a kadar yatırılır; kesin ve süresiz banka teminat mektubu bitişten önceki iş günü mesai bitimine kadar teslim edilir.</li>
<li>Hazine teminattan muaftır; satış isteyen alacaklı süresinde başvurursa alacağı kadar muaftır (7589). Paydaşlar için genel bir muafiyet yoktur.</li>
<li>Temsilci ve müşterek alıcı başvuruları bitişten önceki iş günü mesai bitimine kadar yapılır; tarım arazilerinde 5403 sayılı Kanunun hisselendirme sınırları gözetilir.</li>
<li>Mirasçılar arası 1. artırmada yalnız malik mirasçılar teklif verebilir.</li>
</ul>`,
      belgeler: [],
      hesap: ['takvim', 'esik'],
    },
    {
      k: 'sonuc',
      g: 'F',
      baslik: 'Artırma sonuç tutanağı ve bedelin tahsili (7 gün)',
      kisa:
        'Bitişi izleyen ilk iş günü sonuç tutanağı düzenlenir ve portalda yayımlanır. Alıcı bedeli KDV, damga vergisi ve harçlarla birlikte yayımdan itibaren 7 gün içinde öder.',
      dayanak: 'İİK 115, 118, 130',
      detay: `<ul>
<li>Eşiği geçen en yüksek teklifi veren alıcı olur.</li>
<li>Diğer teklif sahiplerinin nakit teminatları yayımdan sonra iade edilir; alıcının teminatı bedelden mahsup edilir.</li>
<li>İhalenin feshi istenmiş olsa bile bedel 7 gün içinde ödenir.</li>
<li>Alıcı paydaş, kendisine düşecek net tutarın mahsubunu isteyebilir; tutarı satış memurluğu hesaplar.</li>
</ul>`,
      belgeler: ['aliciMuhtira', 'ihaleAraKarar'],
      hesap: ['ihale'],
    },
    {
      k: 'odenmezse',
      g: 'F',
      baslik: 'Bedel yatırılmazsa: teminat, %5 idari para cezası, 2. artırma',
      kisa:
        'Teminat iade edilmez: alıcı paydaş değilse giderler düşüldükten sonra paydaşlara, alıcı paydaşsa teminatın tamamı diğer paydaşlara payları oranında verilir. Ayrıca teklifin %5’i oranında idari para cezası verilir.',
      dayanak: 'İİK 114/son-9 (7589/1), 6183 s. K.',
      detay: `<ul>
<li>Teminat önce satış giderlerine ayrılır, kalanı paylar oranında paydaşlara verilir.</li>
<li>Bedeli yatırmayan alıcı bir paydaşsa teminatın tamamı diğer paydaşlara payları oranında verilir.</li>
<li>Teklif edilen bedelin %5'i oranında idari para cezası verilir ve 6183 sayılı Kanuna göre tahsil için bildirilir.</li>
<li>2. artırma ilan edilen tarihte başlar; iki artırma birbirinden bağımsızdır. İhale farkından sorumluluk 7343 sayılı Kanunla kaldırılmıştır.</li>
</ul>`,
      belgeler: ['idariCeza', 'idariCezaBildirim'],
      hesap: ['ceza'],
    },
    {
      k: 'fesih',
      g: 'F',
      baslik: 'İhalenin feshi süresi ve ihalenin kesinleşmesi',
      kisa:
        'İhalenin feshi, ihaleden itibaren 7 gün içinde satış memurunu görevlendiren sulh hukuk mahkemesinden istenebilir. Fesih istenmezse veya istem reddedilip ret kararı kesinleşirse ihale kesinleşir.',
      dayanak: 'İİK 134; HMK 322/2; Yargıtay 12. HD 2024/3775 E., 2024/6302 K.',
      detay: `<ul>
<li>Süre ihaleden itibaren 7 gündür. İlan hiç veya usulsüz tebliğ edilmişse ya da yolsuzluk sonradan öğrenilmişse süre öğrenmeden başlar; her hâlde ihale kararının portalda yayımlanmasından itibaren en geç 1 yıldır.</li>
<li>Fesih isteyebilecekler: paydaşlar, artırmaya katılanlar, tapu kaydındaki ilgililer ve ihale yüzünden hakları zarar gören diğer kişiler.</li>
<li>Fesih isteyen, yolsuzluk yüzünden zarara uğradığını göstermelidir.</li>
<li>İstem esastan reddedilirse fesih isteyene ihale bedelinin %10'una kadar para cezası verilir.</li>
<li>Fesih istemi sürerken tescil müzekkeresi yazılmaz.</li>
</ul>`,
      belgeler: ['ihaleKesinSerh'],
      hesap: ['sure'],
    },
    {
      k: 'vergiYatir',
      g: 'F',
      baslik: 'KDV ve damga vergisinin yatırılması (5 No.lu KDV Beyannamesi)',
      kisa:
        'Tahsil edilen KDV her satış için verilen 5 No.lu KDV Beyannamesiyle vergi dairesine yatırılır; ihale kararının damga vergisi (binde 5,69) ödenir.',
      dayanak: 'KDV K. 1/3-d; KDV Genel Uygulama Tebliği; Damga Vergisi K. (1) s. tablo',
      detay: `<p>Satış memurluğu KDV'yi icra dairesi gibi tahsil eder ve vergi dairesine aktarır; beyanname birim tarafından imzalanıp mühürlenir.</p>
<ul>
<li>Beyannamedeki tahsil tarihi kutusuna satış memurluğunun KDV'yi tahsil ettiği tarih yazılır; geç verilen beyanname cezaya yol açabilir.</li>
<li>KDV ve damga vergisi ödenmeden tescil yapılmaz.</li>
</ul>
<div class="not">Uygulamayı vergi dairesiyle yazılı olarak teyit edin.</div>`,
      belgeler: ['vergiKdvYazisi'],
      hesap: ['ihale'],
    },
    {
      k: 'tescil',
      g: 'F',
      baslik: 'Tapuya tescil ve takyidatların terkini',
      kisa:
        'Bedel, KDV ve damga vergisi ödenip ihale kesinleşince alıcının tescili ve takyidatların terkini için tapu müdürlüğüne yazılır.',
      dayanak: 'İİK 134, 135; TMK 705',
      detay: `<p>Mülkiyet ihaleyle geçer; tescil açıklayıcıdır (TMK 705).</p>
<h4>Müzekkerede yer alacaklar</h4>
<ul>
<li>İhale tarihi, alıcının kimlik bilgileri ve ihale bedeli.</li>
<li>KDV'nin ve damga vergisinin ödendiği.</li>
<li>Tapu alım harcının alıcıdan, satım harcının satış bedelinden alınacağı.</li>
<li>Bütün hacizlerin, ipoteklerin, dava ve ihtiyati tedbir şerhlerinin terkini.</li>
<li>Devam edecek irtifaklar ayrıca belirtilir.</li>
</ul>`,
      belgeler: ['tescilMuzekkere'],
      hesap: [],
    },
    {
      k: 'teslim',
      g: 'F',
      baslik: 'Teslim ve tahliye (İİK 135)',
      kisa:
        'Taşınmaz bir paydaşın veya hak sahibi olmayan birinin elindeyse alıcının talebiyle 15 gün süreli tahliye emri gönderilir.',
      dayanak: 'İİK 135; TBK 310, 351',
      detay: `<ul>
<li>Satıştan önceki tarihli resmî bir belgeye dayanmayan zilyede 15 gün süreli tahliye emri gönderilir; süresinde boşaltılmazsa taşınmaz zorla tahliye edilerek alıcıya teslim edilir.</li>
<li>Satıştan önce resmî belgeyle yapılmış kira sözleşmesine dayanan kiracı taşınmazda kalır (TBK 310).</li>
<li>Tahliye emrine karşı 7 gün içinde şikâyet yoluna gidilebilir.</li>
</ul>`,
      belgeler: ['tahliyeEmri'],
      hesap: [],
    },
    {
      k: 'paylastirma',
      g: 'F',
      baslik: 'Satış bedelinin paylaştırılması ve ödemeler',
      kisa:
        'Önce satış giderleri, harçlar, taşınmazın vergileri ve taşınmazın tamamındaki ipotekler ödenir; kalan paylar oranında dağıtılır. Bir paydaki haciz yalnız o paydan ödenir.',
      dayanak: 'İİK 138-142; Harçlar K. (1) s. tarife (OG satış: binde 11,38)',
      detay: `<h4>Ödeme sırası</h4>
<ol>
<li>Satış giderleri; avansı yatıran paydaşa iade edilir.</li>
<li>Ortaklığın giderilmesi karar-ilam harcı: bedelin binde 11,38'i, peşin alınan maktu harç düşülerek.</li>
<li>Taşınmazın birikmiş emlak vergileri.</li>
<li>Taşınmazın tamamındaki ipotekler, derece sırasıyla.</li>
<li>Muhdesat bedeli, karar uyarınca sahibine.</li>
<li>Kalan paylar oranında: her pay tapu satım harcını (binde 20) ve kendi haciz veya ipoteğini taşır; haciz tutarı icra dosyasına gönderilir.</li>
</ol>
<p>Bir paya birden fazla alacaklı isabet ediyorsa sıra cetveli düzenlenir; itiraz süreleri kısadır (İİK 142).</p>
<div class="not">Ölen paydaşın payına düşen bedel, mirasçılık belgesi ibraz edilinceye kadar emanette tutulur.</div>`,
      belgeler: ['paylastirmaTutanak', 'icraGonderme'],
      hesap: ['paylastirma'],
    },
    {
      k: 'kapanis',
      g: 'F',
      baslik: 'Dosyanın kapatılması',
      kisa: 'Bütün ödemeler ve tescil tamamlanınca dosya infaz edilmiş olarak kapatılır.',
      dayanak: '—',
      detay: `<ul>
<li>Ödeme makbuzları, tapudan gelen tescil cevabı ve vergi makbuzları dosyaya konur.</li>
<li>Ölen veya adresi bulunamayan paydaş için emanete alınan para varsa takip notu düşülür.</li>
<li>Dosya UYAP'ta kapatılır ve mahkemeye bilgi verilir.</li>
</ul>`,
      belgeler: [],
      hesap: [],
    },
  ].map((a) => Object.freeze({ ...a, belgeler: Object.freeze(a.belgeler), hesap: Object.freeze(a.hesap) })),
);

Object.assign(Icerik, { gruplar, asamalar });
