/*
 * Turns a text into UTF-16LE, enciphers it and writes the result as Base64; decrypting takes the
 * same steps backwards. Both directions share `run_cipher`, which derives the key anew on each
 * call from the settings that `configure` stored, so `configure` has to come first.
 */
#include "common/formats/dormant/encryption_helper.h"

#include "common/formats/base64.h"
#include "engine/unicode.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace encryption_helper {
namespace {

// The values are the ones that EVP_CipherInit expects for its direction, so they must not be
// renumbered.
enum direction { decrypting = 0, encrypting = 1 };

constexpr int key_size = 32;
constexpr int block_size = 16;
constexpr int iterations = 1000;

using key_and_vector = std::array<unsigned char, key_size + block_size>;

settings s_secret;

void require(bool success, const char* failure)
{
    if (!success)
        throw std::runtime_error(failure);
}

const unsigned char* bytes_of(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// One derivation yields 48 bytes: the first 32 are the key, the last 16 the initialization vector.
// The vector is therefore not stored with the text, and changing the salt, the iterations or the
// sizes makes existing texts unreadable.
key_and_vector derive_key_and_vector()
{
    const auto& [password, salt] = s_secret;
    require(!password.empty(), "the cipher has no password");
    key_and_vector derived;
    require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), bytes_of(salt),
                                   static_cast<int>(salt.size()), iterations, derived.size(), derived.data()),
            "the cipher's key cannot be derived");
    return derived;
}

std::string run_cipher(std::string_view input, direction way)
{
    const key_and_vector derived = derive_key_and_vector();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    require(cipher && EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), derived.data(), &derived[key_size], way),
            "the cipher cannot start");

    // Padding adds 1 to 16 bytes, so 32 bytes of input need 48 of output.
    std::string output(input.size() + block_size, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The final call writes behind the body and, when decrypting, fails if the padding does not
    // fit.
    require(EVP_CipherUpdate(cipher.get(), out, &body, bytes_of(input), static_cast<int>(input.size())) &&
                EVP_CipherFinal(cipher.get(), out + body, &tail),
            "the cipher text is damaged, or was made with another password");
    output.resize(body + tail);
    return output;
}

} // namespace

void configure(settings secret)
{
    s_secret = std::move(secret);
}

std::string encrypt(std::string_view clearText)
{
    return base64::encode(run_cipher(engine::unicode::to_utf16le(clearText), encrypting));
}

std::string decrypt(std::string cipherText)
{
    // A text that passed through URL decoding has lost its plus signs.
    std::ranges::replace(cipherText, ' ', '+');
    // The spaces must have become plus signs by now, because `base64::decode` would drop them as
    // white space.
    return engine::unicode::from_utf16le(run_cipher(base64::decode(cipherText), decrypting));
}

} // namespace encryption_helper
