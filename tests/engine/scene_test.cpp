/*
 * Builds small QML scenes on a bare stage and checks how components, buttons, labels, lists,
 * animations and drawing behave in them. Each test hands its scene to on_bare_stage with a
 * function that gets a driver, which plays the user and lets time pass, and the root node, from
 * which the test finds its objects by name. Two components defined here serve the scene tests: one
 * records its life cycle in a shared list, the other destroys itself from its own click handler.
 */
#include "common/reactive/binders.h"
#include "common/reactive/wait_button.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/qt/stage.h"
#include "engine/scenes.h"
#include "engine/scope_exit.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "framework/popups/base_controller.h"
#include "support/bare_stage.h"

#include <gmock/gmock.h>

namespace {

using playtest::driver;
using support::on_bare_stage;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the tests that use hook_recorder. The first of them needs it empty at its start, and
// the other clears it once its scene is up.
std::vector<std::string> s_hooks;

class hook_recorder : public engine::component {
public:
    using component::component;

    // The name is never empty in these scenes, so the wait can end only from outside. The
    // scope_exit then calls note on this object, which works only if the routine is unwound while
    // the component still exists.
    routine wait_for_ever()
    {
        const engine::scope_exit left([this] { note("left"); });
        co_await until([this] { return m_name.empty(); });
    }

private:
    void note(const std::string& hook) const { s_hooks.push_back(m_name + " " + hook); }
    void on_created() override { note("created"); }
    void on_started() override { note("started"); }
    void on_destroyed() override { note("destroyed"); }

    // A copy made at construction, so that the last hooks can be noted without asking the node for
    // its name while it goes away.
    const std::string m_name = self().name();
};

class doomed_row : public mollarks::base_controller {
public:
    using base_controller::base_controller;

private:
    void on_created() override
    {
        // The handler goes on after destroying its own row and uses m_button, so both the handler
        // and the reference have to survive the destruction.
        bind_with_pause(m_button, [this] {
            self().destroy();
            m_button.set_active(false);
        });
    }

    // Looked up while the component is constructed, so a scene without this item fails there,
    // before on_created runs.
    const engine::button m_button = child("m_button");
};

// The scenes below name these two classes in their component property.
ENGINE_COMPONENT(hook_recorder);
ENGINE_COMPONENT(doomed_row);

TEST(scene, every_object_is_created_before_any_starts_and_hidden_ones_start_when_shown)
{
    on_bare_stage(R"(
        Item { objectName: "shown"; property string component: "hook_recorder" }
        Item { objectName: "hidden"; property string component: "hook_recorder"; visible: false })",
                  [](driver& player, engine::node root) {
                      EXPECT_THAT(s_hooks, ElementsAre("shown created", "hidden created", "shown started"));
                      root.child("hidden").set_active(true);
                      // Showing the object does not start it on the spot: the count stays at three
                      // until the next frame.
                      EXPECT_EQ(s_hooks.size(), 3);
                      player.frames(1);
                      EXPECT_EQ(s_hooks.back(), "hidden started");
                  });
}

TEST(scene, unloading_ends_waiting_routines_while_their_objects_can_still_be_touched)
{
    on_bare_stage(R"(Item { objectName: "window"; property string component: "hook_recorder" })",
                  [](driver& player, engine::node root) {
                      const engine::ref<hook_recorder> window = root.child("window");
                      const coroutine waiting = execute(window->wait_for_ever());
                      // Drops the created and started entries, so that only those of the unloading
                      // are compared.
                      s_hooks.clear();

                      execute(engine::scenes::load("loading"));
                      player.until("loading_screen");
                      // The order matters: on_destroyed runs first, and the waiting routine is
                      // unwound after it.
                      EXPECT_THAT(s_hooks, ElementsAre("window destroyed", "window left"));
                      EXPECT_FALSE(waiting.is_running());
                      EXPECT_FALSE(window);
                      // Through a reference whose object is gone, set_active does nothing, while
                      // reaching for the component itself with the arrow throws.
                      window.set_active(true);
                      EXPECT_THROW(window->self(), engine::object_gone);
                  });
}

