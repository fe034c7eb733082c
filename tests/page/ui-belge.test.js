'use strict';
// The data document: defaults, new records, completing stored files and the
// upgrade of whatever is loaded.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Core = require('../../build/page/core.js');
const Saf = require('../../build/page/arayuz.js');

const { migrate, dosyaNormalize, HARC_V, tarifeDegisenAl } = Saf;

// What a load gives, with the list of fee keys the start sequence is told about.
function yukle(ham) {
  const belge = migrate(ham);
  return { belge, degisen: tarifeDegisenAl() };
}

test('boş belge: ayarlar, ücretler ve tatiller varsayılan, dosya yok, bildirim yok', () => {
  for (const ham of [{}, null, undefined, 'metin', 42, [], [1, 2]]) {
    const { belge, degisen } = yukle(ham);
    assert.equal(belge.surum, 1);
    assert.deepEqual(belge.ayarlar, Saf.varsayilanAyarlar(), String(ham));
    assert.deepEqual(belge.ayarlar.harc, { ...HARC_V });
    assert.equal(belge.ayarlar.tatiller, Core.VARSAYILAN_TATILLER);
    assert.equal(belge.ayarlar.birimAdi, 'Satış Memurluğu');
    assert.equal('tarifeYil' in belge.ayarlar, false);
    assert.deepEqual(belge.dosyalar, []);
    assert.deepEqual(belge.hesap, {});
    assert.deepEqual(degisen, []);
    // An array would lose the named members when saved as JSON.
    assert.equal(Array.isArray(belge), false);
  }
  assert.equal(Saf.TARIFE_KONTROL, '2026-10-23');
});

test('eski tarifeden kalan tebligat ücretleri güncellenir, elle yazılanlar kalır', () => {
  const tablo = [
    // stored fee settings, expected afterwards (only the changed keys), noted keys
    [{ tebligat: '175' }, { tebligat: 300 }, ['tebligat']],
    [{ tebligat: 120, hizliTebligat: 530, eTebligat: 10 }, { tebligat: 300, hizliTebligat: 600, eTebligat: 20 }, ['tebligat', 'hizliTebligat', 'eTebligat']],
    [{ tebligat: '265 TL', eTebligat: '15,00' }, { tebligat: 300, eTebligat: 20 }, ['tebligat', 'eTebligat']],
    [{ tebligat: '210,00' }, { tebligat: 300 }, ['tebligat']],
    [{ tebligat: '250' }, { tebligat: '250' }, []],
    [{ tebligat: '175,50', hizliTebligat: '531', eTebligat: '' }, { tebligat: '175,50', hizliTebligat: '531', eTebligat: '' }, []],
    [{ tebligat: 300, eTebligat: '20' }, { tebligat: 300, eTebligat: '20' }, []],
    // Only the postal fees had old defaults; another fee equal to 175 stays.
    [{ maktuKarar: 175 }, { maktuKarar: 175 }, []],
  ];
  for (const [harc, beklenen, anahtarlar] of tablo) {
    const { belge, degisen } = yukle({ ayarlar: { harc: { ...harc } } });
    assert.deepEqual(belge.ayarlar.harc, { ...HARC_V, ...beklenen }, JSON.stringify(harc));
    assert.deepEqual(degisen, anahtarlar, JSON.stringify(harc));
  }
});

test('ücret ayarları eksik anahtarlarla tamamlanır; liste yalnız bir kez okunur', () => {
  const harc = { ...HARC_V, tebligat: 175, ilanLimit1: '1.200.000' };
  delete harc.ilanLimit2;
  const belge = migrate({ ayarlar: { harc } });
  assert.equal(belge.ayarlar.harc.ilanLimit2, 4740000);
  assert.equal(belge.ayarlar.harc.ilanLimit1, '1.200.000');
  assert.deepEqual(tarifeDegisenAl(), ['tebligat']);
  assert.deepEqual(tarifeDegisenAl(), []);
  // Each migration starts its own list.
  migrate({ ayarlar: { harc: { eTebligat: 15 } } });
  migrate({});
  assert.deepEqual(tarifeDegisenAl(), []);
});

test('ayarlar: bilinmeyen üyeler kalır, boşaltılan tatil listesi varsayılana döner', () => {
  const tablo = [
    ['', Core.VARSAYILAN_TATILLER],
    ['  \n\n ', Core.VARSAYILAN_TATILLER],
    [null, Core.VARSAYILAN_TATILLER],
    ['2026-01-01 Yılbaşı', '2026-01-01 Yılbaşı'],
  ];
  for (const [tatiller, beklenen] of tablo) {
    const { belge } = yukle({
      ayarlar: { mahkemeAdi: 'Ankara 3. Sulh Hukuk Mahkemesi', tatiller, eskiAlan: { a: 1 }, tarifeYil: '2027', kurulum: true },
      bilinmeyen: 'kalır',
    });
    assert.equal(belge.ayarlar.tatiller, beklenen);
    assert.equal(belge.ayarlar.mahkemeAdi, 'Ankara 3. Sulh Hukuk Mahkemesi');
    assert.equal(belge.ayarlar.kurulum, true);
    assert.equal(belge.ayarlar.tarifeYil, '2027');
    assert.deepEqual(belge.ayarlar.eskiAlan, { a: 1 });
    assert.equal(belge.ayarlar.memurUnvan, 'Yazı İşleri Müdürü / Satış Memuru');
    assert.equal(belge.bilinmeyen, 'kalır');
  }
  // Saved and loaded again, the unknown members are still there.
  const ikinci = migrate(JSON.parse(JSON.stringify(migrate({ ayarlar: { eskiAlan: 'x' }, hesap: { sure: { miktar: '7' } } }))));
  assert.equal(ikinci.ayarlar.eskiAlan, 'x');
  assert.deepEqual(ikinci.hesap, { sure: { miktar: '7' } });
});

