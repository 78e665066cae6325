/*
 * Puts one or a few widgets on a bare stage, plays taps, drags, holds and waits against them, and
 * checks their state or the callbacks they made. Time moves when the driver is told to let it, so
 * waits are chosen to fall just before or just after a moment of change. The two sound players are
 * tested through probes that derive from them and read the volumes of their sources. The last test
 * needs no stage and collects the batches that a canvas hands to its callback. Many tests go
 * through a sequence in which each step starts from the state the previous one left.
 */
#include "common/reactive/binders.h"
#include "core/game.h"
#include "framework/popups/background_controller.h"
#include "framework/screen/dormant/canvas.h"
#include "framework/sound/sounder.h"
#include "framework/sound/sounder2.h"
#include "framework/widgets/click_filter_helper.h"
#include "framework/widgets/dormant/click_proxy.h"
#include "framework/widgets/dormant/horizontal_scroll_rect.h"
#include "framework/widgets/dormant/image_fader_controller.h"
#include "framework/widgets/dormant/tint.h"
#include "framework/widgets/dormant/toggle_button_controller.h"
#include "framework/widgets/dormant/world_space_hand.h"
#include "framework/widgets/game_button.h"
#include "framework/widgets/tab_button_controller.h"
#include "support/bare_stage.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using support::on_bare_stage;
using testing::ElementsAre;

constexpr const char* repeating_button = R"(GameButton { objectName: "button"; m_allow_hold_click: true })";

// Counts a button's clicks by kind.
struct click_counter {
    // The callback keeps a pointer to this counter, so the counter has to stay where it was built
    // for as long as the subscription lives. A copy would stay at its old counts while the
    // original went on counting.
    explicit click_counter(const engine::ref<game_button>& button)
    {
        // The conditional yields one of the two fields itself, not its value, so the increment
        // lands in the field. Every kind other than normal counts as holding.
        button->on_click(group, [this](auto type) { ++(type == ui_button::click_type::normal ? normal : holding); });
    }

    subscriptions group;
    int normal = 0;
    int holding = 0;
};

TEST(game_button, repeats_after_a_delay_and_faster_after_twenty)
{
    // The twentieth repeat falls on frame 18 + 19 × 6 = 132, and twenty more at 3 frames each end
    // on frame 192. At 60 frames a second that is 2.2 s and 3.2 s, just inside the holds of 2.25 s
    // and 3.25 s.
    on_bare_stage(repeating_button, [](driver& player, engine::node root) {
        // 18 frames to the first repeat, 6 to each of the next nineteen, then 3.
        for (const auto& [length, repeats] : {std::pair{0.25, 0}, {0.35, 1}, {2.25, 20}, {3.25, 40}}) {
            // A new counter for each hold starts again from zero, though the button stays the
            // same.
            const click_counter clicks(root.child("button"));
            player.hold("button", length);
            EXPECT_EQ(clicks.holding, repeats) << length;
            // However many repeats a hold brings, it adds exactly one normal click, even when it
            // is too short to repeat.
            EXPECT_EQ(clicks.normal, 1);
        }
    });
}

TEST(game_button, ignores_a_second_finger_and_rises_while_it_is_not_interactable)
{
    on_bare_stage(repeating_button, [](driver& player, engine::node root) {
        const engine::ref<game_button> button = root.child("button");
        const click_counter clicks(button);
        player.finger(7, true, {50, 30});
        // Finger 8 goes down and up while finger 7 still holds the button. If its release were
        // taken for that of finger 7, the button would rise and count a click here.
        player.finger(8, true, {90, 30});
        player.finger(8, false, {90, 30});
        EXPECT_TRUE(button.flag("sunk"));
        EXPECT_EQ(clicks.normal, 0);

        button->set_interactable(false);
        EXPECT_FALSE(button.flag("sunk"));
        // One second is far beyond the 0.35 s that is enough for a repeat in the test above, so a
        // count of zero means that the hold does not repeat while the button is not interactable.
        player.wait(1);
        EXPECT_EQ(clicks.holding, 0);

        button->set_interactable(true);
        // Finger 7 never left, so the button sinks again without a new press, and the release that
        // follows still makes a normal click.
        EXPECT_TRUE(button.flag("sunk"));
        player.finger(7, false, {50, 30});
        EXPECT_FALSE(button.flag("sunk"));
        EXPECT_EQ(clicks.normal, 1);
    });
}

