#pragma once

#include "services/offers/offer_controller.h"

namespace mollarks {

// Sells the starter pack. Crediting it ends the offer for good.
class first_time_buyer_special_offer_controller : public offer_controller {
public:
    using offer_controller::offer_controller;

    static inline bool s_block_renew = false;

    routine show_and_wait() { return offer_and_wait(purchase_item::first_time_offer_id(), &s_block_renew); }

private:
    void show_terms(const purchase_item& item) const override;
    std::int64_t end_time() const override;

    const engine::node m_first_time_image = child("m_first_time_image");
};

} // namespace mollarks
