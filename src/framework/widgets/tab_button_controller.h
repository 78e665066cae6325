/*
 * Declares a tab that holds its page, its two state nodes and its sibling tabs, and reports its
 * state through one optional callback.
 */
#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/ui.h"

namespace mollarks {

// A `Tab`: selecting it shows its page and deselects the tabs beside it.
class tab_button_controller : public engine::component {
public:
    using component::component;

    void subscribe(subscriptions& group, std::function<void(bool)> on_state_changed = {});
    void select();
    // Changes this tab alone; select() also turns the others off.
    void change_state(bool value);
    bool is_selected() const { return m_selectd; }

    // Empty when the tab names no page; a name that is not found throws during construction.
    const engine::node m_controlled_tab_object = find_page();

private:
    void on_created() override;
    engine::node find_page() const;

    const engine::node m_active_state_object = self().find("m_active_state_object");
    const engine::node m_notactive_state_object = self().find("m_notactive_state_object");
    std::vector<engine::ref<tab_button_controller>> m_others;
    std::function<void(bool)> m_on_state_changed;
    bool m_selectd = false;
};

} // namespace mollarks
