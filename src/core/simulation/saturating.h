#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Whole-number arithmetic that stops at the type's limits. Stored and remote numbers can be anything.
namespace mollarks::saturating {

constexpr std::int64_t limit(bool negative)
{
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

constexpr std::int64_t add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? limit(a < 0) : sum;
}

constexpr std::int64_t subtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? limit(a < 0) : difference;
}

constexpr std::int64_t multiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? limit((a < 0) != (b < 0)) : product;
}

constexpr void increase(std::int64_t& counter, std::int64_t amount = 1)
{
    counter = add(counter, amount);
}

// Truncates. The value must not be NaN.
constexpr int to_int(double value)
{
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace mollarks::saturating
