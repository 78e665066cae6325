/*
 * Marks a tab's badge as visited when the tab is found selected.
 */
#include "windows/upgrades/badged_tab.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/widgets/tab_button_controller.h"

namespace mollarks {

void badged_tab::subscribe(subscriptions& group) const
{
    // The callback holds a copy of the tab, so it does not depend on this object's lifetime.
    button->subscribe(group, [tab = *this](bool) { tab.visit_if_selected(); });
}

void badged_tab::select() const
{
    button->select();
}

void badged_tab::visit_if_selected() const
{
    if (button->is_selected())
        game::logic().m_changes_notifier.visited(badge);
}

} // namespace mollarks
