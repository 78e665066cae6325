/*
 * Passes random draws on to the engine's generator and turns a random angle into a point on the
 * edge of a circle around the origin.
 */
#include "common/helpers.h"

#include "common/math.h"
#include "engine/random.h"

namespace helpers {

float random(float inclusive_min, float inclusive_max)
{
    return engine::random::range(inclusive_min, inclusive_max);
}

int random(int inclusive_min, int exclusive_max)
{
    return engine::random::range(inclusive_min, exclusive_max);
}

engine::vector2 random_position_on_circle(float radius)
{
    // The float literal picks the float overload; an int 0 would make the call ambiguous.
    const float angle = random(0.0f, math::pi_x2);
    return {radius * math::cos(angle), radius * math::sin(angle)};
}

} // namespace helpers
