// Line icons of the navigation and the buttons: 24 × 24, no fill, drawn in
// the colour of the text around them.
const IKONLAR = Object.freeze({
  pano: '<path d="M3.5 11 12 4l8.5 7"/><path d="M5.5 9.5V20h4.5v-5.5h4V20h4.5V9.5"/>',
  dosya: '<path d="M3 7.5A2 2 0 0 1 5 5.5h4l2 2h8a2 2 0 0 1 2 2v8.5a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z"/><path d="M3 10.5h18"/>',
  belge:
    '<path d="M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8z"/><path d="M14 3v5h5"/>' +
    '<path d="M8.5 12.5h7M8.5 16h7M8.5 9h3"/>',
  hesap:
    '<rect x="5" y="3" width="14" height="18" rx="2"/><rect x="8" y="6" width="8" height="3.5" rx=".5"/>' +
    '<path d="M8.7 13.3h.01M12 13.3h.01M15.3 13.3h.01M8.7 17h.01M12 17h.01M15.3 17h.01"/>',
  rehber: '<path d="M12 6.5C10 5 7 4.5 3.5 5v13.5c3.5-.5 6.5 0 8.5 1.5 2-1.5 5-2 8.5-1.5V5C17 4.5 14 5 12 6.5z"/><path d="M12 6.5V20"/>',
  mevzuat:
    '<path d="M12 3.5v16.5M8 20h8M5 7h14"/><circle cx="12" cy="4.2" r=".7"/>' +
    '<path d="M5 7 2.5 13a2.5 2.5 0 0 0 5 0z"/><path d="M19 7l-2.5 6a2.5 2.5 0 0 0 5 0z"/>',
  sozluk:
    '<path d="M5 5a2 2 0 0 1 2-2h12v15H7a2 2 0 0 0-2 2z"/><path d="M5 20a2 2 0 0 0 2 2h12v-4"/>' +
    '<path d="M9.5 13.5 12 7l2.5 6.5M10.4 11.2h3.2"/>',
  ayar:
    '<path d="M18.6 10.1L21 10.2L21 13.8L18.6 13.9L18 15.4L19.7 17.1L17.1 19.7L15.4 18L13.9 18.6L13.8 21L10.2 21' +
    'L10.1 18.6L8.6 18L6.9 19.7L4.3 17.1L6 15.4L5.4 13.9L3 13.8L3 10.2L5.4 10.1L6 8.6L4.3 6.9L6.9 4.3L8.6 6L10.1 5.4' +
    'L10.2 3L13.8 3L13.9 5.4L15.4 6L17.1 4.3L19.7 6.9L18 8.6Z"/><circle cx="12" cy="12" r="3"/>',
  yedek: '<path d="M12 3.5V14M7.5 9.5 12 14l4.5-4.5"/><path d="M4 14.5v3.5a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-3.5"/>',
});

function ic(ad) {
  const govde = Object.hasOwn(IKONLAR, ad) ? IKONLAR[ad] : '';
  return (
    '<svg class="ic" viewBox="0 0 24 24" width="24" height="24" fill="none" stroke="currentColor" stroke-width="1.7"' +
    ` stroke-linecap="round" stroke-linejoin="round" aria-hidden="true">${govde}</svg>`
  );
}

Object.assign(Saf, { ic });
