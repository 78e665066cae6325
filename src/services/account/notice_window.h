#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// A fixed message that only its OK button ends.
class notice_window : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

protected:
    void prepare() override
    {
        bind_with_pause(m_ok_button, [this] { on_ok(); });
    }

private:
    virtual void on_ok() { dismiss(); }
    bool background_dismisses() const override { return false; }

    const engine::button m_ok_button = child("m_ok_button");
};

} // namespace mollarks
