/*
 * Implements the comparisons, distances and blends on floats, vectors and colours. The compound
 * versions work component by component through the scalar ones, so the limits set there hold for
 * them too.
 */
#include "common/math.h"

namespace math {

using engine::color;
using engine::vector2;
using engine::vector3;
using engine::vector4;

float frac(float value)
{
    // Rounding down keeps the result from going negative: -0.25 gives 0.75.
    return value - std::floor(value);
}

bool is_zero(float value, float epsilon)
{
    // Strictly less, so with an epsilon of 0 not even 0 passes.
    return abs(value) < epsilon;
}

bool similar(float a, float b, float epsilon)
{
    return is_zero(b - a, epsilon);
}

bool similar(vector2 a, vector2 b, float epsilon)
{
    // Each axis is tested alone, so the tolerance is a square and not a circle.
    return similar(a.x, b.x, epsilon) && similar(a.y, b.y, epsilon);
}

float dot(vector2 a, vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

float dot(vector3 a, vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float squared_distance(vector2 a, vector2 b)
{
    return dot(b - a, b - a);
}

float distance(vector2 a, vector2 b)
{
    return std::sqrt(squared_distance(a, b));
}

vector2 vector2_xy(vector3 value)
{
    return {value.x, value.y};
}

float lerp(float a0, float b0, float f)
{
    // A factor of 1.5 between 10 and 20 gives 20, not 25.
    return a0 + (b0 - a0) * saturate(f);
}

vector2 lerp(vector2 a0, vector2 b0, float f)
{
    return {lerp(a0.x, b0.x, f), lerp(a0.y, b0.y, f)};
}

vector3 lerp(vector3 a0, vector3 b0, float f)
{
    return {lerp(a0.x, b0.x, f), lerp(a0.y, b0.y, f), lerp(a0.z, b0.z, f)};
}

vector4 lerp(vector4 a0, vector4 b0, float f)
{
    return lerp(a0, b0, vector4{f, f, f, f});
}

vector4 lerp(vector4 a0, vector4 b0, vector4 f)
{
    return {lerp(a0.x, b0.x, f.x), lerp(a0.y, b0.y, f.y), lerp(a0.z, b0.z, f.z), lerp(a0.w, b0.w, f.w)};
}

color lerp(color a0, color b0, float f)
{
    return {lerp(a0.r, b0.r, f), lerp(a0.g, b0.g, f), lerp(a0.b, b0.b, f), lerp(a0.a, b0.a, f)};
}

} // namespace math
