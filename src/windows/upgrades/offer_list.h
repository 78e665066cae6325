#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/ui.h"
#include "windows/upgrades/offer.h"

#include <vector>

namespace mollarks {

class upgrade_item_controller;

// The rows of one `OfferPage`. They are made a few per frame and reused after a purchase, so that neither opening a
// window nor buying from it makes a frame long.
class offer_list {
public:
    // The rows' buttons are bound through the group.
    offer_list(const engine::prefab& row_template, subscriptions& group);

    // Rows whose offer is gone take the new offers. Any still missing follow through `add_missing_rows`.
    void assign(std::vector<offer> offers);

    // Call it once per frame while the window is open.
    void add_missing_rows();

    // Also scrolls back to the top.
    void clear();

private:
    struct row {
        int offer_id = 0;
        double linger_seconds = 0;
        engine::ref<upgrade_item_controller> item;
    };

    bool is_complete() const { return m_rows.size() == m_offers.size(); }
    std::vector<row> take_stale_rows();
    void show_next_offer(const engine::ref<upgrade_item_controller>& item);
    void buy_from(const engine::node& item) const;

    engine::prefab m_row_template;
    engine::node m_empty_note;
    subscriptions& m_group;
    std::vector<offer> m_offers;
    std::vector<row> m_rows;       // of the first offers, in their order
    std::size_t m_frames_left = 0; // to make the missing rows in
};

} // namespace mollarks
