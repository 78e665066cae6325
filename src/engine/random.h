#pragma once

#include <cstdint>

// The game's one random generator. The same seed gives the same draws on every machine.
namespace engine::random {

void seed(std::uint32_t value);

// Seeds the generator and ignores every later `seed`, so that a whole run can be repeated.
void pin_seed(std::uint32_t value);

// Both ends can occur.
float range(float inclusive_min, float inclusive_max);

// An empty range gives its start.
int range(int inclusive_min, int exclusive_max);

} // namespace engine::random
