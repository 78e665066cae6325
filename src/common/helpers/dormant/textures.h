#pragma once

#include "engine/dormant/texture.h"
#include "engine/geometry.h"

// Pictures read as tables of numbers. The loaders answer false, and change nothing, for a missing or empty picture.
namespace helpers {

std::optional<engine::texture> load_texture_2d(std::string_view texture_name);

bool load_texture_pixels(const engine::texture& texture, std::vector<engine::color>& result, int& width, int& height);
bool load_texture_pixels(std::string_view texture_name, std::vector<engine::color>& result, int& width, int& height);

bool load_texture_pixels_color32(const engine::texture& texture, std::vector<engine::color32>& result, int& width,
                                 int& height);
bool load_texture_pixels_color32(std::string_view texture_name, std::vector<engine::color32>& result, int& width,
                                 int& height);

// One channel (0 red, 1 green, 2 blue, else alpha), or all four, stretched over a range.
bool load_texture_channel(std::string_view texture_name, float range_min, float range_max, int channel,
                          std::vector<float>& result, int& width, int& height);
bool load_texture_channels(std::string_view texture_name, engine::vector4 range_min, engine::vector4 range_max,
                           std::vector<engine::vector4>& result, int& width, int& height);

} // namespace helpers
