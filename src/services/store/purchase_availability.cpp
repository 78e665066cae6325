/*
 * Sets the spinner turning once, then matches the blocker to the purchaser's state on enabling and
 * on each update. The purchaser must exist by then.
 */
#include "services/store/purchase_availability.h"

#include "engine/tween.h"
#include "services/store/purchaser.h"

namespace mollarks {
namespace {

// About 267 degrees, so a full turn takes 1.35 seconds.
constexpr double degrees_per_second = 2 / 0.0075;

} // namespace

ENGINE_COMPONENT(purchase_availability);

void purchase_availability::on_started()
{
    engine::tween::spin(m_rotating_element, degrees_per_second);
}

void purchase_availability::on_update()
{
    m_blocker_image.set_active(!purchaser::instance->is_initialized() || purchaser::instance->is_purchasing());
}

} // namespace mollarks
