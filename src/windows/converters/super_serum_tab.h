/*
 * Declares the fixed offers and the steps of a purchase. The offers are constant data that the
 * buttons, the price texts and the affordability check all read, so changing a rate means changing
 * only the table.
 */
#pragma once

#include "windows/converters/crystal_converter.h"

#include <array>

namespace mollarks {

// The reality-crystal creator: sells them for power crystals or for coins, at fixed rates.
class super_serum_tab : public crystal_converter {
public:
    using crystal_converter::crystal_converter;

    void fill(subscriptions& group) override;

private:
    // One of the two prices is zero.
    struct offer {
        engine::button button;
        int reality_crystals = 0;
        int power_crystals = 0;
        int mind_crystals = 0;

        bool is_affordable() const;
    };

    void on_created() override;
    void on_update() override;

    void buy_reality_crystals(const offer& chosen);
    // From here to the reward the steps are static: they work from the offer or the count and
    // never read the tab object.
    static routine exchange(const offer& chosen);
    static routine deliver(int reality_crystals);
    static routine reward_impl(int reality_crystals);

    // Give each offer one price only: a coin price above zero wins, and a power-crystal price
    // beside it would be ignored. Ten at once are cheaper, at 9 power crystals or 18 coins apiece
    // instead of 10 or 20.
    const std::array<offer, 4> m_offers{{
        {.button = child("m_buy_1rc_using_pc_button"), .reality_crystals = 1, .power_crystals = 10},
        {.button = child("m_buy_10rc_using_pc_button"), .reality_crystals = 10, .power_crystals = 90},
        {.button = child("m_buy_1rc_using_mc_button"), .reality_crystals = 1, .mind_crystals = 20},
        {.button = child("m_buy_10rc_using_mc_button"), .reality_crystals = 10, .mind_crystals = 180},
    }};
    const engine::button m_get_more_mind_crystals_button = child("m_get_more_mind_crystals_button");
    const engine::button m_get_more_power_crystals_button = child("m_get_more_power_crystals_button");
    // Holds the offer buttons only; the two get-more buttons go into the group passed to fill.
    subscriptions m_buttons_subscriptions;
};

} // namespace mollarks
