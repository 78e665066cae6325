#pragma once

#include "common/reactive/binders.h"
#include "engine/ui.h"

namespace mollarks {

// Sets the triggers "down" and "up" of its item's animator, if there is one, as the item is pressed.
class button_animation_helper : public engine::component {
public:
    using component::component;

protected:
    virtual void animate(std::string_view trigger) const { m_animator.set_trigger(trigger); }

    engine::animator m_animator = self().find("m_animator");

private:
    void on_pointer_down(const engine::pointer_event&) override { animate("down"); }
    void on_pointer_up(const engine::pointer_event&) override { animate("up"); }
};

// Gives a plain button the standard press animation, while it is interactable.
class button_controller : public button_animation_helper {
public:
    using button_animation_helper::button_animation_helper;

    void subscribe(subscriptions& group, std::function<void()> action) const;

private:
    void on_started() override;
    void animate(std::string_view trigger) const override;
};

} // namespace mollarks
