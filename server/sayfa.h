#pragma once

#include <cstddef>

namespace kalvora {

// The page joined from page/ at build time (generated source).
extern const char kSayfaMetni[];
extern const std::size_t kSayfaBoyu;

}  // namespace kalvora
