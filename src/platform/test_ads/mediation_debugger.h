#pragma once

#include "engine/ui.h"

namespace platform {

// The test SDK's screen for developers: a list of facts about it. It destroys itself when it is closed.
class mediation_debugger : public engine::component {
public:
    using component::component;

    struct fact {
        std::string name;
        std::string value;
    };

    void show(const std::vector<fact>& facts) const;

private:
    const engine::prefab m_row_template = child("m_row_template");
    const engine::button m_close_button = child("m_close_button");
};

} // namespace platform
