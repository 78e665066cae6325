#pragma once

#include "services/offers/offer_controller.h"

namespace mollarks {

// Sells the pack whose turn it is.
class special_offer_controller : public offer_controller {
public:
    using offer_controller::offer_controller;

    // While the popup is open the offer must not change under it.
    static inline bool s_block_renew = false;

    routine show_and_wait();

private:
    void show_terms(const purchase_item& item) const override;
    std::int64_t end_time() const override;
};

} // namespace mollarks
