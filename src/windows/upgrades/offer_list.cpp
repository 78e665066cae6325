/*
 * Keeps `m_rows[i]` showing `m_offers[i]`: `assign` keeps or reuses old rows, `add_missing_rows`
 * clones the rest over the next frames, and a tap finds its offer by the row's place.
 */
#include "windows/upgrades/offer_list.h"

#include "common/reactive/binders.h"
#include "windows/upgrades/upgrade_item_controller.h"

#include <algorithm>

namespace mollarks {

namespace {

// Fewer than a window takes to slide in.
constexpr std::size_t frames_to_fill = 11;

} // namespace

offer_list::offer_list(const engine::prefab& row_template, subscriptions& group)
    : m_row_template(row_template), m_empty_note(row_template.parent().child("m_empty_note")), m_group(group)
{}

void offer_list::assign(std::vector<offer> offers)
{
    m_offers = std::move(offers);
    m_empty_note.set_active(m_offers.empty());
    m_frames_left = frames_to_fill;

    // A lingering row is hidden and not reused. The others take the next offers while there are
    // any, and the surplus is destroyed. A reused row moves behind the rows that stand, to match
    // its new place in `m_rows`.
    for (const row& stale : take_stale_rows()) {
        if (stale.linger_seconds > 0) {
            stale.item.set_active(false);
            stale.item.destroy_after(stale.linger_seconds);
        } else if (is_complete()) {
            stale.item.destroy();
        } else {
            stale.item.bring_to_front();
            show_next_offer(stale.item);
        }
    }
}

std::vector<offer_list::row> offer_list::take_stale_rows()
{
    std::vector<row> stale;
    // An old row stands if it matches the first offer still without a row. With rows for offers 0,
    // 1 and 2 and new offers 1, 2 and 3, row 0 is stale, rows 1 and 2 stand, and row 0 can then
    // take offer 3. A standing row is not filled again, so an offer that keeps its id must also
    // keep its looks.
    for (const row& old : std::exchange(m_rows, {})) {
        const bool stands = !is_complete() && m_offers[m_rows.size()].id == old.offer_id;
        (stands ? m_rows : stale).push_back(old);
    }
    return stale;
}

void offer_list::add_missing_rows()
{
    if (is_complete())
        return;

    // Rounded down, which leaves the haste to the last rows: they are out of sight and cost no painting.
    const std::size_t share = (m_offers.size() - m_rows.size()) / m_frames_left--;
    // With 15 rows missing and 11 frames left, the first seven calls make one row each and the
    // last four make two. The last divisor is 1, which takes all that remain, so the division
    // never meets a zero.
    for (std::size_t left = std::max<std::size_t>(share, 1); left > 0; --left) {
        const engine::ref<upgrade_item_controller> item = m_row_template.clone();
        // Bound to the row and not to its offer, so a reused row needs no new binding.
        button_extensions::on_click(item->m_buy_button, m_group, [this, item] { buy_from(item); });
        show_next_offer(item);
    }
}

void offer_list::show_next_offer(const engine::ref<upgrade_item_controller>& item)
{
    const offer& next = m_offers[m_rows.size()];
    item->show(next);
    m_rows.push_back({next.id, next.linger_seconds, item});
    if (next.on_row_made)
        next.on_row_made(item->m_buy_button);
}

void offer_list::buy_from(const engine::node& item) const
{
    // A lingering row has left `m_rows`, so a late tap on it finds nothing.
    const auto found = std::ranges::find_if(m_rows, [&](const row& shown) { return shown.item == item; });
    if (found == m_rows.end())
        return;

    // A copy, since buying replaces the offers.
    const std::function<void()> buy = m_offers[found - m_rows.begin()].buy;
    buy();
}

void offer_list::clear()
{
    for (const row& old : std::exchange(m_rows, {}))
        old.item.destroy();
    m_offers.clear();
    engine::scroll_list::around(m_row_template).scroll_to_top();
}

} // namespace mollarks
