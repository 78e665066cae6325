/*
 * Declares the settings window, whose rows are set up by prepare() through the private steps below
 * it. Buttons take the presses, while the switch views beside them only show a value.
 */
#pragma once

#include "common/reactive/variable.h"
#include "framework/popups/dismissible_window.h"

namespace mollarks {

// A declaration is enough for the references held here; the source file includes the full type,
// which it needs to call enable().
class switch_ui_view;

// The player's switches, and the ways to the account, the support desk and a fresh start.
class settings_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    void copy_id() const;

private:
    void prepare() override;
    // Const because it changes the nodes on the screen and no member of this class.
    void show_configured_rows() const;
    void bind_switches();
    // `setting` is kept by reference after the call returns. `after_toggle` may be left out; when
    // given, it runs after the value has changed and before the save.
    void bind_switch(const engine::button& button, const engine::ref<switch_ui_view>& view, toggle_variable& setting,
                     std::string log_name, std::function<void()> after_toggle = {});
    void bind_links();
    void bind_windows();

    const engine::button m_sounds = child("m_sounds");
    const engine::button m_music = child("m_music");
    const engine::button m_notifications = child("m_notifications");
    const engine::button m_long_numbers = child("m_long_numbers");
    const engine::ref<switch_ui_view> m_sound_switch = child("m_sound_switch");
    const engine::ref<switch_ui_view> m_music_switch = child("m_music_switch");
    const engine::ref<switch_ui_view> m_notifications_switch = child("m_notifications_switch");
    const engine::ref<switch_ui_view> m_long_numbers_switch = child("m_long_numbers_switch");

    // Optional rows are hidden through the parent of their button, so each of these needs a parent
    // of its own; two under one parent would vanish together.
    const engine::button m_account = child("m_account");
    const engine::button m_achievements = child("m_achievements");
    const engine::button m_rate = child("m_rate");
    const engine::button m_support = child("m_support");
    const engine::button m_discord_server = child("m_discord_server");
    const engine::button m_about_music_button = child("m_about_music_button");
    const engine::button m_reset = child("m_reset");
    const engine::button m_cheats = child("m_cheats");

    const engine::button m_copy_button = child("m_copy_button");
    const engine::label m_user_id = child("m_user_id");
    const engine::node m_copied = child("m_copied");
};

} // namespace mollarks
