'use strict';
// The sample file: a complete, consistent sale file that every screen and
// letter can show.
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { Core, Saf, ayarla } = require('./analiz-ornek.js');

before(() => ayarla());

// Every record identifier in a file.
function kimlikler(f) {
  const liste = [f.id];
  for (const p of f.paydaslar) liste.push(p.id);
  for (const e of f.ekIlgili) liste.push(e.id);
  for (const t of f.tasinmazlar) liste.push(t.id, ...t.takyidat.map((y) => y.id));
  for (const n of f.notlar) liste.push(n.id);
  return liste;
}

test('dosya, ilam ve paydaşlar', () => {
  const f = Saf.ornekDosya();
  assert.equal(f.ornek, true);
  assert.equal(f.durum, 'acik');
  assert.equal(f.satisNo, '2026/999');
  assert.deepEqual(f.ilam, { mahkeme: '', esas: '2025/412', karar: '2026/198', kararTarihi: '2026-04-14', kesinlesme: '2026-06-22' });
  assert.match(f.hukumNot, /pay/);
  assert.match(f.hukumNot, /örnek/i);

  const [p1, p2, p3] = f.paydaslar;
  assert.equal(f.paydaslar.length, 3);
  assert.deepEqual(f.paydaslar.map((p) => [p.pay, p.tc, p.tur, p.olu]), [
    ['1/3', '11111111110', 'gercek', false],
    ['1/3', '22222222220', 'gercek', false],
    ['1/3', '33333333330', 'gercek', true],
  ]);
  const pay = Saf.payToplam(f);
  assert.equal(pay.ok, true);
  assert.ok(Math.abs(pay.s - 1) < 1e-9);
  assert.ok(p1.ad && p1.adres && p1.vekil && p1.eTebligat);
  assert.match(p1.vekilAdres, /e-tebligat/i);
  assert.ok(p2.ad && p2.adres && !p2.vekil && !p2.eTebligat);
  // Two heirs, a half each, named in the heirs text and served as extra parties.
  assert.equal(p3.mirascilar.match(/1\/2/g).length, 2);
  assert.equal(f.ekIlgili.length, 2);
  for (const e of f.ekIlgili) {
    assert.ok(p3.mirascilar.includes(e.ad), e.ad);
    assert.equal(e.sifat, 'Müteveffa ' + p3.ad + ' mirasçısı');
    assert.equal(e.adres, '');
  }

  assert.deepEqual(f.talep, { eden: p1.id, tarih: '2026-07-01' });
  assert.equal(f.satisSekli, 'mirasci');
  assert.deepEqual(f.mirasKosul, { tumuMiras: true, ucuncuYok: true });
  assert.deepEqual(f.avans, { tutar: '60000', muhtira: '2026-07-02', yatirma: '2026-07-06' });
});

test('taşınmazlar: KDV kalemleri sihirbazdan, takyidat kime ait', () => {
  const f = Saf.ornekDosya();
  const [ev, tarla] = f.tasinmazlar;
  const sihirbaz = (t) =>
    Core.kdvOran({ nitelik: t.kdvTur, netM2: t.netM2, ruhsat: t.ruhsat, buyuksehir: t.buyuksehir, luks: t.luks, arsaBirim: t.arsaBirim, kentsel: t.kentsel })
      .kalemler;
  assert.deepEqual(ev.kdvKalemler, sihirbaz(ev));
  assert.deepEqual(tarla.kdvKalemler, sihirbaz(tarla));
  // A dwelling of 118 m² with a permit before 2013 is 1 %, land 10 %.
  assert.deepEqual(ev.kdvKalemler.map((k) => [k.oran, k.pay]), [[1, 1]]);
  assert.deepEqual(tarla.kdvKalemler.map((k) => [k.oran, k.pay]), [[10, 1]]);
  assert.equal(Core.kdvTasinmaz(ev).metin, '%1');
  assert.equal(Core.kdvTasinmaz(tarla).metin, '%10');

  assert.deepEqual(
    [ev.il, ev.ilce, ev.mahalle, ev.ada, ev.parsel, ev.nitelik, ev.kdvTur, ev.netM2, ev.ruhsat, Core.num(ev.muhammen)],
    ['Örnekil', 'Merkez', 'Yeni Mahallesi', '1234', '5', 'Kargir ev ve bahçesi', 'konut', '118', 'r2013oncesi', 3250000],
  );
  assert.deepEqual(
    [tarla.mahalle, tarla.mevki, tarla.ada, tarla.parsel, tarla.nitelik, tarla.kdvTur, tarla.belediye, Core.num(tarla.muhammen)],
    ['Bağlar Köyü', 'Kocadere', '210', '17', 'Tarla', 'arsa', 'Örnekil İl Özel İdaresine', 1700000],
  );
  const [haciz] = ev.takyidat;
  const [ipotek] = tarla.takyidat;
  assert.deepEqual(
    [haciz.tur, haciz.lehdar, haciz.dosyaNo, haciz.tarih, haciz.yevmiye, Core.num(haciz.tutar), haciz.kapsam],
    ['haciz', 'Örnekil 2. İcra Dairesi', '2025/1234 Esas', '2025-11-03', '15422', 185000, f.paydaslar[1].id],
  );
  assert.deepEqual(
    [ipotek.tur, ipotek.lehdar, ipotek.dosyaNo, ipotek.tarih, ipotek.yevmiye, Core.num(ipotek.tutar), ipotek.kapsam],
    ['ipotek', 'Örnek Bankası A.Ş.', '1. derece', '2019-05-10', '4410', 500000, 'tamami'],
  );
});

