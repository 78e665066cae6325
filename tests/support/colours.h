#pragma once

#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fmt/core.h>

namespace support {

// What a colour means on the screens, as 0xRRGGBB.
inline constexpr std::uint32_t amber = 0xffb63c; // you can buy this
inline constexpr std::uint32_t muted = 0x574c90; // not yet

// The colour is that of the palette, to within the rounding of its channels.
inline testing::AssertionResult is_colour(engine::color colour, std::uint32_t rgb)
{
    constexpr float channel_steps = 255;
    constexpr float tolerance = 0.5F / channel_steps;
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / channel_steps; };
    const bool same = std::abs(colour.r - channel(16)) < tolerance && std::abs(colour.g - channel(8)) < tolerance &&
                      std::abs(colour.b - channel(0)) < tolerance;
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format(
               "#{:02x}{:02x}{:02x} is not #{:06x}", std::lround(colour.r * channel_steps),
               std::lround(colour.g * channel_steps), std::lround(colour.b * channel_steps), rgb);
}

} // namespace support
