#pragma once

#include "engine/ui.h"

namespace mollarks {

// The pages of a `horizontal_scroll_rect`, side by side.
class horizontal_scroll_rect_content : public engine::component {
public:
    using component::component;

    // Takes the current size as that of one page.
    void setup_initial_rect();
    void refresh() const;

private:
    engine::rect m_initial_rect;
};

// Pages that are dragged sideways and snap to the closest one.
class horizontal_scroll_rect : public engine::component {
public:
    using component::component;

    void set_page(int page) const { place(position_of(page)); }
    void lerp_between_pages(int from, int to, float alpha) const;
    int closest_page() const;

private:
    void on_pointer_drag(const engine::pointer_event& event) override;
    void on_pointer_up(const engine::pointer_event& event) override;
    void on_update() override;

    int page_count() const;
    float position_of(int page) const;
    void place(float x) const;

    const engine::ref<horizontal_scroll_rect_content> m_content = child("m_content");
    engine::vector2 m_delta;
    engine::vector2 m_start_position;
    engine::vector2 m_start_content_position;
    bool m_draging = false;
    bool m_snap = false;
    float m_lerp = 0;
};

} // namespace mollarks
