#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/ui.h"
#include "windows/upgrades/offer.h"

#include <vector>

namespace mollarks {

class upgrade_item_controller;

// The rows of one `OfferPage`. They are made one per frame and kept while their offer stands, so that neither
// opening a window nor buying from it makes a frame long.
class offer_list {
public:
    // The rows' buttons are bound through the group.
    offer_list(const engine::prefab& row_template, subscriptions& group);

    // Drops the rows of offers that are gone. The missing ones follow through `add_missing_row`.
    void assign(std::vector<offer> offers);

    // Call it once per frame while the window is open.
    void add_missing_row();

    // Also scrolls back to the top.
    void clear();

private:
    struct row {
        int offer_id = 0;
        double linger_seconds = 0;
        engine::ref<upgrade_item_controller> item;
    };

    void drop_stale_rows();

    engine::prefab m_row_template;
    engine::node m_empty_note;
    subscriptions& m_group;
    std::vector<offer> m_offers;
    std::vector<row> m_rows; // of the first offers, in their order
};

} // namespace mollarks
