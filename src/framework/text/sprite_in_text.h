/*
 * Holds ready-made sprite tags as shared strings, to be joined with a number before the text is
 * given to a label.
 */
#pragma once

#include "engine/geometry.h"

#include <string>

// The tags that put a currency's picture into a label's text.
namespace mollarks::sprite_in_text {

inline const std::string coin = R"(<sprite="coin" name="coin">)";
// This tag and the next name the same sprite, and only this one carries a colour. For another tint
// use get_energy_colorized().
inline const std::string energy = R"(<sprite="energy" name="energy" color=#00FAFF>)";
inline const std::string energy_white = R"(<sprite="energy" name="energy">)";
inline const std::string mutagen = R"(<sprite="mutagen" name="mutagen" color=#00FF99>)";
inline const std::string crypto_coin = R"(<sprite="crypto_coin" name="crypto_coin">)";
inline const std::string super_serum = R"(<sprite="super_serum" name="super_serum">)";
inline const std::string multiplier = R"(<sprite="multiplier" name="multiplier">)";

std::string get_energy_colorized(engine::color tint);

} // namespace mollarks::sprite_in_text
