/*
 * Declares a player with one volume for registered music, one for all other clips, and a flag that
 * silences both while the game is paused. The button methods are shorthands for `play` with a clip
 * named by the scene.
 */
#pragma once

#include "framework/sound/sound_player.h"

namespace mollarks {

enum class game_sound_group { default_group };

// The game's player of music and sounds, whose two volumes follow the player's settings.
class sounder2 : public sound_player<game_sound_group> {
public:
    using group_name = game_sound_group;
    using sound_player::sound_player;

    // Null until `on_created` has run; by then the clips below have been initialised.
    static inline engine::ref<sounder2> instance;

    // Plays even at volume 0, so that music becomes audible when it is switched on.
    void play(const engine::audio_clip& clip, bool loop = false, group_name group = group_name::default_group);
    void play_button_click() { play(m_button_click); }
    void play_upgrade_button_click() { play(m_upgrade_button); }
    void play_villain_upgrade_button_click() { play(m_villain_button); }

    // Also forgets the music, which lets go of its samples.
    void stop_all();

    // Changes what is heard, not the saved setting. The listeners on the settings call the same
    // two methods, so a later change of a setting also ends the effect of `mute` on that volume.
    void enable_music(bool enabled);
    void enable_sounds(bool enabled);
    void mute();
    void unmute();
    void update_volumes();
    float volume_of(const engine::audio_clip& clip) const;

    // Settings never refuse a clip here, since they act through its volume.
    static bool is_allowed(const engine::audio_clip&) { return true; }
    void toggle(group_name, bool) { update_volumes(); }
    void toggle(const engine::audio_clip&, bool) { update_volumes(); }

    const engine::audio_clip m_button_click = clip_of("m_button_click");
    const engine::audio_clip m_annihilate = clip_of("m_annihilate");
    const engine::audio_clip m_activate_disaster = clip_of("m_activate_disaster");
    const engine::audio_clip m_reset = clip_of("m_reset");
    const engine::audio_clip m_store_buy = clip_of("m_store_buy");
    const engine::audio_clip m_warp = clip_of("m_warp");
    const engine::audio_clip m_time_travel = clip_of("m_time_travel");
    const engine::audio_clip m_black_hole = clip_of("m_black_hole");
    const engine::audio_clip m_upgrade_button = clip_of("m_upgrade_button");
    const engine::audio_clip m_villain_button = clip_of("m_villain_button");
    // Empty when the file numbered 0 does not exist.
    const std::vector<engine::audio_clip> m_energies = numbered_clips_of("m_energies");

private:
    void on_created() override;
    void on_pause(bool paused) override;
    std::vector<engine::audio_clip> numbered_clips_of(const char* property) const;

    // Both volumes are either 0 or 1, and stay at 1 until one of the enabling methods is called.
    float m_music_volume = 1;
    float m_sounds_volume = 1;
    // Kept apart from the volumes so that they apply again unchanged on return.
    bool m_away = false;
};

} // namespace mollarks
