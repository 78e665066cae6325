/*
 * Remembers a number for each named badge and compares it with the current one through the badge's
 * own rule. `visited` and, where the renew rule agrees, `tick` replace the remembered number;
 * `is_changed` leaves it alone. An unknown name is ignored or counts as unchanged.
 */
#include "core/simulation/changes_notifier.h"

#include <exception>

namespace mollarks {

void changes_notifier::register_badge(std::string name, value_function value, rule comparator, rule renew)
{
    m_badges[std::move(name)] = {std::move(value), std::move(comparator), std::move(renew)};
}

void changes_notifier::visited(std::string_view name)
{
    if (const auto found = m_badges.find(name); found != m_badges.end())
        found->second.remembered = found->second.value();
}

void changes_notifier::tick()
{
    try {
        // A throw ends the loop, so the badges after it keep their numbers until a later tick.
        for (auto& [name, counter] : m_badges) {
            if (!counter.value || !counter.renew)
                continue;
            if (const int current = counter.value(); counter.renew(counter.remembered, current))
                counter.remembered = current;
        }
    } catch (const std::exception&) {
        // A badge is not worth stopping the world for; the next tick starts over.
    }
}

bool changes_notifier::is_changed(std::string_view name) const
{
    const auto found = m_badges.find(name);
    return found != m_badges.end() && found->second.comparator(found->second.remembered, found->second.value());
}

} // namespace mollarks
