#pragma once

#include "engine/ui.h"

namespace mollarks {

// Covers a world change until the new game scene has built its main screen.
class loading_screen : public engine::component {
public:
    using component::component;

    static inline engine::ref<loading_screen> instance;

    static routine load_game();
    static void hide();

private:
    void on_created() override;
};

} // namespace mollarks
