#pragma once

#include <cstdint>
#include <string>

// What the monkey finds on the device when it begins.
namespace playtest::monkey::origins {

// Each world is somewhere between a third of the way and one level short of its end. Call it before the first frame.
void store_late_record(std::uint32_t seed);

// Remote settings as JSON. The seed chooses between the two kinds of special offer.
std::string every_switch_on(std::uint32_t seed);

} // namespace playtest::monkey::origins
