/*
 * Does the app-wide work of each frame and each focus change. Touches go as events to the bus of
 * the current context, which gets its late update after the frame's updates; focus changes reach
 * the notifications, the ads and the analytics.
 */
#include "core/boot/main_object.h"

#include "core/game.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "framework/context/context.h"
#include "framework/log/debug.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/analytics/notifications.h"

#include <clocale>
#include <thread>

namespace mollarks {

ENGINE_COMPONENT(main);

void main::delay()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void main::on_created()
{
    application::instance().m_screen_safe_area = engine::screen::safe_area();
    // Keeps the point as the decimal separator in C functions such as strtod and printf, whatever
    // the device's language.
    std::setlocale(LC_NUMERIC, "C");
    m_tutorial_controller.set_active(true);

    // A later game scene brings another main. That copy still switches on its own scene's tutorial
    // controller above, then removes itself in favour of the first.
    if (instance)
        return self().destroy();
    self().keep_across_scenes();
    instance = self();
}

void main::on_started()
{
    analytics::log_event("game_loaded");
    ++game::common().sessions_count;
    game::save();
    if (game::config().special_offer_test)
        analytics::log_event("special_offer_test");
}

void main::on_update()
{
    application::instance().m_screen_safe_area = engine::screen::safe_area();
    // A touch on an ad is not meant for the popup that waits behind it.
    if (engine::input::touches().empty() || ad_mediation::instance().m_ad_is_on)
        return;

    events& bus = context::current().m_events;
    const engine::input::touch& first = engine::input::touches().front();
    // The two tests are separate, so a tap that begins and ends within one frame sends both
    // events, begin first.
    if (first.began)
        bus.add_event(events::begin_touch_event(first.position));
    if (first.ended)
        bus.add_event(events::end_touch_event(first.position));
    bus.add_event(events::touching_event(first.position));
}

void main::on_after_update()
{
    context::current().m_events.late_update();
}

void main::on_focus(bool focus, bool from_pause)
{
    debug::log(fmt::format("main: focus from pause:{}", from_pause));
    // A pause and a loss of focus can both report the same change: the first to arrive does the
    // work and the second ends here. As focused starts as true, a first report of gained focus is
    // ignored too.
    if (focus == focused)
        return debug::log("main: focus return");

    debug::log(fmt::format("main: focused:{}", focus));
    focused = focus;
    notifications::instance().clear();
    ads::instance().on_appplication_pause(!focus);
    if (focus) {
        analytics::on_focus();
    } else {
        debug::log("main: gathering notifications...");
        notifications::instance().gather();
    }
}

} // namespace mollarks
