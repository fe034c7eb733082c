// Browser downloads: backups and documents that do not go through the program.

// Offers `icerik` (a text, written as UTF-8, or bytes) as a file named `ad`.
// The address stays valid for a second, long enough for the browser to start
// the download.
function indir(icerik, ad, tip) {
  const adres = URL.createObjectURL(new Blob([icerik], { type: tip || 'application/octet-stream' }));
  const bag = document.createElement('a');
  bag.href = adres;
  bag.download = ad;
  bag.style.display = 'none';
  document.body.appendChild(bag);
  bag.click();
  setTimeout(() => {
    URL.revokeObjectURL(adres);
    bag.remove();
  }, 1000);
}
