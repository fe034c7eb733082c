/*
 * Fixed program settings: version text, identity, port 47815, data folder name, and the
 * system-clock types that time points use.
 */
#pragma once

#include <chrono>

namespace kalvora {

inline constexpr char kSurum[] = "1.0.1 (23.10.2026)";
inline constexpr char kUygulamaKimligi[] = "kalvora";
inline constexpr unsigned short kSabitPort = 47815;
inline constexpr char kVeriKlasoruAdi[] = "Kalvora_Veri";

using Saat = std::chrono::system_clock;
using Zaman = Saat::time_point;

}  // namespace kalvora