TEST(scene, a_button_may_destroy_its_own_row_and_groups_outlive_it)
{
    on_bare_stage(R"(
        Column { Template { objectName: "row"; Item {
            property string component: "doomed_row"; width: 200; height: 80
            Button { objectName: "m_button" } } } })",
                  [](driver& player, engine::node root) {
                      const engine::node row = engine::prefab(root.child("row")).clone();
                      subscriptions outsider;
                      int clicks = 0;
                      // The row bound its own handler during clone, so this is a second handler on
                      // the same button, kept in a group that does not belong to the row.
                      button_extensions::on_click(row.child("m_button"), outsider, [&] { ++clicks; });
                      player.frames(1);

                      player.tap("doomed_row/m_button");
                      player.wait(0.5);
                      EXPECT_FALSE(row);
                      EXPECT_EQ(clicks, 1) << "a click owns the handlers that it began with";
                      // The group still holds a subscription to a button that is gone, and each of
                      // these calls has to cope with that.
                      outsider.pause();
                      outsider.start();
                      outsider.cancel();
                  });
}

TEST(scene, a_template_that_lacks_an_item_fails_loudly)
{
    on_bare_stage(R"(Template { objectName: "row"; Item { property string component: "doomed_row" } })",
                  [](driver&, engine::node root) {
                      engine::prefab(root.child("row")).clone();
                      // The failure does not leave clone as an exception. It is logged as a
                      // problem that names the missing child, and take_problems collects it here.
                      EXPECT_THAT(engine::log::take_problems(), ElementsAre(HasSubstr("m_button")));
                  });
}

TEST(label, shows_sprite_and_colour_tags_and_everything_else_as_text)
{
    on_bare_stage(R"(Label { objectName: "label" })", [](driver&, engine::node root) {
        // Each case pairs the text given to the label with what its item shows. A colour tag makes
        // the label styled: it becomes a font tag, a line break becomes br, and any other tag is
        // escaped. The alpha digits are dropped, so #FFAA00FF turns into #FFAA00. Text without a
        // colour tag is not styled and stays unescaped, and a sprite tag is cut out and only its
        // name is kept.
        struct {
            const char* given;
            const char* shown;
            bool styled;
            const char* sprite;
        } const cases[] = {
            {R"(<img src="http://example.com/x.png">)", R"(<img src="http://example.com/x.png">)", false, ""},
            {R"(<sprite="coin" name="coin">5 < 6)", "5 < 6", false, "coin"},
            {"<color=#00FF00>a</color>\n<img src=x>", "<font color=\"#00FF00\">a</font><br>&lt;img src=x&gt;", true,
             ""},
            {"<color=\"#FFAA00FF\">a</color>", "<font color=\"#FFAA00\">a</font>", true, ""},
            {"<color=\"><img src=x>", "&lt;color=&quot;&gt;&lt;img src=x&gt;", true, ""},
            {"<b>plain again</b>", "<b>plain again</b>", false, ""},
        };
        const engine::label label = root.child("label");
        for (const auto& [given, shown, styled, sprite] : cases) {
            label.set_text(given);
            // The label returns the text as it was given, while the item's own text property holds
            // the converted form.
            EXPECT_EQ(label.text(), given);
            EXPECT_EQ(label.string("text"), shown);
            EXPECT_EQ(label.flag("styled"), styled);
            EXPECT_EQ(label.string("sprite"), sprite);
        }
    });
}

TEST(input, a_list_scrolls_by_drag_and_wheel_without_clicking_and_a_blocker_stops_both)
{
    on_bare_stage(R"(
        ScrollList { objectName: "list"; anchors.fill: parent; Button { objectName: "tall"; width: 540; height: 5000 } }
        Blocker { objectName: "cover"; visible: false })",
                  [](driver& player, engine::node root) {
                      const engine::scroll_list list = root.child("list");
                      // One wait covers all the gestures that follow, so the check after the last
                      // tap proves that no drag, wheel turn or covered tap clicked the button.
                      wait_button click(engine::button(root.child("tall")));
                      // Position 1 is the top of the list. Each gesture starts from there, and
                      // anything below 1 half a second later means that the list has moved.
                      const auto scrolls = [&](const std::function<void()>& gesture) {
                          list.scroll_to_top();
                          gesture();
                          player.wait(0.5);
                          return list.vertical_normalized_position() < 1;
                      };
                      // Dragging up from 700 to 300 pulls the lower part of the list into view.
                      const auto drag = [&] { player.drag({270, 700}, {270, 300}); };
                      const auto wheel = [&] { player.wheel({270, 500}, 3); };

                      EXPECT_TRUE(scrolls(drag));
                      EXPECT_TRUE(scrolls(wheel));
                      root.child("cover").set_active(true);
                      EXPECT_FALSE(scrolls(drag));
                      EXPECT_FALSE(scrolls(wheel));
                      player.tap_at({270, 500});
                      EXPECT_TRUE(click.keep_waiting());

                      // The nodes come topmost first, so the cover leads and what it hides
                      // follows. A click sent straight to a node skips the search by position,
                      // which is why the cover does not stop it.
                      const auto under = engine::input::nodes_under({270, 500});
                      ASSERT_GE(under.size(), 2);
                      EXPECT_EQ(under[0].name(), "cover");
                      engine::input::send_click(under[1].children().front(), {});
                      EXPECT_FALSE(click.keep_waiting());
                  });
}

