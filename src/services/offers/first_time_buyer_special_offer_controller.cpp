/*
 * Fills in the starter pack's terms and takes the offer's end time from the shared save data.
 */
#include "services/offers/first_time_buyer_special_offer_controller.h"

#include "core/game.h"

namespace mollarks {

ENGINE_COMPONENT(first_time_buyer_special_offer_controller);

void first_time_buyer_special_offer_controller::show_terms(const purchase_item& /*item*/) const
{
    m_discount_percentage.set_text("50%");
    m_available.set_text("");
    // Shown only while the player has bought nothing yet.
    m_first_time_image.set_active(game::common().purchases.empty());
}

std::int64_t first_time_buyer_special_offer_controller::end_time() const
{
    return game::common().first_time_offer_end_time;
}

} // namespace mollarks
