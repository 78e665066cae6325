#pragma once

#include "engine/node.h"
#include "engine/pointer_event.h"
#include "engine/routine.h"

#include <typeinfo>

namespace engine {

// The behaviour of a scene item. A template attaches it by class name: `property string component: "a b"`.
class component : public tracked {
public:
    enum class order { first, normal };

    explicit component(node self) : m_self(std::move(self)) {}
    component(const component&) = delete;
    component& operator=(const component&) = delete;
    virtual ~component() = default;

    const node& self() const { return m_self; }
    node child(std::string_view name) const { return m_self.child(name); }

    // Starts a routine that stops when this object is deactivated or destroyed.
    running_routine start_routine(routine body);

protected:
    // Every object of a scene or clone is created, shown or not, before any of them is enabled or started.
    virtual void on_created() {}
    // Each time the object becomes active.
    virtual void on_enabled() {}
    // Once, early in the first frame in which the object is active.
    virtual void on_started() {}
    virtual void on_update() {}
    virtual void on_after_update() {}
    virtual order after_update_order() const { return order::normal; }
    virtual void on_destroyed() {}

    virtual void on_pause(bool /*paused*/) {}
    virtual void on_focus(bool /*focused*/) {}

    // For components on a `PointerArea`.
    virtual void on_pointer_down(const pointer_event&) {}
    virtual void on_pointer_up(const pointer_event&) {}
    virtual void on_pointer_click(const pointer_event&) {}
    virtual void on_pointer_drag(const pointer_event&) {}
    virtual void on_pointer_enter(const pointer_event&) {}
    virtual void on_pointer_exit(const pointer_event&) {}

private:
    friend class scene_graph;
    friend class pointer_dispatch;

    using tracked::end_life;
    void stop_routines();

    node m_self;
    std::vector<running_routine> m_routines;
    bool m_active = false;
    bool m_started = false;
};

using component_maker = std::unique_ptr<component> (*)(node);
bool register_component(std::string_view name, component_maker make);

// The name under which templates know the class; empty when it is not registered.
std::string_view component_name(component_maker make);

template <class T>
std::unique_ptr<component> make_component(node self)
{
    return std::make_unique<T>(std::move(self));
}

template <class T>
std::string_view component_name()
{
    return component_name(make_component<T>);
}

} // namespace engine

// Lets templates attach the class by its name. It stands once, in the class's source file.
#define ENGINE_COMPONENT(type)                                                                                         \
    [[maybe_unused]] static const bool type##_is_registered =                                                          \
        engine::register_component(#type, engine::make_component<type>)
