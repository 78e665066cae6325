/*
 * Copies the pixels of a texture into the caller's vector, as colours, bytes or stretched channel
 * values. The loaders differ only in the conversion they hand to read_pixels, which does the size
 * check and the copying for all of them. The overloads that take a name load the texture first and
 * then follow the same path.
 */
#include "common/helpers/dormant/textures.h"

#include "common/math.h"

#include <array>
#include <functional>
#include <tuple>

namespace helpers {
namespace {

using engine::color32;

constexpr int alpha_channel = 3;

// A failed load becomes a default texture, so that read_pixels alone decides what counts as empty.
engine::texture texture_or_empty(std::string_view name)
{
    return load_texture_2d(name).value_or(engine::texture());
}

std::array<float, 4> channels_of(color32 pixel)
{
    // A float, so that the division keeps its fraction: 128 gives about 0.502, where whole numbers
    // would give 0.
    constexpr float full = 0xFF;
    return {pixel.r / full, pixel.g / full, pixel.b / full, pixel.a / full};
}

// T must be constructible from four floats, passed in the order red, green, blue, alpha.
template <class T>
T pixel_as(color32 pixel)
{
    return std::make_from_tuple<T>(channels_of(pixel));
}

template <class T>
bool read_pixels(const engine::texture& texture, std::vector<T>& result, int& width, int& height, const auto& convert)
{
    // Tested before any output is written, so the caller's vector and sizes survive a refusal.
    if (texture.width == 0 || texture.height == 0)
        return false;
    width = texture.width;
    height = texture.height;
    // std::ranges::transform writes over existing elements and does not grow the vector, so it
    // needs its full size beforehand.
    result.resize(texture.pixels.size());
    std::ranges::transform(texture.pixels, result.begin(), convert);
    return true;
}

} // namespace

std::optional<engine::texture> load_texture_2d(std::string_view texture_name)
{
    return engine::texture::load(texture_name);
}

bool load_texture_pixels(const engine::texture& texture, std::vector<engine::color>& result, int& width, int& height)
{
    return read_pixels(texture, result, width, height, &pixel_as<engine::color>);
}

bool load_texture_pixels(std::string_view texture_name, std::vector<engine::color>& result, int& width, int& height)
{
    return load_texture_pixels(texture_or_empty(texture_name), result, width, height);
}

bool load_texture_pixels_color32(const engine::texture& texture, std::vector<color32>& result, int& width, int& height)
{
    return read_pixels(texture, result, width, height, std::identity());
}

bool load_texture_pixels_color32(std::string_view texture_name, std::vector<color32>& result, int& width, int& height)
{
    return load_texture_pixels_color32(texture_or_empty(texture_name), result, width, height);
}

bool load_texture_channel(std::string_view texture_name, float range_min, float range_max, int channel,
                          std::vector<float>& result, int& width, int& height)
{
    // Sends -1 or 7 to alpha as well, which keeps the index inside the four channels.
    const int index = channel >= 0 && channel < alpha_channel ? channel : alpha_channel;
    return read_pixels(texture_or_empty(texture_name), result, width, height,
                       [=](color32 pixel) { return math::lerp(range_min, range_max, channels_of(pixel)[index]); });
}

bool load_texture_channels(std::string_view texture_name, engine::vector4 range_min, engine::vector4 range_max,
                           std::vector<engine::vector4>& result, int& width, int& height)
{
    // Each channel has its own range: with limits of -1 and 1 for red, a red of 0 gives -1 and 255
    // gives 1.
    return read_pixels(texture_or_empty(texture_name), result, width, height, [=](color32 pixel) {
        return math::lerp(range_min, range_max, pixel_as<engine::vector4>(pixel));
    });
}

} // namespace helpers
