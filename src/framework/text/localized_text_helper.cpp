/*
 * Writes a translated text to the item's label when created, when enabled, when its key changes
 * and when the localization refreshes.
 */
#include "framework/text/localized_text_helper.h"

#include "common/localization/localization.h"
#include "engine/unicode.h"

namespace mollarks {

ENGINE_COMPONENT(localized_text_helper);

void localized_text_helper::on_created()
{
    localize();
    // Inactive items skip the refresh. They lose nothing, as on_enabled() localizes again when
    // they are next shown.
    m_subscriptions.add(localization::on_refresh().make_link(while_alive([this] {
        if (self().is_active())
            localize();
    })));
}

void localized_text_helper::localize() const
{
    std::string text = m_localization_id.empty() ? "" : localization::localize(m_localization_id);
    if (m_case == text_case::UPPER)
        text = engine::unicode::to_upper(text);
    else if (m_case == text_case::LOWER)
        text = engine::unicode::to_lower(text);
    // The sign is added after the change of case, so it keeps its own.
    engine::label(self()).set_text(text + m_last_sign);
}

void localized_text_helper::set_localization_id(std::string id)
{
    m_localization_id = std::move(id);
    localize();
}

} // namespace mollarks
