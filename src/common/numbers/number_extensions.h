#pragma once

#include <concepts>
#include <string>

// The short text of an amount: 999, 1.23K, 12.3M, 123B, 1T, then 1aa, 1ab and so on.
namespace number_extensions {

std::string FormatNumber(double value);

inline std::string to_game_string(double value)
{
    return FormatNumber(value);
}

std::string to_game_string(std::integral auto value)
{
    return FormatNumber(static_cast<double>(value));
}

} // namespace number_extensions
