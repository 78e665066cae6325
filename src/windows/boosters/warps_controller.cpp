/*
 * Sells packs of quick warps. The texts are filled in when the popup is prepared, the affordable
 * flag is renewed on each update, and a confirmed purchase credits the pack, saves, closes the
 * popup and then shows the reward.
 */
#include "windows/boosters/warps_controller.h"

#include "core/game.h"
#include "core/simulation/saturating.h"
#include "services/analytics/analytics.h"
#include "windows/boosters/coin_purchase.h"
#include "windows/rewards/reward_receive_controller.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(warps_controller);

void warps_controller::prepare()
{
    const config& settings = game::config();
    // Formats from the kept template, not from the label, whose placeholders are gone after the
    // first fill.
    m_message.set_text(fmt::format(fmt::runtime(m_message_format), settings.quick_warps_pack_count,
                                   warp_length_text(settings.quick_warps_hours)));
    m_price.set_text(std::to_string(settings.quick_warps_price));
    on_update();

    // The click handler holds a reference to the popup, since the delivery dismisses it only after
    // the prompt has been answered.
    bind_with_click(m_buy_button, [popup = self()] {
        execute(buy_with_coins(game::config().quick_warps_price, [popup] { return deliver_pack(popup); }));
    });
}

void warps_controller::on_update()
{
    m_buy_button.set_flag("affordable", has_coins(game::config().quick_warps_price));
}

std::string warps_controller::warp_length_text(std::int64_t hours)
{
    return fmt::format("{} hour{}", hours, hours == 1 ? "" : "s");
}

routine warps_controller::deliver_pack(engine::ref<warps_controller> popup)
{
    const std::int64_t count = game::config().quick_warps_pack_count;
    analytics::log_event("quick_warps_bought");
    // Stops at the type's limit instead of wrapping round to a negative count.
    saturating::increase(game::common().quick_warps_available, count);
    game::save();

    popup->dismiss();
    co_await show_rewards({.quick_time_warps = static_cast<std::int32_t>(count)});
}

} // namespace mollarks
