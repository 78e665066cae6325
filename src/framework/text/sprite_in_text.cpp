/*
 * Builds the energy tag with a tint chosen at run time.
 */
#include "framework/text/sprite_in_text.h"

#include "common/math.h"

#include <fmt/core.h>

namespace mollarks::sprite_in_text {

std::string get_energy_colorized(engine::color tint)
{
    // Clamping keeps each channel to two hex digits: 0.98 gives 249.9, rounded to 250, or FA.
    const auto byte = [](float channel) { return std::lround(math::saturate(channel) * 0xFF); };
    return fmt::format(R"(<sprite="energy" name="energy" color=#{:02X}{:02X}{:02X}>)", byte(tint.r), byte(tint.g),
                       byte(tint.b));
}

} // namespace mollarks::sprite_in_text
