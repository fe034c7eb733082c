'use strict';
// The screens' shared pure functions: escaping and the small markup, paths into
// the document, the address fragment, field markup, printed amounts and dates.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const Saf = require('../../build/page/arayuz.js');

const { esc, md, getP, setP, parseHash, fld } = Saf;

test('esc: beş karakter kaçar, boş değerler boş metin olur', () => {
  const tablo = [
    [`<img src=x onerror="alert('x')">`, '&lt;img src=x onerror=&quot;alert(&#39;x&#39;)&quot;&gt;'],
    ['Ali & Veli', 'Ali &amp; Veli'],
    ['&amp;', '&amp;amp;'],
    ['Çağrı Öztürk', 'Çağrı Öztürk'],
    [null, ''],
    [undefined, ''],
    [0, '0'],
    [false, 'false'],
    [12.5, '12.5'],
  ];
  for (const [girdi, beklenen] of tablo) assert.equal(esc(girdi), beklenen, String(girdi));
});

test('md: önce kaçış, sonra kalın ve boşluk işareti', () => {
  const tablo = [
    ['**SATIŞ DOSYA NO :** 2026/15', '<b>SATIŞ DOSYA NO :</b> 2026/15'],
    ['**a** ve **b**', '<b>a</b> ve <b>b</b>'],
    ['**iki\nsatır**', '<b>iki\nsatır</b>'],
    ['tek ** yıldız', 'tek ** yıldız'],
    ['Tarih: …………', 'Tarih: <span class="eks">…………</span>'],
    ['……………………', '<span class="eks">…………</span><span class="eks">…………</span>'],
    ['………', '………'],
    ['**<b>x</b>**', '<b>&lt;b&gt;x&lt;/b&gt;</b>'],
    ['<script>…………</script>', '&lt;script&gt;<span class="eks">…………</span>&lt;/script&gt;'],
    [null, ''],
  ];
  for (const [girdi, beklenen] of tablo) assert.equal(md(girdi), beklenen, String(girdi));
});

test('getP: noktalı yol, eksik adımda undefined', () => {
  const o = { ilam: { esas: '2025/412' }, paydaslar: [{ ad: 'Ali' }, { ad: '' }], bos: null, sifir: 0 };
  const tablo = [
    ['ilam.esas', '2025/412'],
    ['paydaslar.0.ad', 'Ali'],
    ['paydaslar.1.ad', ''],
    ['paydaslar.2.ad', undefined],
    ['ilam.esas.x.y', undefined],
    ['bos.x', undefined],
    ['yok.x.y', undefined],
    ['sifir', 0],
  ];
  for (const [yol, beklenen] of tablo) assert.equal(getP(o, yol), beklenen, yol);
  assert.equal(getP(null, 'a'), undefined);
});

test('setP: eksik kayıtları ve listeleri yol üzerinde oluşturur', () => {
  const f = { tasinmazlar: [{ ihale: {} }, {}], paylastirma: {} };
  setP(f, 'ilam.esas', '2025/412');
  setP(f, 'tasinmazlar.1.ihale.bedel', '1.250.000');
  setP(f, 'paylastirma.t1.kesinti.p1', '5000');
  setP(f, 'teblig.p:p1.kiymet', '2026-03-01');
  setP(f, 'liste.0.ad', 'Ali');
  setP(f, 'tasinmazlar.0.ihale.artirma', '1');
  setP(f, 'eTebligat', false);
  assert.deepEqual(f, {
    tasinmazlar: [{ ihale: { artirma: '1' } }, { ihale: { bedel: '1.250.000' } }],
    paylastirma: { t1: { kesinti: { p1: '5000' } } },
    ilam: { esas: '2025/412' },
    teblig: { 'p:p1': { kiymet: '2026-03-01' } },
    liste: [{ ad: 'Ali' }],
    eTebligat: false,
  });
  assert.ok(Array.isArray(f.liste));
  // A text standing where a record is needed gives way to the record.
  const g = { ilam: '' };
  setP(g, 'ilam.esas', 'x');
  assert.deepEqual(g, { ilam: { esas: 'x' } });
});

test('setP: nesnelerin ortak prototipine yazmaz', () => {
  const o = {};
  for (const yol of ['__proto__.kirli', 'paylastirma.__proto__.kirli', 'a.constructor.prototype.kirli', 'constructor']) {
    setP(o, yol, 'evet');
  }
  assert.equal({}.kirli, undefined);
  assert.equal(Object.prototype.kirli, undefined);
  assert.deepEqual(o, {});
});

