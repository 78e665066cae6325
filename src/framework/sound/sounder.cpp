/*
 * Plays clips under the game's settings: a sound that is switched off gets no source, while music
 * gets a silent one that can be turned up later. Clips count as music once `on_started` has
 * registered the themes. The listener on the music setting then adjusts music that is already
 * playing.
 */
#include "framework/sound/sounder.h"

#include "core/game.h"

namespace mollarks {

ENGINE_COMPONENT(sounder);

void sounder::on_created()
{
    instance = self();
    self().keep_across_scenes();
}

void sounder::on_started()
{
    for (const char* theme :
         {"m_main_theme", "m_western_theme", "m_robbery_theme", "m_castle_theme", "m_cyber_robbery_theme"})
        register_as_music(clip_of(theme));

    // Follows the setting from now on, and subscribes afresh each time the save data is
    // initialized.
    follow_music_toggle();
    system_save_data::initialized.listen(while_alive([this] { follow_music_toggle(); }));
}

void sounder::follow_music_toggle()
{
    // Without this, each initialization would add one more listener.
    m_subscriptions.cancel();
    game::system().music.subscribe(m_subscriptions, [this](bool on) {
        for (audio_source& source : m_sources) {
            if (is_music(source.m_source.clip()))
                source.m_source.set_volume(on ? m_global_volume : 0);
        }
    });
}

void sounder::play(const engine::audio_clip& clip, bool loop, group_name group)
{
    if (is_allowed(clip))
        m_sources.emplace_back(clip, loop, m_global_volume, group);
    else if (is_music(clip))
        m_sources.emplace_back(clip, loop, 0, group).m_local_volume = 0;
}

bool sounder::is_allowed(const engine::audio_clip& clip) const
{
    return (is_music(clip) ? game::system().music : game::system().sounds).data();
}

void sounder::update_volumes()
{
    for (audio_source& source : m_sources) {
        // Sources that the settings forbid are left at their present volume.
        if (is_allowed(source.m_source.clip()))
            source.m_source.set_volume(m_global_volume * source.m_local_volume);
    }
}

void sounder::toggle(group_name group, bool value)
{
    set_local_volumes(value, [&](const audio_source& source) { return source.m_group == group; });
}

void sounder::toggle(const engine::audio_clip& clip, bool value)
{
    set_local_volumes(value, [&](const audio_source& source) { return source.m_source.clip() == clip; });
}

void sounder::set_global_volume(float volume)
{
    // Local volumes are kept, so a source toggled off stays at 1 * 0 = 0 after `unmute`.
    m_global_volume = volume;
    update_volumes();
}

void sounder::set_local_volumes(bool audible, const std::function<bool(const audio_source&)>& chosen)
{
    for (audio_source& source : m_sources) {
        if (chosen(source) && is_allowed(source.m_source.clip()))
            source.m_local_volume = audible ? 1 : 0;
    }
    update_volumes();
}

} // namespace mollarks
