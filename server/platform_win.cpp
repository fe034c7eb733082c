// The platform layer on Windows. Paths stay wide (UTF-16) all the way to the
// system: a folder such as "Belgeler\2026-15 Satış" must never pass through the
// ANSI code page, which would turn its Turkish letters into question marks.
#include "platform.h"

// After platform.h: its Asio headers bring winsock2.h, which must come before
// windows.h.
#include <windows.h>
// windows.h first: these need its types.
#include <bcrypt.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace kalvora::platform {

namespace {

std::wstring genis(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring metin(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), metin.data(), n);
  return metin;
}

std::string dar(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
  std::string metin(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), metin.data(), n, nullptr, nullptr);
  return metin;
}

// The system's own text for an error code, in the language of the clerk's
// Windows, as UTF-8 and without the line break the system ends it with.
std::string sistemHatasi(DWORD kod) {
  wchar_t* tampon = nullptr;
  const DWORD n =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, kod, 0, reinterpret_cast<wchar_t*>(&tampon), 0, nullptr);
  std::wstring metin = n > 0 && tampon != nullptr ? std::wstring(tampon, n) : std::wstring();
  if (tampon != nullptr) LocalFree(tampon);
  while (!metin.empty() && (metin.back() == L'\r' || metin.back() == L'\n' || metin.back() == L' ')) metin.pop_back();
  if (metin.empty()) return "sistem hatası " + std::to_string(kod);
  return dar(metin);
}

// One argument written so that the program's command-line parser (the C
// runtime's rules, which CommandLineToArgvW follows too) reads back exactly
// this text as one argument: spaces and quotes inside a path can never split
// it or start an argument of their own.
std::wstring arguman(const std::wstring& a) {
  if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) return a;
  std::wstring s = L"\"";
  std::size_t tersBolu = 0;
  for (const wchar_t c : a) {
    if (c == L'\\') {
      ++tersBolu;
      continue;
    }
    // Backslashes count double only in front of a quote.
    s.append(c == L'"' ? 2 * tersBolu + 1 : tersBolu, L'\\');
    tersBolu = 0;
    s.push_back(c);
  }
  s.append(2 * tersBolu, L'\\');  // the closing quote follows
  s.push_back(L'"');
  return s;
}

// Starts a program of the system by its full path (never one that happens to
// lie beside our executable or in the current folder) and does not wait.
// Returns the error text when it could not start.
std::string baslat(const std::wstring& program, const std::vector<std::wstring>& argumanlar) {
  std::wstring satir = arguman(program);
  for (const std::wstring& a : argumanlar) {
    if (a.find(L'\0') != std::wstring::npos) return sistemHatasi(ERROR_INVALID_PARAMETER);
    satir += L' ';
    satir += arguman(a);
  }
  STARTUPINFOW bilgi{};
  bilgi.cb = sizeof bilgi;
  PROCESS_INFORMATION surec{};
  if (!CreateProcessW(program.c_str(), satir.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &bilgi, &surec)) {
    return sistemHatasi(GetLastError());
  }
  CloseHandle(surec.hThread);
  CloseHandle(surec.hProcess);
  return {};
}

fs::path sistemKlasoru() {
  wchar_t tampon[MAX_PATH];
  const UINT n = GetSystemDirectoryW(tampon, MAX_PATH);
  return n > 0 && n < MAX_PATH ? fs::path(std::wstring(tampon, n)) : fs::path(L"C:\\Windows\\System32");
}

fs::path windowsKlasoru() {
  wchar_t tampon[MAX_PATH];
  const UINT n = GetSystemWindowsDirectoryW(tampon, MAX_PATH);
  return n > 0 && n < MAX_PATH ? fs::path(std::wstring(tampon, n)) : fs::path(L"C:\\Windows");
}

}  // namespace

std::optional<fs::path> programKlasoru() {
  std::wstring tampon(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, tampon.data(), static_cast<DWORD>(tampon.size()));
    if (n == 0) return std::nullopt;
    if (n < tampon.size()) {
      tampon.resize(n);
      return fs::path(tampon).parent_path();
    }
    if (tampon.size() >= 32768) return std::nullopt;  // longer than any Windows path
    tampon.resize(tampon.size() * 2);
  }
}

std::optional<fs::path> ayarKlasoru() {
  wchar_t* yol = nullptr;
  const HRESULT sonuc = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &yol);
  std::optional<fs::path> klasor;
  if (SUCCEEDED(sonuc) && yol != nullptr && yol[0] != L'\0') klasor = fs::path(yol);
  CoTaskMemFree(yol);
  return klasor;
}

fs::path geciciKlasor() {
  wchar_t tampon[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, tampon);
  if (n > 0 && n <= MAX_PATH) return fs::path(std::wstring(tampon, n)).parent_path();
  std::error_code hata;
  const fs::path yol = fs::temp_directory_path(hata);
  return hata ? windowsKlasoru() / L"Temp" : yol;
}

std::string varsayilanlaAc(const std::string& hedef) {
  return baslat((sistemKlasoru() / L"rundll32.exe").native(), {L"url.dll,FileProtocolHandler", genis(hedef)});
}

std::string klasordeGoster(const fs::path& dosya) {
  return baslat((windowsKlasoru() / L"explorer.exe").native(), {L"/select,", dosya.native()});
}