test('parseHash: parçalar ve parametreler', () => {
  const tablo = [
    ['', [], {}],
    ['#', [], {}],
    ['#/', [], {}],
    ['#/pano', ['pano'], {}],
    ['#pano', ['pano'], {}],
    ['#/dosya/i4k2x9a1b2c/akis?ac=ilan', ['dosya', 'i4k2x9a1b2c', 'akis'], { ac: 'ilan' }],
    ['#/dosya/', ['dosya'], {}],
    ['#//dosyalar//', ['dosyalar'], {}],
    ['#/dosyalar?f=tum&q=Ali%20Veli', ['dosyalar'], { f: 'tum', q: 'Ali Veli' }],
    ['#/dosyalar?q=a%3Db%26c&bos&', ['dosyalar'], { q: 'a=b&c', bos: '' }],
    ['#/rehber/%C3%B6zel%2Fad', ['rehber', 'özel/ad'], {}],
    ['#/ayarlar?ilk=1&ilk=2', ['ayarlar'], { ilk: '2' }],
    ['#/x?q=%E0%A4%A', ['x'], { q: '%E0%A4%A' }],
    ['#/%ZZ', ['%ZZ'], {}],
    ['#/a?q=1?2', ['a'], { q: '1?2' }],
  ];
  for (const [hash, parts, params] of tablo) {
    assert.deepEqual(parseHash(hash), { parts, params }, hash);
  }
});

test('fld: alan türlerinin işaretlemesi, her metin kaçmış', () => {
  assert.equal(
    fld('Satış dosya no', 'satisNo', { ph: '2026/15', h: 'UYAP satış esas no' }),
    '<label class="f"><span class="fl">Satış dosya no</span><span class="h">UYAP satış esas no</span>' +
      '<input type="text" data-b="satisNo" placeholder="2026/15"></label>',
  );
  assert.equal(
    fld('E-tebligat adresi var', 'paydaslar.0.eTebligat', { type: 'cb', h: 'UETS', cls: 'genis' }),
    '<label class="cb genis"><input type="checkbox" data-b="paydaslar.0.eTebligat">' +
      '<span>E-tebligat adresi var<span class="cbh">UETS</span></span></label>',
  );
  assert.equal(
    fld('Tür', 'tur', { type: 'select', options: [['gercek', 'Gerçek kişi'], ['a"b', '<Tüzel>']] }),
    '<label class="f"><span class="fl">Tür</span><select data-b="tur"><option value="gercek">Gerçek kişi</option>' +
      '<option value="a&quot;b">&lt;Tüzel&gt;</option></select></label>',
  );
  assert.equal(
    fld('Not', 'not', { type: 'textarea' }),
    '<label class="f"><span class="fl">Not</span><textarea data-b="not" rows="3"></textarea></label>',
  );
  assert.equal(
    fld('Muhammen bedel (TL)', 'tasinmazlar.0.muhammen', { tl: true, ph: '1.250.000' }),
    '<label class="f"><span class="fl">Muhammen bedel (TL)</span><input type="text" data-b="tasinmazlar.0.muhammen"' +
      ' placeholder="1.250.000" data-tl inputmode="decimal"><span class="h tlh"></span></label>',
  );
  assert.equal(
    fld('Süre', 'miktar', { type: 'number', step: 1 }),
    '<label class="f"><span class="fl">Süre</span><input type="number" data-b="miktar" step="1"></label>',
  );
  // Identifiers of a restored backup end up in paths: they stay inside the attribute.
  const kotu = fld('<b>"x"</b>', 'paylastirma."><img src=x>.kesinti', { ph: "'", h: '<i>' });
  assert.ok(!/<(b|i|img)\b/.test(kotu.replace(/<\/?(label|span|input)\b/g, '')), kotu);
  assert.ok(kotu.includes('data-b="paylastirma.&quot;&gt;&lt;img src=x&gt;.kesinti"'));
});

test('tutar ve tarih yazımı: boşta tire', () => {
  assert.equal(Saf.tlx('1.250,5'), '1.250,50 TL');
  assert.equal(Saf.tlx('abc'), '—');
  assert.equal(Saf.tlx(''), '—');
  assert.equal(Saf.tlx(0), '—');
  assert.equal(Saf.tl(300), '300,00 TL');
  assert.equal(Saf.tlOkunus('1.250,5'), '= 1.250,50 TL');
  assert.equal(Saf.tlOkunus('yalnız harf'), '');
  assert.equal(Saf.td('2026-03-19'), '19.03.2026');
  assert.equal(Saf.td(''), '—');
  assert.equal(Saf.td(undefined), '—');
  assert.equal(Saf.tdt('2026-03-19T10:30'), '19.03.2026 saat 10:30');
  assert.equal(Saf.tdt(''), '—');
  assert.match(Saf.saat(), /^([01]\d|2[0-3]):[0-5]\d$/);
  const liste = [{ id: 'a', ad: 1 }, null, { id: 'b', ad: 2 }, { id: 'b', ad: 3 }];
  assert.equal(Saf.byId(liste, 'b').ad, 2);
  assert.equal(Saf.byId(liste, 'c'), undefined);
  assert.equal(Saf.byId(undefined, 'a'), undefined);
});
