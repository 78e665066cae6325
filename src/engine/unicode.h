#pragma once

#include <string>
#include <string_view>

// Conversions of UTF-8 text. What is malformed becomes U+FFFD.
namespace engine::unicode {

std::string repaired(std::string_view bytes);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
std::string to_utf16le(std::string_view text);
std::string from_utf16le(std::string_view bytes);

} // namespace engine::unicode