TEST(animation, tweens_and_clips_run_on_game_time_and_triggers_wait_for_a_clip_to_end)
{
    on_bare_stage(R"(
        Item { id: box; objectName: "box" }
        Animator { objectName: "animator"; triggers: ({ go: "loop" })
            Clip { name: "once"; SequentialAnimation { PauseAnimation { duration: 500 }
                NumberAnimation { target: box; property: "x"; to: 100; duration: 500 } } }
            Clip { name: "loop"; loops: Animation.Infinite; Swing { target: box; property: "y"; to: 9 } } })",
                  [](driver& player, engine::node root) {
                      const engine::node box = root.child("box");
                      const engine::animator animator = root.child("animator");
                      EXPECT_EQ(animator.clip_length("once"), 1);

                      // At half speed, 1.5 seconds of waiting are 0.75 seconds of game time. The
                      // clip pauses for 0.5 and then moves for 0.25 of its 0.5 seconds, which puts
                      // x at about 50 of 100, and the fade of one second is not over yet.
                      engine::clock::set_time_scale(0.5);
                      engine::tween::fade(box, 0, 1);
                      animator.play("once");
                      // The trigger is set while the clip once is playing, so it has to be kept
                      // until that clip ends.
                      animator.set_trigger("go");
                      player.wait(1.5);
                      EXPECT_GT(box.alpha(), 0);
                      EXPECT_NEAR(box.position().x, 50, 6);
                      EXPECT_EQ(animator.current_state(), "once");

                      // 2.2 seconds in all make 1.1 of game time, just past the end of both the
                      // fade and the clip.
                      player.wait(0.7);
                      EXPECT_EQ(box.alpha(), 0);
                      EXPECT_EQ(animator.current_state(), "loop");

                      // The loop has no end of its own, so an unchanged y shows that hiding the
                      // animator halts it.
                      animator.set_active(false);
                      const float resting = box.position().y;
                      player.wait(0.3);
                      EXPECT_EQ(box.position().y, resting);
                  });
}

TEST(scene, the_end_of_a_bar_that_was_full_is_drawn_in_its_place)
{
    on_bare_stage(R"(Plate { objectName: "bar"; x: 100; y: 300; width: 200; height: 40; radius: 20; color: "red" })",
                  [](driver&, engine::node root) {
                      engine::stage& stage = engine::stage::instance();
                      // Draws the bar once while it is full, so that the next picture has to come
                      // from a change and not from a first drawing.
                      stage.screenshot();
                      engine::image(root.child("bar")).set_fill(0.5);
                      // Half of the 200 pixels from x = 100 ends at 200, so 190 lies just inside
                      // the end of the filled part, and 320 is the middle of its height.
                      EXPECT_EQ(stage.screenshot().pixelColor(190, 320), QColor("red"));
                  });
}

} // namespace
