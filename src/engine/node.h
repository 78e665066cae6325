#pragma once

#include "engine/geometry.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class component;
struct node_record;

// A weak handle of one item of the scene. Acting on a dead or empty one does nothing.
class node {
public:
    node() = default;
    explicit node(std::shared_ptr<node_record> record) : m_record(std::move(record)) {}

    bool is_alive() const;
    explicit operator bool() const { return is_alive(); }
    friend bool operator==(const node& a, const node& b) { return a.m_record == b.m_record; }

    std::string name() const;
    node parent() const;
    std::vector<node> children() const;

    // The nearest descendant of that name. Those that belong to a nested component come last.
    node find(std::string_view name) const;
    // The same, but a missing item is a failure.
    node child(std::string_view name) const;
    // Every descendant of that name, in scene order.
    std::vector<node> find_all(std::string_view name) const;

    // Active means shown: the node and all its ancestors are switched on.
    bool is_active() const;
    void set_active(bool active) const;
    void bring_to_front() const;

    // Group transparency, scale and rotation (clockwise degrees) apply to everything below.
    float alpha() const;
    void set_alpha(float alpha) const;
    float scale() const;
    void set_scale(float scale) const;
    void set_rotation(float degrees) const;

    // In the parent's units.
    vector2 position() const;
    void set_position(vector2 position) const;
    vector2 size() const;
    void set_size(vector2 size) const;

    // Lays out the active rows, columns and layouts here and below now, instead of before the next paint.
    void settle_layout() const;

    // In window pixels.
    rect screen_rect() const;
    void set_screen_position(vector2 position) const;

    // Any property that the template declares. Using one that it lacks is logged as a problem.
    bool has(const char* property) const;
    bool flag(const char* property) const;
    double number(const char* property) const;
    std::string string(const char* property) const;
    color colour(const char* property) const;
    void set_flag(const char* property, bool value) const;
    void set_number(const char* property, double value) const;
    void set_string(const char* property, std::string_view value) const;
    void set_colour(const char* property, color value) const;

    // Leaves the scene at once and is freed at the end of the frame.
    void destroy() const;
    void destroy_after(double seconds) const;

    // Stays, above the scene, when another scene is loaded.
    void keep_across_scenes() const;

    std::span<const std::unique_ptr<component>> components() const;

    // The engine's own side; null unless alive.
    node_record* record() const { return is_alive() ? m_record.get() : nullptr; }

private:
    std::shared_ptr<node_record> m_record;
};

} // namespace engine