TEST(background_controller, reports_a_tap_but_no_drag_and_no_press_from_elsewhere)
{
    on_bare_stage("Background {}\nButton {}", [](driver& player, engine::node root) {
        int taps = 0;
        engine::ref<background_controller>(root.child("m_background"))->listen([&] { ++taps; });
        // The first drag begins and ends on the background, the second begins on the button and
        // ends on the background. Neither is a tap, so the count must still be zero before the
        // real tap.
        player.drag({270, 500}, {270, 700});
        player.drag({50, 30}, {270, 700});
        EXPECT_EQ(taps, 0);
        player.tap_at({270, 500});
        EXPECT_EQ(taps, 1);
    });
}

TEST(tab_button_controller, selects_itself_before_it_deselects_the_others)
{
    on_bare_stage(R"(
        TabBar { Tab { objectName: "a"; page: "page_a" } Tab { objectName: "b"; page: "page_b" } }
        Item { objectName: "page_a" } Item { objectName: "page_b"; visible: false })",
                  [](driver& player, engine::node root) {
                      subscriptions group;
                      std::vector<std::string> changes;
                      for (const std::string name : {"a", "b"}) {
                          // The name is captured by value, because the callback runs long after
                          // the loop variable is gone. Subscribing itself reports nothing: the
                          // list below holds just the two changes made by the tap.
                          engine::ref<tab_button_controller>(root.child(name))->subscribe(group, [&, name](bool on) {
                              changes.push_back(name + (on ? " on" : " off"));
                          });
                      }
                      player.tap("b");
                      // For a moment both tabs are on, since the new one reports before the old
                      // one goes off. A listener must not assume that exactly one tab is on while
                      // it is being called.
                      EXPECT_THAT(changes, ElementsAre("b on", "a off"));
                      EXPECT_TRUE(player.shows("page_b"));
                      EXPECT_FALSE(player.shows("page_a"));
                  });
}

TEST(click_filter_helper, passes_on_only_taps_on_its_object_unless_it_is_told_not_to_filter)
{
    on_bare_stage(R"(
        Button { objectName: "wanted"; width: 200; height: 100 }
        Button { objectName: "other"; y: 200; width: 200; height: 100 }
        Blocker { objectName: "filter"; property string component: "click_filter_helper" })",
                  [](driver& player, engine::node root) {
                      // The filter is a blocker declared after both buttons, and the taps reach it
                      // first. A button hears of a tap when the filter passes it on.
                      const engine::ref<click_filter_helper> filter = root.child("filter");
                      std::vector<std::string> heard;
                      subscriptions group;
                      for (const char* name : {"wanted", "other"})
                          button_extensions::on_click(root.child(name), group, [&, name] { heard.emplace_back(name); });
                      filter->m_acceptable_object = root.child("wanted");
                      // Called after the wanted button has had its click, which is why "told"
                      // comes second in the list.
                      filter->m_on_clicked = [&] { heard.emplace_back("told"); };

                      player.tap("wanted");
                      player.tap("other");
                      EXPECT_THAT(heard, ElementsAre("wanted", "told")) << "the other tap is swallowed";

                      heard.clear();
                      // Without filtering the position of the tap no longer counts: a tap over the
                      // other button still clicks the wanted one. The callback above is not called
                      // in this mode.
                      filter->m_do_filtering = false;
                      player.tap("other");
                      EXPECT_THAT(heard, ElementsAre("wanted")) << "anywhere, and untold";
                  });
}