test('yalnız id taşıyan dosya her varsayılanı alır, kimliğini korur', () => {
  const { belge } = yukle({ dosyalar: [{ id: 'd1' }] });
  const f = belge.dosyalar[0];
  const bos = Saf.yeniDosyaObj();
  assert.deepEqual(Object.keys(f).sort(), Object.keys(bos).sort());
  assert.equal(f.id, 'd1');
  assert.equal(f.olusturma, Core.today());
  assert.equal(f.durum, 'acik');
  assert.equal(f.satisSekli, 'genel');
  assert.deepEqual(f.asama, {});
  assert.deepEqual(f.ilam, { mahkeme: '', esas: '', karar: '', kararTarihi: '', kesinlesme: '' });
  assert.equal(f.kiymet.raporSure, 15);
  assert.deepEqual(f.mirasKosul, { tumuMiras: false, ucuncuYok: false });
  assert.deepEqual(f.takvim, { ilan: '', art1Bas: '', art2Bas: '' });
  assert.deepEqual({ ...f, id: '', olusturma: '' }, { ...bos, id: '', olusturma: '' });
});

test('dosya yerinde tamamlanır: kayıtlı değerler ve bilinmeyen üyeler kalır, alt kayıtlar tamamlanır', () => {
  const f = {
    satisNo: '2026/15',
    olusturma: '2026-02-01',
    ilam: { esas: '2025/412', eskiNot: 'kalır' },
    kiymet: { raporSure: '10' },
    paydaslar: [{ id: 'p1', ad: 'Ali', tur: 'tuzel' }, { ad: 'Veli' }],
    tasinmazlar: [
      { id: 't1', ada: '101', takyidat: [{ id: 'k1', tur: 'ipotek' }, { lehdar: 'Banka' }], ihale: { bedel: '1.000.000' } },
      { id: 't2' },
    ],
    ekIlgili: [{ id: 'e1', ad: 'Ayşe' }],
    teblig: { 'p:p1': { kiymet: '2026-03-01' } },
    asama: { tapu: { d: 'yapildi' } },
    notlar: [{ id: 'n1', metin: 'not' }],
    belgeLog: [{ t: '01.03.2026 10:00', ad: 'X (docx)' }],
    paylastirma: { t1: { kesinti: {} } },
    durum: 'kapali',
    ozel: 42,
  };
  const sonuc = dosyaNormalize(f);
  assert.equal(sonuc, f);
  assert.match(f.id, /^i[0-9a-z]{1,10}$/);
  assert.equal(f.satisNo, '2026/15');
  assert.equal(f.olusturma, '2026-02-01');
  assert.equal(f.durum, 'kapali');
  assert.equal(f.ozel, 42);
  assert.deepEqual(f.ilam, { mahkeme: '', esas: '2025/412', karar: '', kararTarihi: '', kesinlesme: '', eskiNot: 'kalır' });
  assert.equal(f.kiymet.raporSure, '10');
  assert.equal(f.kiymet.bilirkisi, '');
  // Co-owners: the stored kind stays, a missing one is "gercek", a missing id is made.
  assert.deepEqual(f.paydaslar[0], { ...Saf.yeniPaydas(), id: 'p1', ad: 'Ali', tur: 'tuzel' });
  assert.equal(f.paydaslar[1].tur, 'gercek');
  assert.equal(f.paydaslar[1].ad, 'Veli');
  assert.match(f.paydaslar[1].id, /^i/);
  // Properties and their encumbrances.
  const [t1, t2] = f.tasinmazlar;
  assert.equal(t1.ada, '101');
  assert.deepEqual(t1.kdvKalemler, []);
  assert.deepEqual(t1.ihale, { bedel: '1.000.000' });
  assert.deepEqual(t1.takyidat[0], { ...Saf.yeniTakyidat(), id: 'k1', tur: 'ipotek' });
  assert.equal(t1.takyidat[1].tur, 'haciz');
  assert.equal(t1.takyidat[1].kapsam, 'tamami');
  assert.equal(t1.takyidat[1].terkin, true);
  assert.equal(t1.takyidat[1].lehdar, 'Banka');
  assert.deepEqual(t2, { ...Saf.yeniTasinmaz(), id: 't2' });
  // Kept as stored.
  assert.deepEqual(f.ekIlgili, [{ id: 'e1', ad: 'Ayşe' }]);
  assert.deepEqual(f.teblig, { 'p:p1': { kiymet: '2026-03-01' } });
  assert.deepEqual(f.asama, { tapu: { d: 'yapildi' } });
  assert.deepEqual(f.notlar, [{ id: 'n1', metin: 'not' }]);
  assert.deepEqual(f.paylastirma, { t1: { kesinti: {} } });
  // A second pass changes nothing.
  const kopya = JSON.parse(JSON.stringify(f));
  assert.deepEqual(dosyaNormalize(f), kopya);
});

