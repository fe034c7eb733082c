'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Icerik = require('../../build/page/icerik.js');

const { gruplar, asamalar } = Icerik;

// Every template of the catalogue, groups A to C, D, F and the free letter.
const SABLONLAR = [
  'tensip',
  'avansMuhtira',
  'mirascilikMuhtira',
  'tapuMuzekkere',
  'belediyeMuzekkere',
  'tarimMuzekkere',
  'vergiMuzekkere',
  'icraYazisi',
  'ipotekYazisi',
  'bilirkisiGorev',
  'kesifDavet',
  'kesifTutanak',
  'ekRapor',
  'mukellefiyetListesi',
  'kiymetMesruhat',
  'kiymetTebligUst',
  'kiymetKesinSerh',
  'satisAraKarar',
  'sartname',
  'satisIlani',
  'bikYazisi',
  'ilanMesruhat',
  'ilanTebligUst',
  'aliciMuhtira',
  'ihaleAraKarar',
  'idariCeza',
  'idariCezaBildirim',
  'ihaleKesinSerh',
  'vergiKdvYazisi',
  'tescilMuzekkere',
  'tahliyeEmri',
  'paylastirmaTutanak',
  'icraGonderme',
  'serbestYazi',
];

// The calculators of the calculations screen.
const HESAPLAR = ['takvim', 'sure', 'kdv', 'ihale', 'esik', 'avans', 'paylastirma', 'ceza'];

// The procedure in order: key, group, documents, calculators. Screens, the
// sample file and the stored stage states rely on exactly these keys and links.
const AKIS = [
  ['kesinlesme', 'A', ['tensip'], []],
  ['talep', 'A', ['tensip', 'avansMuhtira'], ['avans']],
  ['avans', 'A', ['avansMuhtira'], ['avans']],
  ['taraflar', 'B', ['mirascilikMuhtira'], []],
  ['tapu', 'B', ['tapuMuzekkere'], []],
  ['belediye', 'B', ['belediyeMuzekkere', 'tarimMuzekkere'], []],
  ['vergi', 'B', ['vergiMuzekkere'], ['kdv']],
  ['alacak', 'B', ['icraYazisi', 'ipotekYazisi'], []],
  ['satisSekli', 'B', ['satisAraKarar'], ['esik']],
  ['bilirkisi', 'C', ['bilirkisiGorev', 'kesifDavet', 'kesifTutanak'], []],
  ['rapor', 'C', ['ekRapor'], []],
  ['mukellefiyet', 'C', ['mukellefiyetListesi'], []],
  ['kiymetTeblig', 'C', ['kiymetTebligUst', 'kiymetMesruhat'], ['sure']],
  ['kiymetKesin', 'C', ['kiymetKesinSerh'], ['sure']],
  ['kdv', 'D', [], ['kdv', 'ihale']],
  ['takvim', 'D', ['satisAraKarar'], ['takvim']],
  ['sartname', 'D', ['sartname'], ['esik']],
  ['ilan', 'D', ['satisIlani', 'bikYazisi'], ['takvim']],
  ['ilanTeblig', 'D', ['ilanTebligUst', 'ilanMesruhat'], []],
  ['artirma', 'E', [], ['takvim', 'esik']],
  ['sonuc', 'F', ['aliciMuhtira', 'ihaleAraKarar'], ['ihale']],
  ['odenmezse', 'F', ['idariCeza', 'idariCezaBildirim'], ['ceza']],
  ['fesih', 'F', ['ihaleKesinSerh'], ['sure']],
  ['vergiYatir', 'F', ['vergiKdvYazisi'], ['ihale']],
  ['tescil', 'F', ['tescilMuzekkere'], []],
  ['teslim', 'F', ['tahliyeEmri'], []],
  ['paylastirma', 'F', ['paylastirmaTutanak', 'icraGonderme'], ['paylastirma']],
  ['kapanis', 'F', [], []],
];

test('altı grup sırasıyla ve adlarıyla', () => {
  assert.deepEqual(
    gruplar.map((g) => [g.k, g.ad]),
    [
      ['A', 'Dosyanın açılması'],
      ['B', 'Bilgi ve belge toplama'],
      ['C', 'Kıymet takdiri'],
      ['D', 'Satış hazırlığı ve ilan'],
      ['E', 'Artırma (satış aşaması)'],
      ['F', 'Satış sonrası (ihale, tescil, paylaştırma)'],
    ],
  );
});

test('28 aşama: sıra, grup, belge ve hesap bağlantıları', () => {
  assert.equal(asamalar.length, 28);
  assert.deepEqual(
    asamalar.map((a) => [a.k, a.g, [...a.belgeler], [...a.hesap]]),
    AKIS,
  );
  for (const a of asamalar) {
    assert.deepEqual(Object.keys(a).sort(), ['baslik', 'belgeler', 'dayanak', 'detay', 'g', 'hesap', 'k', 'kisa'], a.k);
    assert.match(a.k, /^[a-z][A-Za-z]*$/, a.k);
    for (const alan of ['baslik', 'kisa', 'dayanak', 'detay']) {
      assert.equal(typeof a[alan], 'string', `${a.k}.${alan}`);
      assert.ok(a[alan].trim().length > 0, `${a.k}.${alan} boş`);
    }
  }
  assert.equal(new Set(asamalar.map((a) => a.k)).size, 28, 'anahtarlar tekil olmalı');
  assert.equal(asamalar.find((a) => a.k === 'kapanis').dayanak, '—');
  assert.equal(asamalar.find((a) => a.k === 'kiymetTeblig').baslik, 'Kıymet takdirinin tebliği (7 gün şikâyet süresi)');
});