TEST(horizontal_scroll_rect, snaps_to_the_closest_page_within_its_ends)
{
    on_bare_stage(R"(
        Blocker { objectName: "pager"; property string component: "horizontal_scroll_rect"
            Item { objectName: "m_content"; property string component: "horizontal_scroll_rect_content"
                   width: 200; height: 200; Item {} Item {} Item {} } })",
                  [](driver& player, engine::node root) {
                      // Three pages of 200 give the resting places 0, -200 and -400. The content
                      // is measured and refreshed before the first drag.
                      const engine::ref<horizontal_scroll_rect_content> content = root.child("m_content");
                      content->setup_initial_rect();
                      content->refresh();
                      for (const auto& [dragged, rests_at] :
                           {std::pair{-80.0f, 0}, {-240, -200}, {-250, -400}, {-250, -400}, {250, -200}}) {
                          // Each drag starts from where the last one came to rest. From 0, -80
                          // returns to 0 and -240 settles at -200. From there -250 would reach
                          // -450 and is held at the last page, -400, as is another -250. Then 250
                          // leads to -150, which is closest to -200.
                          player.drag({270, 100}, {270 + dragged, 100});
                          player.wait(1.1);
                          EXPECT_NEAR(content.position().x, rests_at, 0.5) << dragged;
                      }
                  });
}

TEST(small_widgets, do_their_one_job)
{
    on_bare_stage(R"(
        Item { property string component: "button_blocker_with_counter_controller"
            Item { objectName: "m_blocker" } Label { objectName: "m_counter_text" } Plate { objectName: "m_round_fill" } }
        Button { objectName: "plain"; y: 300; property string component: "button_controller" }
        Item { property string component: "top_panel_fade_controller bottom_panel_fade_controller"
            Item { objectName: "m_fade_canvas" } Item { objectName: "m_fade_image" }
            ScrollList { objectName: "m_scroll_rect"; width: 10; height: 100; Item { width: 10; height: 1100 } } })",
                  [](driver& player, engine::node root) {
                      EXPECT_EQ(player.text("m_counter_text"), "3");
                      // The counter starts at 3 and the blocker stands for three seconds: it is
                      // checked at 2.8 s, where it must still be there, and at 3.1 s, where it
                      // must be gone.
                      player.wait(2.8);
                      EXPECT_TRUE(player.shows("m_blocker"));
                      player.wait(0.3);
                      EXPECT_FALSE(player.shows("m_blocker"));

                      player.hold("plain", 0.3);
                      // Read straight after the hold, before the button has had time to grow back.
                      // The exact 1 after 0.3 s means that no remainder of the animation stays
                      // behind.
                      EXPECT_LT(root.child("plain").scale(), 1);
                      player.wait(0.3);
                      EXPECT_EQ(root.child("plain").scale(), 1);

                      for (const auto& [offset, top, bottom] :
                           {std::tuple{0, 0.0, 0.0}, {100, 0.5, 0}, {200, 1, 0.5}}) {
                          // The content is 1100 high in a view of 100, so the offset runs to 1000
                          // and these are its first two tenths. Both fades read the same list but
                          // start apart: at 100 the top one is half visible while the bottom one
                          // is still at 0, and at 200 they stand at 1 and 0.5.
                          root.child("m_scroll_rect").set_number("contentY", offset);
                          player.frames(1);
                          EXPECT_NEAR(root.child("m_fade_canvas").alpha(), top, 0.01);
                          EXPECT_NEAR(root.child("m_fade_image").alpha(), bottom, 0.01);
                      }
                  });
}

