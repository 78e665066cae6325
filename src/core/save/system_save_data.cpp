/*
 * Binds the language setting to the localization, with the current world's files set before the
 * language is refreshed.
 */
#include "core/save/system_save_data.h"

#include "core/application.h"

#include <fmt/core.h>

namespace mollarks {
namespace {

void apply_language(localization::language_name language)
{
    const int world_index = application::instance().data.common.world_index;
    localization::set_external_files({fmt::format("worlds/{}/localization", world_index)});
    localization::set_language(language, /*refresh_localizations=*/true);
}

} // namespace

void system_save_data::initialize()
{
    // Cancelled first, or a second `initialize` would apply each change twice.
    m_subscriptions.cancel();
    language.subscribe(m_subscriptions, apply_language);
    initialized.send();
}

} // namespace mollarks
