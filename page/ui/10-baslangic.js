// The interface module. For now the page shows its frame and waits.
const TOKEN = typeof window.__TOKEN__ === 'string' && !window.__TOKEN__.startsWith('__') ? window.__TOKEN__ : null;
window.__app = Object.freeze({ sunucuModu: () => TOKEN !== null });
