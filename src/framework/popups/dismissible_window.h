#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// A popup whose opener waits until the player has sent it away.
class dismissible_window : public window_controller {
public:
    using window_controller::window_controller;

    // Does nothing while the window is open already.
    routine show_and_wait();

protected:
    // Fills the window and binds its own buttons, at each opening.
    virtual void prepare() {}
    virtual bool background_dismisses() const { return true; }

    void dismiss();
    bool is_dismissed() const { return m_dismissed; }

private:
    bool m_dismissed = false;
};

} // namespace mollarks
