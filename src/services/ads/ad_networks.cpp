/*
 * Maps the many spellings of ad network names to short aliases. known_alias searches a table of
 * words, and plain_alias merely tidies the name for callers that need a result in any case.
 */
#include "services/ads/ad_networks.h"

#include "engine/unicode.h"
#include "platform/deployment.h"

#include <algorithm>

namespace mollarks::ad_networks {

std::optional<std::string> known_alias(std::string_view name)
{
    const std::string lower = engine::unicode::to_lower(name);
    // Compared as a whole, because these two letters occur inside many other names.
    if (lower == "am")
        return "admob";

    // The table holds views into this string, so it must outlive the loop.
    const std::string engine_vendor = engine::unicode::to_lower(platform::deployment("engine_vendor_ad_network"));
    const std::pair<std::string_view, std::string_view> aliases_by_word[] = {
        {"admob", "admob"},
        {"google", "admob"},
        {engine_vendor, engine_vendor},
        {"ironsource", "ironsource"},
        {"iron_source", "ironsource"},
        {"tapjoy", "tapjoy"},
        {"vungle", "vungle"},
        {"adcolony", "adcolony"},
        {"fyber", "fyber"},
        {"applovin", "applovin"},
        {"digital", "fyber"},
        {"turbine", "fyber"},
        {"meta", "meta"},
        {"facebook", "meta"},
        {"fb", "meta"},
    };
    // The first matching word wins, so order matters when a name contains several. "Digital
    // Turbine" matches "digital" and gives "fyber".
    for (const auto& [word, alias] : aliases_by_word) {
        // An empty word would be found in every name, so an unset vendor entry has to be skipped.
        if (!word.empty() && lower.find(word) != std::string::npos)
            return std::string(alias);
    }
    return std::nullopt;
}

std::string plain_alias(std::string_view name)
{
    std::string alias = engine::unicode::to_lower(name);
    std::ranges::replace(alias, ' ', '_');
    return alias;
}

} // namespace mollarks::ad_networks