void mesaj(const std::string& baslik, const std::string& metin) {
  using MessageBoxTuru = int(WINAPI*)(HWND, const wchar_t*, const wchar_t*, UINT);
  // user32 only when a box is needed: the program has no window of its own.
  static const MessageBoxTuru kutu = []() -> MessageBoxTuru {
    const HMODULE kutuphane = LoadLibraryExW(L"user32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (kutuphane == nullptr) return nullptr;
    const FARPROC adres = GetProcAddress(kutuphane, "MessageBoxW");
    return adres == nullptr ? nullptr : reinterpret_cast<MessageBoxTuru>(reinterpret_cast<void (*)()>(adres));
  }();
  if (kutu == nullptr) return;  // no console either: there is nobody to tell
  kutu(nullptr, genis(metin).c_str(), genis(baslik).c_str(), MB_OK | MB_ICONINFORMATION);
}

Yazma dosyaYaz(const fs::path& yol, std::string_view bayt, bool yeni, bool diske, std::string& hata) {
  const HANDLE dosya = CreateFileW(yol.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                   yeni ? CREATE_NEW : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (dosya == INVALID_HANDLE_VALUE) {
    const DWORD kod = GetLastError();
    hata = sistemHatasi(kod);
    if (!yeni) return Yazma::hata;
    if (kod == ERROR_FILE_EXISTS || kod == ERROR_ALREADY_EXISTS) return Yazma::varOlan;
    // A folder of that name, or a file still being deleted, refuses with
    // "access denied": the name is taken all the same.
    if (kod == ERROR_ACCESS_DENIED && GetFileAttributesW(yol.c_str()) != INVALID_FILE_ATTRIBUTES) return Yazma::varOlan;
    return Yazma::hata;
  }
  const bool yeniOlustu = yeni || GetLastError() != ERROR_ALREADY_EXISTS;

  // Names such as NUL or CON.docx reach a device, not a file: writing would
  // "succeed" and store nothing. The name is the system's, so it is taken.
  if (GetFileType(dosya) != FILE_TYPE_DISK) {
    CloseHandle(dosya);
    hata = sistemHatasi(ERROR_INVALID_NAME);
    return yeni ? Yazma::varOlan : Yazma::hata;
  }
  DWORD sorun = 0;
  std::size_t yazilan = 0;
  while (sorun == 0 && yazilan < bayt.size()) {
    const DWORD parca = static_cast<DWORD>(std::min<std::size_t>(bayt.size() - yazilan, 1U << 30U));
    DWORD n = 0;
    if (!WriteFile(dosya, bayt.data() + yazilan, parca, &n, nullptr)) {
      sorun = GetLastError();
    } else if (n == 0) {
      sorun = ERROR_WRITE_FAULT;
    }
    yazilan += n;
  }
  if (sorun == 0 && diske && !FlushFileBuffers(dosya)) sorun = GetLastError();
  if (!CloseHandle(dosya) && sorun == 0) sorun = GetLastError();
  if (sorun != 0) {
    hata = sistemHatasi(sorun);
    if (yeniOlustu) DeleteFileW(yol.c_str());  // the name was ours; leave no half document under it
    return Yazma::hata;
  }
  return Yazma::tamam;
}

std::string yerineKoy(const fs::path& kaynak, const fs::path& hedef) {
  // Write-through: the call returns only once the new name is on the disk.
  if (MoveFileExW(kaynak.c_str(), hedef.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  return sistemHatasi(GetLastError());
}

fs::path karsilastirmaBicimi(const fs::path& yol) {
  // The file system's rule: letters compared by the invariant upper case, not
  // by a language's (so "Satış" and "SATIŞ" are one folder), and both slashes
  // are separators.
  std::wstring metin = fs::path(yol).make_preferred().native();
  if (metin.empty() || metin.size() > INT_MAX) return yol;
  const int n = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, metin.data(), static_cast<int>(metin.size()),
                              nullptr, 0, nullptr, nullptr, 0);
  if (n <= 0) return metin;
  std::wstring buyuk(static_cast<std::size_t>(n), L'\0');
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, metin.data(), static_cast<int>(metin.size()), buyuk.data(),
                    n, nullptr, nullptr, 0) != n) {
    return metin;
  }
  return buyuk;
}

std::optional<fs::path> gercekYol(const fs::path& yol) {
  // Opened without any access right, only to ask the system where the handle
  // really leads: through junctions, symbolic links and 8.3 short names.
  const HANDLE h = CreateFileW(yol.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring metin(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(h, metin.data(), static_cast<DWORD>(metin.size()), FILE_NAME_NORMALIZED);
  if (n >= metin.size()) {
    metin.resize(n + 1);
    n = GetFinalPathNameByHandleW(h, metin.data(), static_cast<DWORD>(metin.size()), FILE_NAME_NORMALIZED);
  }
  CloseHandle(h);
  if (n == 0 || n >= metin.size()) return std::nullopt;
  metin.resize(n);
  // "\\?\C:\..." and "\\?\UNC\server\..." back to the usual forms.
  if (metin.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    metin = L"\\\\" + metin.substr(8);
  } else if (metin.rfind(L"\\\\?\\", 0) == 0) {
    metin = metin.substr(4);
  }
  return fs::path(metin);
}

bool rastgeleBaytlar(unsigned char* hedef, std::size_t n) {
  while (n > 0) {
    const ULONG parca = static_cast<ULONG>(std::min<std::size_t>(n, ULONG_MAX));
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, hedef, parca, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) return false;
    hedef += parca;
    n -= parca;
  }
  return true;
}

// A windowless program: nobody reads its standard error.
bool terminalMi() { return false; }

std::tm yerelZaman(std::time_t t) {
  std::tm sonuc{};
  localtime_s(&sonuc, &t);
  return sonuc;
}

void dinleyiciHazirla(boost::asio::ip::tcp::acceptor& dinleyici) {
  // On Windows SO_REUSEADDR would let another program bind 127.0.0.1:47815 on
  // top of us and take the clerk's requests; exclusive use forbids any second
  // binding of the address.
  const BOOL evet = TRUE;
  setsockopt(dinleyici.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&evet),
             sizeof evet);
}

}  // namespace kalvora::platform
