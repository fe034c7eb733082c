// Small functions every screen shares: escaping, paths into the document,
// printed amounts and dates, the address fragment and the markup of a bound
// field. None of them touches the page, so they run under Node as well.

const ESC_TABLO = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

// Every text the clerk typed passes through here before it becomes markup:
// a name such as <Ali> "Veli" must stay a name.
function esc(v) {
  if (v == null) return '';
  return String(v).replace(/[&<>"']/g, (c) => ESC_TABLO[c]);
}

// Reference and template texts: **bold** and the blank marker (four "…").
function md(metin) {
  return esc(metin)
    .replace(/\*\*([\s\S]+?)\*\*/g, '<b>$1</b>')
    .replace(/…{4}/g, '<span class="eks">$&</span>');
}

function getP(o, yol) {
  let x = o;
  for (const k of String(yol).split('.')) {
    if (x == null) return undefined;
    x = x[k];
  }
  return x;
}

// Paths come from markup that may carry record identifiers out of a restored
// backup; these keys would reach the objects' shared prototype instead.
const YASAK_ANAHTAR = new Set(['__proto__', 'prototype', 'constructor']);

// Writes a value at a dot path, creating the records and lists on the way
// (a list where the next key is a position), so that a field of a record the
// screen has not created yet still keeps what was typed into it.
function setP(o, yol, deger) {
  const parca = String(yol).split('.');
  if (parca.some((k) => YASAK_ANAHTAR.has(k))) return;
  let x = o;
  for (let i = 0; i < parca.length - 1; i++) {
    const k = parca[i];
    if (x[k] === null || typeof x[k] !== 'object') x[k] = /^\d+$/.test(parca[i + 1]) ? [] : {};
    x = x[k];
  }
  x[parca[parca.length - 1]] = deger;
}

function byId(liste, id) {
  return (liste || []).find((x) => x != null && x.id === id);
}

function saat() {
  const t = new Date();
  return String(t.getHours()).padStart(2, '0') + ':' + String(t.getMinutes()).padStart(2, '0');
}

const tl = C.tl;

// A typed amount as money, or a dash where there is nothing to show.
function tlx(s) {
  const n = C.num(s);
  return n ? C.tl(n) : '—';
}

function td(s) {
  return s ? C.trDate(s) : '—';
}

function tdt(s) {
  return s ? C.trDateTime(s) : '—';
}

function uriCoz(s) {
  try {
    return decodeURIComponent(s);
  } catch {
    return s;
  }
}

// "#/dosya/i4k2x9a1b2c/akis?ac=ilan" → parts dosya, i4k2x9a1b2c, akis and
// the parameter ac = "ilan".
function parseHash(hash) {
  let h = String(hash == null ? location.hash : hash);
  if (h.startsWith('#')) h = h.slice(1);
  if (h.startsWith('/')) h = h.slice(1);
  const soru = h.indexOf('?');
  const yol = soru < 0 ? h : h.slice(0, soru);
  const sorgu = soru < 0 ? '' : h.slice(soru + 1);
  const parts = yol.split('/').filter((p) => p !== '').map(uriCoz);
  const params = {};
  for (const cift of sorgu.split('&')) {
    if (cift === '') continue;
    const esit = cift.indexOf('=');
    const ad = esit < 0 ? cift : cift.slice(0, esit);
    if (YASAK_ANAHTAR.has(ad)) continue;
    params[ad] = esit < 0 ? '' : uriCoz(cift.slice(esit + 1));
  }
  return { parts, params };
}

// Markup of one field bound to the path `yol` (see bind). Options: type
// ("text", "cb", "select", "textarea", or any input type), cls, h (hint),
// ph (placeholder), tl (amount field), step, rows, options ([value, caption]).
function fld(baslik, yol, o = {}) {
  const tip = o.type || 'text';
  const ek = o.cls ? ' ' + esc(o.cls) : '';
  const b = ` data-b="${esc(yol)}"`;
  if (tip === 'cb') {
    const ipucu = o.h ? `<span class="cbh">${esc(o.h)}</span>` : '';
    return `<label class="cb${ek}"><input type="checkbox"${b}><span>${esc(baslik)}${ipucu}</span></label>`;
  }
  const ph = o.ph ? ` placeholder="${esc(o.ph)}"` : '';
  let kontrol;
  if (tip === 'select') {
    const secenekler = (o.options || []).map(([v, y]) => `<option value="${esc(v)}">${esc(y)}</option>`).join('');
    kontrol = `<select${b}>${secenekler}</select>`;
  } else if (tip === 'textarea') {
    kontrol = `<textarea${b} rows="${esc(o.rows || 3)}"${ph}></textarea>`;
  } else {
    const adim = o.step != null ? ` step="${esc(o.step)}"` : '';
    const tutar = o.tl ? ' data-tl inputmode="decimal"' : '';
    kontrol = `<input type="${esc(tip)}"${b}${ph}${adim}${tutar}>` + (o.tl ? '<span class="h tlh"></span>' : '');
  }
  const ipucu = o.h ? `<span class="h">${esc(o.h)}</span>` : '';
  return `<label class="f${ek}"><span class="fl">${esc(baslik)}</span>${ipucu}${kontrol}</label>`;
}

// The read-out under an amount field: what the typed text will be read as.
function tlOkunus(deger) {
  const n = C.num(deger);
  return n ? '= ' + C.tl(n) : '';
}

Object.assign(Saf, { esc, md, getP, setP, byId, saat, tl, tlx, td, tdt, parseHash, fld, tlOkunus });
