#pragma once
// Draws that deliberately bypass the game's seeded generator (the new seed itself,
// the storage self-test value, one cosmetic art variant).
namespace platform::services {

// A real in [0, 1) from the host's entropy.
double unseededRandom();

}  // namespace platform::services
