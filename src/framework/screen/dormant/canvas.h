#pragma once

#include "engine/geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mollarks {

// Collects textured quads into batches and hands each batch to a renderer: on `flush`, and when the texture changes.
class canvas {
public:
    struct vertex {
        engine::vector2 position;
        engine::vector2 texture_coordinates;
        engine::color color;
    };

    struct batch {
        std::string_view shader = "canvas/screen_quad_shader";
        std::array<std::pair<std::string_view, bool>, 2> material{
            {{"use_camera_transform", false}, {"use_circle_clip", false}}};
        std::string texture;
        std::vector<vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    explicit canvas(std::function<void(const batch&)> renderer);

    void set_material(bool use_camera_transform, bool use_circle_clip);
    void set_texture(std::string texture);
    void flush();

    // Quads are placed by their centre. `direction` is the unit vector along their width.
    void quad(engine::vector2 center, engine::vector2 size, engine::color color = {});
    void quad(engine::vector2 center, engine::vector2 size, engine::vector2 direction, engine::color color);
    void quad(engine::vector2 center, engine::vector2 size, float radians, engine::color color);
    void screen_quad() { quad({0.5f, 0.5f}, {1, 1}); }

private:
    std::function<void(const batch&)> m_renderer;
    batch m_batch;
};

} // namespace mollarks