TEST(small_widgets, fade_point_and_switch_when_code_asks)
{
    on_bare_stage(R"(
        Item { objectName: "veil"; property string component: "tint"; Rectangle { objectName: "m_image" } }
        Rectangle { objectName: "fader"; property string component: "image_fader_controller" }
        Item { objectName: "hand"; property string component: "world_space_hand" }
        Button { objectName: "toggle"; y: 300; property string component: "toggle_button_controller"
            Item { objectName: "m_enabled_object" } Item { objectName: "m_disabled_object" } }
        Item { objectName: "faces"; property string component: "toggle_button_controller"
            Item { objectName: "m_enabled_object" } Item { objectName: "m_disabled_object" } }
        PointerArea { objectName: "proxy"; y: 500; width: 200; height: 200; property string component: "click_proxy" })",
                  [](driver& player, engine::node root) {
                      const engine::ref<tint> veil = root.child("veil");
                      const engine::node image = veil.child("m_image");
                      EXPECT_FALSE(veil.is_active());
                      std::vector<std::string> ready;
                      for (const bool showing : {true, false}) {
                          // Showing must come first, as hiding starts from the shown state. The
                          // object is active as soon as either begins, and after hiding it turns
                          // inactive only once the fade is over.
                          execute(showing ? veil->show(0.5, [&] { ready.emplace_back("shown"); })
                                          : veil->hide(0.5, [&] { ready.emplace_back("hidden"); }));
                          EXPECT_TRUE(veil.is_active());
                          player.wait(0.25);
                          EXPECT_GT(image.alpha(), 0);
                          EXPECT_LT(image.alpha(), 1);
                          // Brings the total to 0.55 s, just past the 0.5 s asked for, so the
                          // alpha must have landed exactly on its end value.
                          player.wait(0.3);
                          EXPECT_EQ(veil.is_active(), showing);
                          EXPECT_EQ(image.alpha(), showing ? 1 : 0);
                      }
                      EXPECT_THAT(ready, ElementsAre("shown", "hidden"));

                      const engine::ref<image_fader_controller> fader = root.child("fader");
                      for (const auto& [fade, alpha] :
                           {std::pair{&image_fader_controller::hide, 0.0f}, {&image_fader_controller::show, 1}}) {
                          // The loop holds pointers to member functions, and .* needs the object
                          // itself, hence the dereference before the call. The fade still runs at
                          // 0.45 s and has reached its end value by 0.55 s.
                          const coroutine fading = execute(((*fader).*fade)());
                          player.wait(0.45);
                          EXPECT_TRUE(fading.is_running());
                          player.wait(0.1);
                          EXPECT_EQ(fader.alpha(), alpha);
                      }

                      const engine::node hand = root.child("hand");
                      // The instance can be reached although the hand is inactive, so code can
                      // call show on it without looking it up in the scene.
                      EXPECT_EQ(engine::node(world_space_hand::instance), hand);
                      EXPECT_FALSE(hand.is_active());
                      world_space_hand::instance->show({40, 60});
                      EXPECT_TRUE(hand.is_active());
                      EXPECT_EQ(hand.position(), (engine::vector2{40, 60}));
                      world_space_hand::instance->hide();
                      EXPECT_FALSE(hand.is_active());

                      // Only a button changes its faces.
                      for (const auto& [name, enabled, on_face, off_face] : {std::tuple{"toggle", false, false, true},
                                                                             {"toggle", true, true, false},
                                                                             {"faces", false, true, true}}) {
                          const engine::ref<toggle_button_controller> toggle = root.child(name);
                          // The item named "faces" carries the same component as "toggle" but is
                          // no Button, so after set_state(false) both of its faces are still
                          // active.
                          toggle->set_state(enabled);
                          EXPECT_EQ(toggle.child("m_enabled_object").is_active(), on_face) << name << enabled;
                          EXPECT_EQ(toggle.child("m_disabled_object").is_active(), off_face) << name << enabled;
                      }
                      subscriptions group;
                      int toggled = 0;
                      int proxied = 0;
                      engine::ref<toggle_button_controller>(root.child("toggle"))->subscribe(group, [&] { ++toggled; });
                      engine::ref<sorvandine2::click_proxy>(root.child("proxy"))->on_click([&] { ++proxied; });
                      player.tap("toggle");
                      player.tap("proxy");
                      // Begins and ends inside the proxy, which spans y from 500 to 700, and must
                      // still not count as a click, because the pointer travels 140 units.
                      player.drag({100, 550}, {100, 690});
                      // A paused group hears nothing, so the second tap on the toggle leaves the
                      // count at 1.
                      group.pause();
                      player.tap("toggle");
                      EXPECT_EQ(toggled, 1);
                      EXPECT_EQ(proxied, 1);
                  });
}

