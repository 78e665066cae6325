/*
 * Makes ids, tokens and hashes with libsodium, as text that can go into the database. Token hashes
 * are plain and repeatable, so a row can be found by them; password hashes are salted and slow,
 * and pass through a limited number of turns.
 */
#include "backend/accounts/secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <span>
#include <stdexcept>

namespace backend::secrets {
namespace {

constexpr std::size_t user_id_bytes = 14;
constexpr std::size_t token_bytes = 32;
// 19 MiB for each hash, so four at once take up to 76 MiB.
constexpr std::size_t argon2_memory = 19 << 20;
constexpr unsigned argon2_passes = 2;
constexpr int max_parallel_hashes = 4;

void start_sodium()
{
    // Runs once, even with several threads, and the result is kept. sodium_init gives 1 when it
    // was already started, which counts as success.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium cannot start");
}

std::string to_hex(std::span<const unsigned char> bytes)
{
    std::string hex(2 * bytes.size(), '\0');
    // Writes a closing zero too, which lands on the string's own terminator: 14 bytes give 28
    // digits and the zero.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

template <std::size_t Size>
std::string random_hex()
{
    start_sodium();
    std::array<unsigned char, Size> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return to_hex(bytes);
}

// Each hash takes its memory at once, so a flood of sign-ins has to queue.
class hashing_turn {
public:
    hashing_turn()
    {
        // Before the turn is taken: a throw after acquire would skip the destructor and lose the
        // turn for good.
        start_sodium();
        s_turns.acquire();
    }
    hashing_turn(const hashing_turn&) = delete;
    hashing_turn& operator=(const hashing_turn&) = delete;
    ~hashing_turn() { s_turns.release(); }

private:
    static inline std::counting_semaphore<> s_turns{max_parallel_hashes};
};

} // namespace

std::string new_user_id()
{
    return random_hex<user_id_bytes>();
}

std::string new_token()
{
    return random_hex<token_bytes>();
}

std::string hash_token(std::string_view token)
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return to_hex(hash);
}

std::string hash_password(std::string_view password)
{
    const hashing_turn turn;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), argon2_passes, argon2_memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash a password");
    // Copies up to the first zero, leaving out the array's padding.
    return hash.data();
}

bool password_matches(std::string_view password, const std::string& hash)
{
    const hashing_turn turn;
    // The hash carries its own salt and cost, so stored ones still match after the constants above
    // change.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace backend::secrets
