/*
 * Redraws one label from the game's records: live_text calls refresh() when the component is
 * enabled and again whenever its timer is due, and `m_type` picks the value and the sprite tag in
 * front of it. The type is read once, at construction.
 */
#include "common/numbers/decimal_text.h"
#include "core/game.h"
#include "framework/text/live_text.h"
#include "framework/text/sprite_in_text.h"

namespace mollarks {
namespace {

// Keeps the `Label` that it sits on at "coins", "crypto_coins", "super_serum" or "permanent_multiplier", as its
// `m_type` says.
class global_value_text_controller : public live_text {
public:
    using live_text::live_text;

private:
    // An `m_type` that matches none of the four names leaves the label's text as it was.
    void refresh() const override
    {
        // A multiplier of 0 is shown as 1, so the label never reads as a zero factor.
        const double multiplier = game::world().permanent_multipliers;
        if (m_type == "coins")
            m_text.set_text(sprite_in_text::coin + std::to_string(game::common().crystals));
        else if (m_type == "crypto_coins")
            m_text.set_text(sprite_in_text::crypto_coin + std::to_string(game::common().power_crystals));
        else if (m_type == "super_serum")
            m_text.set_text(sprite_in_text::super_serum + std::to_string(game::common().reality_crystals));
        else if (m_type == "permanent_multiplier")
            m_text.set_text(sprite_in_text::multiplier + decimal_text(multiplier == 0 ? 1 : multiplier, 0));
    }

    const engine::label m_text = self();
    const std::string m_type = self().string("m_type");
};

ENGINE_COMPONENT(global_value_text_controller);

} // namespace
} // namespace mollarks