// A sound player with the volumes of its sources in view.
template <class Player>
struct volumes_probe : Player {
    using Player::Player;

    // Gives one volume for each source, in the order in which the player keeps them, so a clip
    // that plays twice appears twice. The base class depends on the template parameter, so
    // m_sources is found only through this.
    std::vector<float> volumes() const
    {
        std::vector<float> found;
        for (const auto& source : this->m_sources)
            found.push_back(source.m_source.volume());
        return found;
    }
};

// The older sound player.
struct sounder_probe : volumes_probe<sounder> {
    using volumes_probe::volumes_probe;
};
ENGINE_COMPONENT(sounder_probe);

TEST(sounder, mutes_and_silences_groups_and_clips_only_where_the_settings_allow)
{
    on_bare_stage(R"(
        Item { property string component: "sounder_probe"
            property string m_button_click; property string m_popup_ribbon_show
            property string m_main_theme: "worlds/0/music"; property string m_western_theme; property string m_robbery_theme
            property string m_castle_theme; property string m_cyber_robbery_theme })",
                  [](driver& player, engine::node) {
                      const engine::ref<sounder_probe> probe = engine::node(sounder::instance);
                      const engine::audio_clip click("sounds/button_click");
                      const engine::audio_clip ribbon("sounds/popup_ribbon_show");
                      const engine::audio_clip theme("worlds/0/music");
                      // The click alone is put into a group, so a step that toggles the group
                      // leaves the ribbon and the theme as they are.
                      probe->play(click, true, sounder::group_name::game_scene_group);
                      probe->play(ribbon, true);
                      probe->play(theme, true);

                      using step = std::function<void()>;
                      // Both helpers return a step instead of carrying it out, which lets them
                      // stand in the table; elsewhere they need a second pair of parentheses. The
                      // value is captured by copy, since the step outlives the call that made it.
                      const auto sounds = [](bool on) { return [=] { game::system().sounds.set_data(on); }; };
                      const auto music = [](bool on) { return [=] { game::system().music.set_data(on); }; };
                      const auto group = sounder::group_name::game_scene_group;
                      // Each step, then the volumes of the click, the ribbon and the theme.
                      const std::pair<step, std::vector<float>> steps[] = {
                          {[] {}, {1, 1, 1}},
                          {[&] { probe->mute(); }, {0, 0, 0}},
                          {[&] { probe->unmute(); }, {1, 1, 1}},
                          {[&] { probe->toggle(group, false); }, {0, 1, 1}},
                          {[&] { probe->toggle(ribbon, false); }, {0, 0, 1}},
                          {[&] { probe->toggle(group, true); }, {1, 0, 1}},
                          {music(false), {1, 0, 0}},
                          {[&] { probe->toggle(theme, true); }, {1, 0, 0}},
                          {music(true), {1, 0, 1}},
                          {sounds(false), {1, 0, 1}},
                          {[&] { probe->toggle(ribbon, true); }, {1, 0, 1}},
                          {[&] { probe->mute(); }, {1, 0, 0}},
                          {sounds(true), {1, 0, 0}},
                          {[&] { probe->update_volumes(); }, {0, 0, 0}},
                          {[&] { probe->unmute(); }, {1, 0, 1}},
                      };
                      // The steps build on each other, so a failure early in the table can bring
                      // later ones with it. Music changes are heard at once. Turning sounds off
                      // leaves volumes as they are, and while they are off neither toggle nor mute
                      // touches a sound: the click stays at 1 through the mute and drops to 0 when
                      // update_volumes runs after sounds are back on.
                      for (std::size_t i = 0; i < std::size(steps); ++i) {
                          steps[i].first();
                          EXPECT_EQ(probe->volumes(), steps[i].second) << "step " << i;
                      }

                      probe->unmute();
                      sounds(false)();
                      // With sounds off no source is created for this click, while a theme started
                      // with music off gets a source at volume 0. That makes four sources: the old
                      // click, the ribbon and two themes.
                      probe->play(click);
                      music(false)();
                      probe->play(theme);
                      EXPECT_EQ(probe->volumes(), (std::vector<float>{1, 0, 0, 0}))
                          << "both themes silent, and no click";
                      EXPECT_TRUE(probe->is_playing(theme));
                      // Stops both sources of the theme. After a frame they have left the list,
                      // and the click and the ribbon remain.
                      probe->stop(theme);
                      player.frames(1);
                      EXPECT_FALSE(probe->is_playing(theme));
                      EXPECT_EQ(probe->volumes().size(), 2);
                  });
}

