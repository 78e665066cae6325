/*
 * Declares a player with two layers of volume: muting sets one factor for all sources, and the
 * toggles set a factor on the chosen ones.
 */
#pragma once

#include "framework/sound/sound_player.h"

namespace mollarks {

// Declared outside the class because it is a template argument of that class's base.
enum class shared_sound_group { card_and_movie_scene_group, game_scene_group, default_group };

// The older player, which still makes the sounds of the self-closing popups.
class sounder : public sound_player<shared_sound_group> {
public:
    using group_name = shared_sound_group;
    using sound_player::sound_player;

    // Set in `on_created`, so it can be used only after that.
    static inline engine::ref<sounder> instance;

    void play(const engine::audio_clip& clip, bool loop = false, group_name group = group_name::default_group);
    void play_button_click() { play(m_button_click); }
    void play_popup_show() { play(m_popup_ribbon_show); }
    void play_popup_ribbon_show() { play(m_popup_ribbon_show); }

    bool is_allowed(const engine::audio_clip& clip) const;
    void update_volumes();
    void mute() { set_global_volume(0); }
    void unmute() { set_global_volume(1); }
    // The toggles reach only sources in the list at that moment. An allowed clip played later
    // starts at local volume 1 again.
    void toggle(group_name group, bool value);
    void toggle(const engine::audio_clip& clip, bool value);

private:
    void on_created() override;
    void on_started() override;
    void follow_music_toggle();
    void set_global_volume(float volume);
    void set_local_volumes(bool audible, const std::function<bool(const audio_source&)>& chosen);

    const engine::audio_clip m_button_click = clip_of("m_button_click");
    const engine::audio_clip m_popup_ribbon_show = clip_of("m_popup_ribbon_show");
    float m_global_volume = 1;
};

} // namespace mollarks
