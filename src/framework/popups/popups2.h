#pragma once

#include "framework/popups/controllers_holder.h"

namespace mollarks {

// The game scene's registry of shared popups.
class popups2 : public controllers_holder {
public:
    using controllers_holder::controllers_holder;

    static inline engine::ref<popups2> instance;

private:
    void on_created() override;
};

// Shows the shared message popup and waits until it is tapped away. Without a game scene it does nothing.
routine show_message(std::string text);

} // namespace mollarks
