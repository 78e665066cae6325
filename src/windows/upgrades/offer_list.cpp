#include "windows/upgrades/offer_list.h"

#include "common/reactive/binders.h"
#include "windows/upgrades/upgrade_item_controller.h"

namespace mollarks {

offer_list::offer_list(const engine::prefab& row_template, subscriptions& group)
    : m_row_template(row_template), m_empty_note(row_template.parent().child("m_empty_note")), m_group(group)
{}

void offer_list::assign(std::vector<offer> offers)
{
    m_offers = std::move(offers);
    m_empty_note.set_active(m_offers.empty());
    drop_stale_rows();
}

void offer_list::drop_stale_rows()
{
    for (const row& old : std::exchange(m_rows, {})) {
        if (m_rows.size() < m_offers.size() && m_offers[m_rows.size()].id == old.offer_id) {
            m_rows.push_back(old);
        } else if (old.linger_seconds > 0) {
            old.item.set_active(false);
            old.item.destroy_after(old.linger_seconds);
        } else {
            old.item.destroy();
        }
    }
}

void offer_list::add_missing_row()
{
    if (m_rows.size() == m_offers.size())
        return;

    const offer& next = m_offers[m_rows.size()];
    const engine::ref<upgrade_item_controller> item = m_row_template.clone();
    item->show(next);
    button_extensions::on_click(item->m_buy_button, m_group, next.buy);
    m_rows.push_back({next.id, next.linger_seconds, item});
    if (next.on_row_made)
        next.on_row_made(item->m_buy_button);
}

void offer_list::clear()
{
    for (const row& old : std::exchange(m_rows, {}))
        old.item.destroy();
    m_offers.clear();
    engine::scroll_list::around(m_row_template).scroll_to_top();
}

} // namespace mollarks
