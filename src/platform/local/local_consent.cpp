/*
 * Stores the answer to the consent form as one of two words in the settings store, and reports
 * through a posted call whether the form must be shown.
 */
#include "platform/local/local_consent.h"

#include "engine/service_calls.h"
#include "platform/settings_store.h"

namespace platform {
namespace {

constexpr auto key = "ads_consent";
constexpr auto accepted = "accepted";
constexpr auto refused = "refused";

} // namespace

void local_consent::update(completion<bool> done)
{
    // Decided now and not when the posted call runs, so an answer given in between does not change
    // it.
    engine::service_calls::post([done = std::move(done), must_ask = !answer().has_value()] { done(must_ask); });
}

std::optional<bool> local_consent::answer() const
{
    // Anything but the two known words counts as no answer, so the player is asked again.
    const std::string stored = settings_store::instance().get_string(key);
    if (stored != accepted && stored != refused)
        return std::nullopt;
    return stored == accepted;
}

void local_consent::set_answer(bool consents)
{
    settings_store::instance().set_string(key, consents ? accepted : refused);
    settings_store::instance().flush();
}

} // namespace platform
