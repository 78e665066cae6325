#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

// The controls of a converter. They stand both in a tab of the multiverse window and in a popup of their own.
class crystal_converter : public base_controller {
public:
    using base_controller::base_controller;

    // Makes the controls ready for a window that is opening, whose inputs go through `group`.
    virtual void fill(subscriptions& group) = 0;

protected:
    static void not_enough_power_crystals();
    static void not_enough_mind_crystals();
};

} // namespace mollarks
