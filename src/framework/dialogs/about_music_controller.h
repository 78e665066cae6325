#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// The music's credits, with links to its author's pages.
class about_music_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show();
    routine hide() { return close(); }

private:
    const engine::button m_instagram = child("m_instagram");
    const engine::button m_tiktok = child("m_tiktok");
};

} // namespace mollarks
