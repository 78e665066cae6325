/*
 * Draws random numbers from one shared generator, so the same seed and the same order of calls
 * give the same results.
 */
#include "engine/random.h"

#include <cmath>
#include <limits>
#include <random>

namespace engine::random {
namespace {

// The standard distributions differ between libraries, so the draws are scaled here.
constexpr int word_bits = std::mt19937::word_size;
constexpr int float_bits = std::numeric_limits<float>::digits;
constexpr float largest_float_draw = (1 << float_bits) - 1;

std::mt19937 s_generator;
bool s_pinned = false;

} // namespace

void seed(std::uint32_t value)
{
    if (!s_pinned)
        s_generator.seed(value);
}

// From here on seed() has no effect, so a pinned run stays repeatable.
void pin_seed(std::uint32_t value)
{
    s_generator.seed(value);
    s_pinned = true;
}

// Keeps the top 24 of 32 bits, which a float holds exactly. Dividing by the largest draw,
// 16777215, makes both ends reachable.
float range(float inclusive_min, float inclusive_max)
{
    const auto draw = static_cast<float>(s_generator() >> (word_bits - float_bits));
    return std::lerp(inclusive_min, inclusive_max, draw / largest_float_draw);
}

// An empty range gives its minimum and uses up no draw.
int range(int inclusive_min, int exclusive_max)
{
    if (exclusive_max <= inclusive_min)
        return inclusive_min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{exclusive_max} - inclusive_min);
    // Scales the draw instead of taking a remainder: for 1 to 7 the count is 6, and a draw of
    // 2147483648 gives 1 + 3 = 4. The product fits in 64 bits, as both factors are below 2 to the
    // power of 32.
    return static_cast<int>(inclusive_min + static_cast<std::int64_t>(count * s_generator() >> word_bits));
}

} // namespace engine::random
