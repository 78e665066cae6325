#pragma once

#include <string>
#include <string_view>

// Enciphers a text with AES-256-CBC, as Base64. Failures are thrown as std::runtime_error.
namespace encryption_helper {

struct settings {
    std::string password;
    std::string salt;
};

// There is no built-in secret: until this is called, the cipher refuses to work.
void configure(settings secret);

std::string encrypt(std::string_view clearText);
std::string decrypt(std::string cipherText);

} // namespace encryption_helper
