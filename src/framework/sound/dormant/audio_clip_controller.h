#pragma once

#include "framework/sound/sounder.h"

namespace mollarks {

// Names a clip in a scene, and how the older player should play it.
class audio_clip_controller : public engine::component {
public:
    using component::component;

    const engine::audio_clip m_clip{self().string("m_clip")};
    const bool m_loop = self().flag("m_loop");
    sounder::group_name m_sound_group = sounder::group_name::default_group;
};

} // namespace mollarks