test('tebligatlar, kıymetin kesinleşmesi, takvim ve iş akışı', () => {
  const f = Saf.ornekDosya();
  // Every living person to be served has a record, under the right key.
  const kisiler = Saf.tebligKisileri(f);
  assert.deepEqual(
    Object.keys(f.teblig).sort(),
    kisiler.filter((k) => !k.olu).map((k) => k.key).sort(),
  );
  const kayit = (i) => f.teblig[kisiler[i].key];
  assert.deepEqual(kayit(0), { kiymet: '2026-09-28', kiymetTur: 'etebligat', ilan: '2026-11-03', ilanTur: 'etebligat', not: '' });
  assert.deepEqual(
    [1, 3, 4, 5, 6].map((i) => [kisiler[i].ad, kayit(i).kiymet, kayit(i).kiymetTur, kayit(i).ilan]),
    [
      [f.paydaslar[1].ad, '2026-10-01', '', ''],
      [f.ekIlgili[0].ad, '2026-10-02', 'tk21', ''],
      [f.ekIlgili[1].ad, '2026-10-05', '', ''],
      ['Örnekil 2. İcra Dairesi (2025/1234 Esas)', '2026-09-30', '', ''],
      ['Örnek Bankası A.Ş. (1. derece)', '2026-09-29', '', ''],
    ],
  );
  // Electronic service on 28.09 counts on 03.10; its period ends Saturday 10.10, moved to Monday.
  assert.deepEqual(Saf.kiymetDurum(f), { eksik: [], sonItiraz: '2026-10-12', kesin: '2026-10-13', toplam: 6 });
  assert.deepEqual(
    [f.kiymet.bilirkisi, f.kiymet.bilirkisiUzmanlik, Core.num(f.kiymet.ucret), f.kiymet.kesifTarihi, f.kiymet.raporTarihi, Core.num(f.kiymet.raporSure), f.kiymet.kesinlesme],
    ['Bilirkişi Ad Soyad', 'İnşaat Mühendisi', 4400, '2026-09-15T10:00', '2026-09-25', 15, ''],
  );
  assert.deepEqual(f.takvim, { ilan: '2026-11-02', art1Bas: '2026-11-18T10:00', art2Bas: '2026-12-09T10:00' });

  const bugun = Core.today();
  const yapildi = ['kesinlesme', 'talep', 'avans', 'taraflar', 'tapu', 'belediye', 'alacak', 'satisSekli', 'bilirkisi', 'rapor', 'mukellefiyet', 'kiymetTeblig'];
  assert.deepEqual(
    f.asama,
    Object.fromEntries([
      ...yapildi.map((k) => [k, { d: 'yapildi', t: bugun, n: '' }]),
      ['vergi', { d: 'atlandi', t: bugun, n: 'Tüzel kişi paydaş yok' }],
    ]),
  );
  const il = Saf.ilerleme(f);
  assert.deepEqual([il.yap, il.top, il.sira.k], [13, 28, 'kiymetKesin']);
  assert.equal(f.notlar.length, 1);
  assert.deepEqual(
    [f.notlar[0].tarih, f.notlar[0].metin, f.notlar[0].hatirlat],
    [bugun, 'Örnek dosya: tüm yazıları açıp inceleyin. Gerçek işte kullanmayın.', ''],
  );
  // A sound example: the analysis finds nothing that blocks the sale.
  assert.deepEqual(Saf.analiz(f).uyari.filter((w) => w.tip === 'hata'), []);
});

test('normalize edilmiş; iki kez oluşturulan örnekler birbirinden bağımsız', () => {
  const a = Saf.ornekDosya();
  const b = Saf.ornekDosya();
  assert.deepEqual(Saf.dosyaNormalize(structuredClone(a)), a);
  const hepsi = [...kimlikler(a), ...kimlikler(b)];
  assert.equal(new Set(hepsi).size, hepsi.length);
  assert.ok(a.ornek && b.ornek);
  b.paydaslar[0].ad = 'Başka';
  assert.notEqual(a.paydaslar[0].ad, 'Başka');
  // References inside a file name that file's own records.
  assert.equal(b.talep.eden, b.paydaslar[0].id);
  assert.equal(b.tasinmazlar[0].takyidat[0].kapsam, b.paydaslar[1].id);
});
