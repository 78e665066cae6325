#pragma once

#include "engine/ui.h"

namespace mollarks {

// The card in the header, over the energy counter whose figure its goal bar repeats, that tells a new player what to do
// next.
class tutorial_coach : public engine::component {
public:
    using component::component;

    void say(std::string_view advice) const;

    // With a bar that shows how much of the energy the player has.
    void show_goal(std::string_view advice, double energy) const;

    void hide() const { self().set_active(false); }

private:
    const engine::label m_advice = child("m_advice");
    const engine::node m_goal = child("m_goal");
    const engine::image m_goal_progress = child("m_goal_progress");
    const engine::label m_goal_text = child("m_goal_text");
};

} // namespace mollarks
