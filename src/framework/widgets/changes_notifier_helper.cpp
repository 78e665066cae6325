/*
 * Polls the simulation for changes under a list of names and shows the badge while one of them has
 * any.
 */
#include "framework/widgets/changes_notifier_helper.h"

#include "core/game.h"
#include "core/simulation/logic.h"

#include <sstream>

namespace mollarks {

ENGINE_COMPONENT(changes_notifier_helper);

void changes_notifier_helper::on_started()
{
    // Names are split at commas and not trimmed, so a space after a comma becomes part of the
    // name.
    std::istringstream names(self().string("m_changes_name"));
    for (std::string name; std::getline(names, name, ',');)
        m_names.push_back(name);
    update();
}

void changes_notifier_helper::on_update()
{
    if (m_timer.is_due())
        update();
}

void changes_notifier_helper::update() const
{
    const logic* simulation = application::instance().logic.get();
    const auto has_news = [&](const std::string& name) { return simulation->m_changes_notifier.is_changed(name); };
    // The null test must come first, as has_news uses the pointer.
    m_controlled_object.set_active(simulation && !game::common().tutorial && std::ranges::any_of(m_names, has_news));
}

} // namespace mollarks
