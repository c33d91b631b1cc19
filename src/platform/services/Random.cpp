/*
 * Draws from one 64-bit Mersenne Twister, seeded from the random device on first use.
 */
#include "platform/services/Random.h"

#include <random>

namespace platform::services {

double unseededRandom() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace platform::services
