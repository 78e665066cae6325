#pragma once

#include "engine/ui.h"

namespace mollarks {

// The app's lifecycle object. It comes with the first game scene and stays for the rest of the run.
class main : public engine::component {
public:
    using component::component;

    static inline engine::ref<main> instance;

    void on_focus(bool focus, bool from_pause);

    // Gives the other threads a millisecond; nothing calls it at present.
    static void delay();

private:
    void on_created() override;
    void on_started() override;
    void on_update() override;
    void on_after_update() override;
    void on_pause(bool paused) override { on_focus(!paused, true); }
    void on_focus(bool focus) override { on_focus(focus, false); }

    const engine::node m_tutorial_controller = self().parent().child("m_tutorial_controller");
    bool focused = true;
};

} // namespace mollarks
