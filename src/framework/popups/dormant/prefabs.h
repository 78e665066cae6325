#pragma once

#include "engine/ui.h"

namespace mollarks {

// Holds the templates that any scene may clone.
class prefabs : public engine::component {
public:
    using component::component;

    const engine::prefab m_loading_indicator = child("m_loading_indicator");
};

} // namespace mollarks
