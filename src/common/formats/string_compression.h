#pragma once

#include <string>
#include <string_view>

// Packs a text as Base64 of a raw DEFLATE stream.
namespace string_compression {

// A small hostile text must not be able to fill the memory.
inline constexpr std::size_t largest_text = 16 * 1024 * 1024;

std::string compress(std::string_view uncompressedString);

// Throws std::runtime_error unless given a complete stream of at most `largest_text` bytes of text.
std::string decompress(std::string_view compressedString);

} // namespace string_compression
