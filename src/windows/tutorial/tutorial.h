#pragma once

#include "engine/ui.h"

namespace mollarks {

class click_filter_helper;
class tutorial_coach;
class tutorial_message_controller;

// Walks a new player from the first run to the first villain. Each step is saved, so a relaunch resumes it.
class tutorial : public engine::component {
public:
    // The values of the save record's `tutorial_step`.
    enum class step { run, upgrade, buy, level_hint, manager, done };

    using component::component;

    static inline engine::ref<tutorial> instance;

    // Ends the tutorial at once.
    void stop() const;

private:
    using message = engine::ref<tutorial_message_controller>;

    void on_created() override;
    void on_started() override { start_routine(play()); }

    routine play();
    routine teach_running();
    routine teach_upgrading();
    routine teach_buying();
    routine teach_levels();
    routine teach_hiring();
    void finish() const;

    // Only the control takes taps, and only one.
    routine point_at(engine::node control, std::string advice);
    // The player plays freely until they have the energy and no window is open, or until `is_done`.
    routine collect(double energy, std::string advice, std::function<bool()> is_done);
    routine explain(message lesson);
    void stop_pointing() const;

    const engine::ref<click_filter_helper> m_filter = child("m_filter");
    const engine::ref<click_filter_helper> m_popups_filter = child("m_popups_filter");
    const engine::ref<tutorial_coach> m_coach = child("m_coach");
    const message m_disasters_message = child("m_disasters_message");
    const message m_upgrade_message = child("m_upgrade_message");
    const message m_levelup_hint = child("m_levelup_hint");
};

} // namespace mollarks
