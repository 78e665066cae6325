#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

// Arithmetic on scalars, small vectors and colours.
namespace math {

inline constexpr float pi = 3.14159f;
inline constexpr float pi_x2 = 6.28318f;
inline constexpr float half_pi = 1.570795f;

using std::abs;
using std::cos;
using std::max;
using std::min;
using std::pow;
using std::sin;

// Unlike std::clamp it takes crossed limits: the lower one wins.
template <class T>
constexpr T clamp(T value, T min_value, T max_value)
{
    return max(min_value, min(value, max_value));
}

constexpr float saturate(float value)
{
    return clamp(value, 0.0f, 1.0f);
}

// How far `x` has come from one edge to the other, from 0 to 1.
constexpr float linstep(float edge0, float edge1, float x)
{
    return saturate((x - edge0) / (edge1 - edge0));
}

float frac(float value);
bool is_zero(float value, float epsilon);
bool similar(float a, float b, float epsilon);
bool similar(engine::vector2 a, engine::vector2 b, float epsilon);

float dot(engine::vector2 a, engine::vector2 b);
float dot(engine::vector3 a, engine::vector3 b);
float squared_distance(engine::vector2 a, engine::vector2 b);
float distance(engine::vector2 a, engine::vector2 b);
engine::vector2 vector2_xy(engine::vector3 value);

// The factor is held between 0 and 1.
float lerp(float a0, float b0, float f);
engine::vector2 lerp(engine::vector2 a0, engine::vector2 b0, float f);
engine::vector3 lerp(engine::vector3 a0, engine::vector3 b0, float f);
engine::vector4 lerp(engine::vector4 a0, engine::vector4 b0, float f);
engine::vector4 lerp(engine::vector4 a0, engine::vector4 b0, engine::vector4 f);
engine::color lerp(engine::color a0, engine::color b0, float f);

// From `a` to `c` by way of `b`.
template <class T>
T lerp3(T a, T b, T c, float f)
{
    return f < 0.5f ? math::lerp(a, b, 2 * f) : math::lerp(b, c, 2 * (f - 0.5f));
}

} // namespace math
