#pragma once

#include "engine/ui.h"

namespace mollarks {

// Widens a camera's view on screens taller than 16:9. The camera is an item with an `orthographicSize`.
class height_scaling_camera : public engine::component {
public:
    explicit height_scaling_camera(engine::node camera, const char* extent = "orthographicSize")
        : component(std::move(camera)), m_extent(extent)
    {}

    bool apply_on_start_only = false;

private:
    void on_started() override { update(); }
    void on_update() override;
    void update() const;

    const char* const m_extent;
    const double initial_size = self().number(m_extent);
};

// The same for a camera with a `fieldOfView`, whose angle grows linearly.
class height_scaling_perspective_camera : public height_scaling_camera {
public:
    explicit height_scaling_perspective_camera(engine::node camera)
        : height_scaling_camera(std::move(camera), "fieldOfView")
    {}
};

} // namespace mollarks
