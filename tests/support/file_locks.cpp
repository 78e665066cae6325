/*
 * Turns a kind of locking into the environment settings that make a program meet it. Local locks
 * need no settings; the other kinds preload a library and pass it the kind by name.
 */
#include "support/file_locks.h"

#include <cstdlib>

namespace support {

const char* name_of(file_locks kind)
{
    switch (kind) {
    case file_locks::local: return "local";
    case file_locks::writable_only: return "writable_only";
    case file_locks::none: return "none";
    }
    return "";
}

std::vector<std::string> environment_with(file_locks kind)
{
    if (kind == file_locks::local)
        return {};
    // Options that are set already stay in front: `a=1` becomes `a=1:verify_asan_link_order=0`.
    const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
    // The sanitizers' runtime would refuse to come after the preloaded library.
    return {std::string("LD_PRELOAD=") + FLOCK_SHIM,
            std::string("ASAN_OPTIONS=") + (sanitizer_options ? sanitizer_options + std::string(":") : "") +
                "verify_asan_link_order=0",
            std::string("MOLLARKS_TEST_FLOCK=") + name_of(kind)};
}

} // namespace support