// The game's sound player, with its music in view too.
struct sounder2_probe : volumes_probe<sounder2> {
    using volumes_probe::volumes_probe;

    // Counts the clips registered as music, not the sources that play. It shows that registering a
    // clip twice keeps one entry.
    std::size_t music_count() const { return m_musics.size(); }
};
ENGINE_COMPONENT(sounder2_probe);

TEST(sounder2, plays_everything_and_gives_music_and_sounds_their_own_volume)
{
    on_bare_stage(
        R"(
        Item { property string component: "sounder2_probe"
            property string m_button_click; property string m_annihilate; property string m_activate_disaster
            property string m_reset; property string m_store_buy; property string m_warp; property string m_time_travel
            property string m_black_hole; property string m_upgrade_button; property string m_villain_button
            property string m_energies })",
        [](driver& player, engine::node) {
            const engine::ref<sounder2_probe> probe = engine::node(sounder2::instance);
            system_save_data::initialized.send();
            const engine::audio_clip click("sounds/button_click");
            const engine::audio_clip theme("worlds/0/music");
            const auto sounds = [](bool on) { game::system().sounds.set_data(on); };
            const auto music = [](bool on) { game::system().music.set_data(on); };

            sounds(false);
            // Unlike the older player, this one starts a clip even when its setting is off and
            // only silences it, so the clip can become audible halfway through.
            probe->play(click);
            probe->play(theme, true);
            EXPECT_EQ(probe->volumes(), (std::vector<float>{0, 0})) << "a silent start, as neither is music yet";
            sounds(true);
            EXPECT_EQ(probe->volumes(), (std::vector<float>{1, 1})) << "the click becomes audible as it plays";

            music(false);
            // Until it is registered, the theme follows the sounds setting. Registering does not
            // touch sources that already play, so the theme stays at 1, with music off, until
            // update_volumes runs.
            probe->register_as_music(theme);
            probe->register_as_music(theme);
            EXPECT_EQ(probe->music_count(), 1);
            EXPECT_EQ(probe->volumes(), (std::vector<float>{1, 1})) << "registered too late for this frame";
            probe->update_volumes();
            EXPECT_EQ(probe->volumes(), (std::vector<float>{1, 0}));

            probe->mute();
            EXPECT_EQ(probe->volumes(), (std::vector<float>{0, 0}));
            probe->unmute();
            EXPECT_EQ(probe->volumes(), (std::vector<float>{1, 0})) << "the settings, not the state before the mute";
            music(true);
            EXPECT_EQ(probe->volumes(), (std::vector<float>{1, 1}));

            player.wait(2);
            EXPECT_EQ(probe->volumes(), (std::vector<float>{1})) << "the ended click is dropped, the music loops on";
            probe->stop(theme);
            // A stopped clip no longer counts as playing at once, but its source stays in the list
            // until the next frame. stop_all below empties the list without that frame.
            EXPECT_FALSE(probe->is_playing(theme));
            player.frames(1);
            EXPECT_TRUE(probe->volumes().empty());

            probe->play(click);
            probe->play(theme, true);
            probe->stop_all();
            EXPECT_TRUE(probe->volumes().empty()) << "at once, without waiting for a frame";
        });
}

