/*
 * Converts between bytes and Base64 with OpenSSL's block functions, which write into buffers sized
 * beforehand and then cut to the real length.
 */
#include "common/formats/base64.h"

#include <openssl/evp.h>

#include <cctype>
#include <stdexcept>

namespace base64 {
namespace {

constexpr std::size_t block_bytes = 3;
constexpr std::size_t block_characters = 4;
constexpr std::size_t most_padding = 2;

int convert(auto block_function, std::string_view input, std::string& output)
{
    return block_function(reinterpret_cast<unsigned char*>(output.data()),
                          reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
}

} // namespace

std::string encode(std::string_view bytes)
{
    // Each started group of three bytes takes four characters, and OpenSSL adds a terminating
    // zero. Four bytes reserve 9 characters, of which 8 remain.
    std::string text((bytes.size() / block_bytes + 1) * block_characters + 1, '\0');
    text.resize(convert(EVP_EncodeBlock, bytes, text));
    return text;
}

std::string decode(std::string_view text)
{
    std::string compact(text);
    std::erase_if(compact, [](unsigned char character) { return std::isspace(character); });

    // OpenSSL takes padding for zeros wherever it stands.
    const std::size_t padding = compact.size() - std::min(compact.find('='), compact.size());
    // From the first equals sign on, nothing else may follow: "AB=C" counts two as padding but
    // does not end in "==".
    const bool well_padded = compact.size() % block_characters == 0 && padding <= most_padding &&
                             compact.ends_with(std::string(padding, '='));

    std::string bytes(compact.size() / block_characters * block_bytes, '\0');
    if (!well_padded || convert(EVP_DecodeBlock, compact, bytes) != std::ssize(bytes))
        throw std::runtime_error("the text is not Base64");
    // The padding was decoded as zero bytes: "TQ==" gives three bytes, of which one is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace base64
