/*
 * Shows a statistic as text, which it gets from a callback and renews whenever its timer is due.
 */
#include "windows/achievements/statistics_item.h"

namespace mollarks {

ENGINE_COMPONENT(statistics_item);

void statistics_item::show(std::string_view icon, std::string_view title,
                           std::function<std::string()> get_data_callback)
{
    m_get_data_callback = std::move(get_data_callback);
    m_icon.set_sprite("art/icons/" + std::string(icon));
    m_title.set_text(title);
    // Fills the text at once, so that it need not wait for the timer.
    m_text.set_text(m_get_data_callback());
}

void statistics_item::on_update()
{
    if (m_timer.is_due())
        m_text.set_text(m_get_data_callback());
}

} // namespace mollarks
