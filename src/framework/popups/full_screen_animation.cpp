#include "framework/popups/full_screen_animation.h"

#include "common/helpers.h"
#include "framework/sound/sounder2.h"
#include "services/ads/ad_mediation.h"

namespace mollarks {

routine full_screen_animation::show_and_wait()
{
    // An ad pays before it is closed, and the moment would be missed behind it.
    co_await until([] { return !ad_mediation::instance().m_ad_is_on; });
    m_animator.play("rest");
    co_await appear();

    m_animator.play("show");
    sounder2::instance->play(sound());
    co_await seconds(helpers::get_animation_clip_length(m_animator, "show"));
    co_await disappear();
}

} // namespace mollarks