test('gruplar sırayla yürününce liste aynen çıkar; numaralar gruplar boyunca sürer', () => {
  const yuruyus = gruplar.flatMap((g) => asamalar.filter((a) => a.g === g.k));
  assert.deepEqual(yuruyus, [...asamalar]);
  const no = (k) => yuruyus.findIndex((a) => a.k === k) + 1;
  assert.equal(no('taraflar'), 4, 'B grubunun ilk aşaması');
  assert.equal(no('artirma'), 20, 'E grubunun tek aşaması');
  assert.equal(no('kapanis'), 28);
  assert.equal(asamalar.filter((a) => a.g === 'E').length, 1);
  for (const a of asamalar) assert.ok(gruplar.some((g) => g.k === a.g), a.k);
});

test('her belge katalogdaki bir şablon, her hesap hesaplamalar ekranındaki bir hesap', () => {
  const bagli = asamalar.flatMap((a) => a.belgeler);
  for (const k of bagli) assert.ok(SABLONLAR.includes(k), `bilinmeyen şablon: ${k}`);
  assert.equal(bagli.length, 36);
  const farkli = new Set(bagli);
  assert.equal(farkli.size, 33);
  // Every template is reached from some stage, but for the free letter.
  assert.deepEqual(
    SABLONLAR.filter((k) => !farkli.has(k)),
    ['serbestYazi'],
  );
  const hesaplar = asamalar.flatMap((a) => a.hesap);
  for (const k of hesaplar) assert.ok(HESAPLAR.includes(k), `bilinmeyen hesap: ${k}`);
  assert.deepEqual(new Set(hesaplar), new Set(HESAPLAR));
});

test('listeler sabit: çalışırken değiştirilemez', () => {
  assert.ok(Object.isFrozen(asamalar) && Object.isFrozen(gruplar));
  for (const a of asamalar) {
    assert.ok(Object.isFrozen(a) && Object.isFrozen(a.belgeler) && Object.isFrozen(a.hesap), a.k);
  }
  for (const g of gruplar) assert.ok(Object.isFrozen(g), g.k);
  assert.throws(() => asamalar[0].belgeler.push('serbestYazi'), TypeError);
});

// The explanations are inserted into the page unescaped, so they may use only
// the small vocabulary the page shell styles, and must be well formed.
test('açıklamalar yalnız izin verilen, dengeli HTML kullanır', () => {
  const IZINLI = new Map([
    ['p', ['']],
    ['h4', ['']],
    ['ul', ['', 'check']],
    ['ol', ['']],
    ['li', ['']],
    ['b', ['']],
    ['i', ['']],
    ['div', ['not', 'ipucu', 'uyari']],
    ['table', ['tbl']],
    ['tr', ['']],
    ['th', ['']],
    ['td', ['']],
  ]);
  let denetimListesi = 0;
  for (const a of asamalar) {
    const yigin = [];
    for (const m of a.detay.matchAll(/<(\/?)([a-z0-9]+)([^>]*)>/g)) {
      const [etiket, kapanis, ad, nitelik] = m;
      assert.ok(IZINLI.has(ad), `${a.k}: izinsiz etiket ${etiket}`);
      if (kapanis) {
        assert.equal(yigin.pop(), ad, `${a.k}: ${etiket} yanlış kapanıyor`);
        continue;
      }
      const sinif = /^(?: class="([a-z]+)")?$/.exec(nitelik);
      assert.ok(sinif, `${a.k}: izinsiz nitelik ${etiket}`);
      assert.ok(IZINLI.get(ad).includes(sinif[1] || ''), `${a.k}: izinsiz sınıf ${etiket}`);
      if (ad === 'ul' && sinif[1] === 'check') denetimListesi++;
      yigin.push(ad);
    }
    assert.deepEqual(yigin, [], `${a.k}: kapanmamış etiket`);
    // Only tags may hold angle brackets; an entity-free text needs no escaping.
    assert.doesNotMatch(a.detay.replace(/<[^>]*>/g, ''), /[<>&]/, a.k);
    for (const tablo of a.detay.match(/<table[\s\S]*?<\/table>/g) || []) {
      assert.match(tablo, /^<table class="tbl">\s*<tr>(?:<th>[^<]*<\/th>)+<\/tr>/, `${a.k}: tablonun başlık satırı yok`);
    }
    for (const alan of ['baslik', 'kisa', 'dayanak']) assert.doesNotMatch(a[alan], /[<>]/, `${a.k}.${alan} düz metin olmalı`);
  }
  assert.equal(denetimListesi, 1, 'tek bir denetim listesi olmalı');
  // The VAT calculator shows this explanation as its rule table.
  assert.match(asamalar.find((a) => a.k === 'kdv').detay, /<table class="tbl">/);
});
