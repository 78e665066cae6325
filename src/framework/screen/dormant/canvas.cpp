/*
 * Stores each quad as four vertices and six indices and renders them a batch at a time. A batch
 * has one material and one texture, so quads collected under the old values are flushed before
 * either changes. The last quads wait for a further flush.
 */
#include "framework/screen/dormant/canvas.h"

#include <cmath>

namespace mollarks {

canvas::canvas(std::function<void(const batch&)> renderer) : m_renderer(std::move(renderer))
{
    constexpr std::size_t initial_quads = 10'000;
    m_batch.vertices.reserve(4 * initial_quads);
    m_batch.indices.reserve(6 * initial_quads);
}

void canvas::set_material(bool use_camera_transform, bool use_circle_clip)
{
    // Unlike `set_texture`, this flushes even when the values stay the same.
    flush();
    m_batch.material[0].second = use_camera_transform;
    m_batch.material[1].second = use_circle_clip;
}

void canvas::set_texture(std::string texture)
{
    if (texture != m_batch.texture)
        flush();
    m_batch.texture = std::move(texture);
}

void canvas::flush()
{
    if (!m_batch.indices.empty())
        m_renderer(m_batch);
    // Clearing a vector keeps its capacity, so the next batch reuses the memory.
    m_batch.vertices.clear();
    m_batch.indices.clear();
}

void canvas::quad(engine::vector2 center, engine::vector2 size, engine::color color)
{
    quad(center, size, engine::vector2{1, 0}, color);
}

void canvas::quad(engine::vector2 center, engine::vector2 size, float radians, engine::color color)
{
    quad(center, size, engine::vector2{std::cos(radians), std::sin(radians)}, color);
}

void canvas::quad(engine::vector2 center, engine::vector2 size, engine::vector2 direction, engine::color color)
{
    // Taken before the corners are added: the second quad starts at 4 and gets the indices 4, 5,
    // 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(m_batch.vertices.size());
    const engine::vector2 along = direction * size.x;
    // The direction turned by a quarter: (1, 0) gives (0, 1).
    const engine::vector2 across = engine::vector2{-direction.y, direction.x} * size.y;
    for (const engine::vector2 corner : {engine::vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        m_batch.vertices.push_back({center + along * (corner.x - 0.5f) + across * (corner.y - 0.5f), corner, color});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        m_batch.indices.push_back(first + corner);
}

} // namespace mollarks
