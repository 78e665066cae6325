#pragma once

#include "framework/widgets/ui_button.h"

namespace mollarks {

// A `ui_button` that sinks while it is held and turns grey while it is not interactable.
class game_button : public ui_button {
public:
    using ui_button::ui_button;

    engine::color normal_color() const { return m_normal_color; }
    void set_normal_color(engine::color value);

private:
    void on_created() override;
    void set_interactable_impl(bool value) override;
    void set_state(bool pressed) override;
    void show_color() const;

    engine::color m_normal_color = self().colour("color");
    const engine::color m_disabled_color = self().colour("m_disabled_color");
};

} // namespace mollarks
