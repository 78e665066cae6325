#pragma once

#include <string>
#include <string_view>

// Bytes as text, in the standard alphabet with padding.
namespace base64 {

std::string encode(std::string_view bytes);

// Passes over white space; throws std::runtime_error for any other text that is not Base64.
std::string decode(std::string_view text);

} // namespace base64
