/*
 * Starts every clip it is given and controls what is heard by volume alone. Settings, muting and
 * pausing change a shared value, and `update_volumes` then applies `volume_of` to all the sources.
 */
#include "framework/sound/sounder2.h"

#include "core/game.h"
#include "engine/resources.h"

namespace mollarks {

ENGINE_COMPONENT(sounder2);

void sounder2::on_created()
{
    instance = self();
    self().keep_across_scenes();
    // Runs at each initialization of the save data; cancelling first keeps old listeners from
    // staying beside the new ones.
    system_save_data::initialized.listen(while_alive([this] {
        m_subscriptions.cancel();
        game::system().music.subscribe(m_subscriptions, [this](bool on) { enable_music(on); });
        game::system().sounds.subscribe(m_subscriptions, [this](bool on) { enable_sounds(on); });
    }));
}

void sounder2::on_pause(bool paused)
{
    m_away = paused;
    update_volumes();
}

std::vector<engine::audio_clip> sounder2::numbered_clips_of(const char* property) const
{
    std::vector<engine::audio_clip> clips;
    // The number of clips found so far is the next suffix: 0, then 1, and so on. The first missing
    // file ends the search, so later numbers are not reached.
    const auto next_path = [&] { return self().string(property) + std::to_string(clips.size()); };
    while (engine::resources::exists(next_path() + ".ogg"))
        clips.emplace_back(next_path());
    return clips;
}

void sounder2::play(const engine::audio_clip& clip, bool loop, group_name group)
{
    m_sources.emplace_back(clip, loop, volume_of(clip), group);
}

void sounder2::stop_all()
{
    m_sources.clear();
    m_musics.clear();
}

void sounder2::enable_music(bool enabled)
{
    m_music_volume = enabled ? 1 : 0;
    update_volumes();
}

void sounder2::enable_sounds(bool enabled)
{
    m_sounds_volume = enabled ? 1 : 0;
    update_volumes();
}

void sounder2::mute()
{
    enable_music(false);
    enable_sounds(false);
}

void sounder2::unmute()
{
    // `mute` overwrote the volumes but not the settings, so they are read again here.
    enable_music(game::system().music.data());
    enable_sounds(game::system().sounds.data());
}

void sounder2::update_volumes()
{
    for (audio_source& source : m_sources)
        source.m_source.set_volume(volume_of(source.m_source.clip()));
}

float sounder2::volume_of(const engine::audio_clip& clip) const
{
    if (m_away)
        return 0;
    return is_music(clip) ? m_music_volume : m_sounds_volume;
}

} // namespace mollarks
