/*
 * Cuts a bus address into entries at each ';', then an entry into transport and keys at its first
 * ':', its ',' and the first '=' of each pair. Values are unescaped only after these cuts, so an
 * escaped separator stays part of its value. Malformed pieces are dropped without an error, and
 * the order of the rest is kept, which `ask` relies on to try them in turn.
 */
#include "engine/qt/bus_probe_address.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace engine::bus_probe {
namespace {

std::optional<int> hex_digit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return std::nullopt;
}

// An address's values escape bytes as %xx. A '%' that escapes nothing stays as it is.
std::string unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        // Both digits must lie inside the value: "%41" gives 4 * 16 + 1 = 65, 'A', while a
        // trailing "%4" is copied as it stands.
        const bool escapes = value[at] == '%' && at + 2 < value.size();
        const std::optional<int> high = escapes ? hex_digit(value[at + 1]) : std::nullopt;
        const std::optional<int> low = escapes ? hex_digit(value[at + 2]) : std::nullopt;
        if (high && low) {
            text += static_cast<char>(*high * 16 + *low);
            at += 2;
        } else {
            text += value[at];
        }
    }
    return text;
}

} // namespace

std::string address_entry::key(std::string_view name) const
{
    const auto found = keys.find(name);
    return found == keys.end() ? "" : found->second;
}

std::vector<address_entry> entries_of(std::string_view address)
{
    std::vector<address_entry> entries;
    while (!address.empty()) {
        std::string_view text = address.substr(0, address.find(';'));
        // The last entry has no ';' after it, so the step past the separator is capped at what is
        // left.
        address.remove_prefix(std::min(address.size(), text.size() + 1));
        const std::size_t colon = text.find(':');
        if (text.empty() || colon == std::string_view::npos)
            continue;
        address_entry parsed{.transport = std::string(text.substr(0, colon)), .keys = {}};
        text.remove_prefix(colon + 1);
        while (!text.empty()) {
            const std::string_view pair = text.substr(0, text.find(','));
            text.remove_prefix(std::min(text.size(), pair.size() + 1));
            const std::size_t equals = pair.find('=');
            if (equals != std::string_view::npos)
                parsed.keys.emplace(pair.substr(0, equals), unescaped(pair.substr(equals + 1)));
        }
        entries.push_back(std::move(parsed));
    }
    return entries;
}

} // namespace engine::bus_probe