TEST(screen_fitting, grows_with_screens_taller_than_16_to_9)
{
    on_bare_stage(R"(
        Item { objectName: "camera"; property string component: "canvas_height_scaler height_scaling_camera"
               property real orthographicSize: 4 }
        Item { width: 1000; height: 2500; Item { objectName: "tall"; property string component: "full_screen_sprite_helper_2" } }
        Item { width: 1000; height: 1000; Item { objectName: "wide"; property string component: "full_screen_sprite_helper_2" } })",
                  [](driver& player, engine::node root) {
                      // The sprite keeps a height of 1.622821 times its width and covers its
                      // parent. In 1000 by 2500 the height decides and the width becomes about
                      // 1540.5; in 1000 by 1000 the width decides and the height becomes 1622.821.
                      // The size is changed, not the scale.
                      EXPECT_NEAR(root.child("tall").size().x, 2500 / 1.622821, 0.01);
                      EXPECT_NEAR(root.child("wide").size().y, 1622.821, 0.01);
                      EXPECT_EQ(root.child("tall").scale(), 1);

                      for (const auto& [width, height, units_wide, camera] :
                           {std::tuple{1080, 1920, 540, 4.0}, {1080, 2340, 540, 4.875}, {720, 960, 720, 4}}) {
                          // At 1080 by 2340 the width stays at 540 units and the camera grows by
                          // 2340 / 1920, from 4 to 4.875. At 720 by 960, wider than 16 to 9, the
                          // stage widens to 720 units and the camera is back at 4, so growth is
                          // reckoned from the first value and not from the last.
                          player.resize(width, height);
                          EXPECT_NEAR(root.size().x, units_wide, 0.01);
                          EXPECT_NEAR(root.child("camera").number("orthographicSize"), camera, 0.001);
                      }
                  });
}

TEST(canvas, draws_a_batch_when_the_texture_changes_and_on_flush)
{
    // Batches are kept as copies for the checks below. The list is declared before the canvas
    // whose callback refers to it, so it is also destroyed after it.
    std::vector<canvas::batch> drawn;
    canvas quads([&](const canvas::batch& batch) { drawn.push_back(batch); });
    quads.set_texture("a");
    quads.screen_quad();
    quads.quad({10, 10}, {4, 2}, engine::vector2{0, 1}, {});
    quads.set_texture("b");
    quads.screen_quad();
    quads.flush();
    // Nothing has been added since the last flush, so no empty batch is drawn. The first
    // set_texture likewise draws nothing, which leaves two batches in all.
    quads.flush();

    // An ASSERT and not an EXPECT, because the lines below index into the list and must not run
    // when a batch is absent.
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0].texture, "a");
    // Each quad has four vertices and two triangles, and the indices of the second quad are
    // shifted by 4.
    EXPECT_THAT(drawn[0].indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
    // First corner of the second quad: (-2, -1) from the centre, turned a quarter by the direction
    // {0, 1}, becomes (1, -2), and added to {10, 10} gives {11, 8}.
    EXPECT_EQ(drawn[0].vertices[4].position, (engine::vector2{11, 8}));
    // The vertices start again from 0 in a new batch, so index 2 is a corner of its own screen
    // quad.
    EXPECT_EQ(drawn[1].vertices[2].position, (engine::vector2{1, 1}));
}

} // namespace
