/*
 * Keeps the sources being played and the clips known as music, from which the derived players work
 * out volumes. A derived `play` adds a source to the list, and the update removes it once it no
 * longer plays. `Group` is a tag stored with the source.
 */
#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/audio.h"
#include "engine/ref.h"

#include <algorithm>
#include <list>

namespace mollarks {

// What the two sound players share: one source per played clip, a registry of music, and a life across scenes.
template <class Group>
class sound_player : public engine::component {
public:
    using component::component;

    void register_as_music(const engine::audio_clip& clip)
    {
        // A repeated registration leaves the list unchanged.
        if (clip && !is_music(clip))
            m_musics.push_back(clip);
    }

    bool is_music(const engine::audio_clip& clip) const { return std::ranges::count(m_musics, clip) > 0; }

    bool is_playing(const engine::audio_clip& clip)
    {
        const auto found = std::ranges::find_if(m_sources, [&](const auto& s) { return s.m_source.clip() == clip; });
        return found != m_sources.end() && found->m_source.is_playing();
    }

    void stop(const engine::audio_clip& clip)
    {
        // Stops every source of the clip; they stay in the list until the next update.
        for (audio_source& source : m_sources) {
            if (source.m_source.clip() == clip)
                source.m_source.stop();
        }
    }

protected:
    struct audio_source {
        audio_source(engine::audio_clip clip, bool loop, float volume, Group group)
            : m_source(std::move(clip), loop, volume), m_group(group)
        {}

        engine::audio_source m_source;
        Group m_group;
        // `sounder` multiplies this by its global volume; `sounder2` does not read it.
        float m_local_volume = 1;
    };

    // The clip that the scene names in this property, if any.
    engine::audio_clip clip_of(const char* property) const
    {
        const std::string path = self().string(property);
        return path.empty() ? engine::audio_clip() : engine::audio_clip(path);
    }

    // A derived class that overrides this must call it, or finished sources pile up.
    void on_update() override
    {
        m_sources.remove_if([](audio_source& source) { return !source.m_source.is_playing(); });
    }

    std::list<audio_source> m_sources;
    std::vector<engine::audio_clip> m_musics;
    subscriptions m_subscriptions;
};

} // namespace mollarks
