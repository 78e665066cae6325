#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

// An overlay that starts hidden and, when shown, lies in front of its siblings.
class ui_block : public base_controller {
public:
    using base_controller::base_controller;

    void show() const;
    void hide() const { self().set_active(false); }
    bool is_shown() const { return self().is_active(); }

protected:
    void on_created() override { hide(); }
};

} // namespace mollarks