test('bozuk kayıtlar: boş alt kayıtlar varsayılanla dolar, dosya olamayan liste öğeleri atlanır', () => {
  const { belge } = yukle({
    dosyalar: [null, 7, 'x', { id: 'd1', ilam: null, kiymet: 'bozuk', paydaslar: null, tasinmazlar: [{ id: 't1', ihale: null, takyidat: null }] }],
    hesap: [],
  });
  assert.equal(belge.dosyalar.length, 1);
  const f = belge.dosyalar[0];
  assert.equal(f.ilam.esas, '');
  assert.equal(f.kiymet.raporSure, 15);
  assert.deepEqual(f.paydaslar, []);
  assert.deepEqual(f.tasinmazlar[0].ihale, {});
  assert.deepEqual(f.tasinmazlar[0].takyidat, []);
  assert.deepEqual(belge.hesap, {});
  assert.deepEqual(yukle({ dosyalar: 'liste değil' }).belge.dosyalar, []);
  // Records lists hold records only, at every level, so no screen meets a null.
  const { belge: ikinci } = yukle({
    dosyalar: [
      {
        id: 'd2',
        paydaslar: [null, { id: 'p1' }],
        ekIlgili: [3],
        notlar: 'not',
        belgeLog: [null],
        tasinmazlar: [null, 5, { id: 't2', takyidat: [null, { id: 'k1' }], kdvKalemler: [null, { oran: 20 }], ihale: 4 }],
      },
    ],
  });
  const g = ikinci.dosyalar[0];
  assert.deepEqual(g.paydaslar.map((p) => p.id), ['p1']);
  assert.deepEqual([g.ekIlgili, g.notlar, g.belgeLog], [[], [], []]);
  assert.deepEqual(g.tasinmazlar.map((t) => t.id), ['t2']);
  assert.deepEqual(g.tasinmazlar[0].takyidat.map((k) => k.id), ['k1']);
  assert.deepEqual(g.tasinmazlar[0].kdvKalemler, [{ oran: 20 }]);
  assert.deepEqual(g.tasinmazlar[0].ihale, {});
});

test('yeni kayıtlar: varsayılanlar, ayrı nesneler, yeni kimlik', () => {
  const a = Saf.yeniDosyaObj();
  const b = Saf.yeniDosyaObj();
  assert.notEqual(a.id, b.id);
  assert.notEqual(a.ilam, b.ilam);
  assert.notEqual(a.paydaslar, b.paydaslar);
  a.ilam.esas = 'x';
  assert.equal(b.ilam.esas, '');
  assert.equal(a.olusturma, Core.today());
  assert.equal(a.ornek, false);
  assert.equal(Saf.yeniPaydas().tur, 'gercek');
  assert.equal(Saf.yeniPaydas().eTebligat, false);
  assert.equal(Saf.yeniTasinmaz().kdvTur, '');
  assert.deepEqual(Saf.yeniTasinmaz().ihale, {});
  assert.equal(Saf.yeniTakyidat().terkin, true);
  // The settings' fee record is a copy: editing it leaves the defaults alone.
  const ayar = Saf.varsayilanAyarlar();
  ayar.harc.tebligat = '999';
  assert.equal(HARC_V.tebligat, 300);
  assert.equal(Saf.varsayilanAyarlar().harc.tebligat, 300);
  assert.ok(Object.isFrozen(HARC_V));
});

test('uid: "i", rastgele kesirden altı karakter, saatten dört karakter', () => {
  const gercekRandom = Math.random;
  const gercekNow = Date.now;
  try {
    Math.random = () => 0.123456789;
    Date.now = () => 1767225600000;
    assert.equal(Saf.uid(), 'i' + (0.123456789).toString(36).slice(2, 8) + (1767225600000).toString(36).slice(-4));
    Math.random = () => 0.5; // "0.i" in base 36: a single character
    assert.equal(Saf.uid(), 'ii' + (1767225600000).toString(36).slice(-4));
  } finally {
    Math.random = gercekRandom;
    Date.now = gercekNow;
  }
  const kimlikler = new Set(Array.from({ length: 2000 }, Saf.uid));
  assert.equal(kimlikler.size, 2000);
  for (const k of kimlikler) assert.match(k, /^i[0-9a-z]{1,6}[0-9a-z]{4}$/);
});
