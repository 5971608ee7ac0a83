// The random source of the quiz: non-negative 31-bit values, seeded from the clock in whole
// seconds. The clock is a parameter so that a test can start two games in the same second.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <random>

namespace hydrelle {

using Horloge = std::function<std::time_t()>;

inline std::time_t horlogeSysteme() { return std::time(nullptr); }

class Generateur {
public:
    void semer(std::uint32_t graine) { moteur_.seed(graine); }
    // 0..0x7FFFFFFF
    std::int32_t suivant() { return static_cast<std::int32_t>(moteur_() >> 1); }

private:
    std::mt19937 moteur_{0u};
};

}  // namespace hydrelle
