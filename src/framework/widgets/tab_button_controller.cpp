/*
 * Switches between sibling tabs: each gathers the others on creation, and a click wired by
 * subscribe() calls select(), which turns this tab on and the others off through change_state().
 */
#include "framework/widgets/tab_button_controller.h"

#include "common/reactive/binders.h"

namespace mollarks {

ENGINE_COMPONENT(tab_button_controller);

void tab_button_controller::on_created()
{
    for (const engine::ref<tab_button_controller> sibling : self().parent().children()) {
        if (sibling.get() && sibling != self())
            m_others.push_back(sibling);
    }
}

engine::node tab_button_controller::find_page() const
{
    const std::string name = self().string("page");
    if (name.empty())
        return {};
    // The search widens from the parent upwards, so the nearest page of that name wins.
    for (engine::node scope = self().parent(); scope; scope = scope.parent()) {
        if (engine::node page = scope.find(name))
            return page;
    }
    throw std::logic_error("there is no tab page '" + name + "'");
}

void tab_button_controller::subscribe(subscriptions& group, std::function<void(bool)> on_state_changed)
{
    // A later call replaces the earlier callback.
    m_on_state_changed = std::move(on_state_changed);
    button_extensions::on_click(self(), group, while_alive([this] { select(); }));
}

void tab_button_controller::select()
{
    change_state(true);
    for (const auto& other : m_others)
        other->change_state(false);
}

void tab_button_controller::change_state(bool value)
{
    m_controlled_tab_object.set_active(value);
    m_active_state_object.set_active(value);
    m_notactive_state_object.set_active(!value);
    // Set before the callback, so that is_selected() already gives the new value there.
    m_selectd = value;
    if (m_on_state_changed)
        m_on_state_changed(value);
}

} // namespace mollarks
