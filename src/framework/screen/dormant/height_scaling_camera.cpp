/*
 * Sets the camera's extent from its initial value times the canvas growth, so repeated updates do
 * not compound. `apply_on_start_only` stops the later ones.
 */
#include "framework/screen/dormant/height_scaling_camera.h"

#include "framework/screen/canvas_height_scaler.h"

namespace mollarks {

ENGINE_COMPONENT(height_scaling_camera);
ENGINE_COMPONENT(height_scaling_perspective_camera);

void height_scaling_camera::on_update()
{
    if (!apply_on_start_only)
        update();
}

void height_scaling_camera::update() const
{
    self().set_number(m_extent, initial_size * canvas_height_scaler::growth());
}

} // namespace mollarks
