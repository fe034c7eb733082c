// Page-wide state of the interface. It lives in the pure part so that the file
// analysis and the screens read the same document and the same holiday map.
let data = null; // the one in-memory data document
let mode = 'local'; // "local" (browser storage) or "server"
let H = {}; // holiday map of data.ayarlar.tatiller

// The holiday map follows the settings' list: rebuilt after loading, when the
// list changes, after a restore and after a reset to the default list.
function tatilleriYenile() {
  H = C.tatilHaritasi((data && data.ayarlar && data.ayarlar.tatiller) || '');
}

// Puts a (loaded, upgraded or restored) document in place with its holiday map.
function veriyiYerlestir(yeni) {
  data = yeni;
  tatilleriYenile();
}

Object.assign(Saf, { veriyiYerlestir, tatilleriYenile, veri: () => data, mod: () => mode, tatilHaritasi: () => H });
