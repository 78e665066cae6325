/*
 * Checks helpers that act on a live scene, using small scenes written as text: clip lengths,
 * layouts, object lists, bounds and coroutines tied to a host component. Expected positions and
 * sizes follow from the numbers in each scene text. Only the coroutine test advances frames; the
 * others expect their result right after the call.
 */
#include "common/helpers.h"
#include "common/helpers/dormant/bounds.h"
#include "common/routines/coroutines.h"
#include "common/routines/dormant/coroutine_extensions.h"
#include "engine/ref.h"
#include "support/small_scene.h"

#include <gtest/gtest.h>

namespace {

using engine::rect;

struct routine_host : engine::component {
    using component::component;
};
// Makes the type known by name, so that the scene text below can attach it to an item.
ENGINE_COMPONENT(routine_host);

routine count_frames(int* count, int frames)
{
    // The count goes up once, before the first wait, so it shows how many routines have started.
    for (++*count; frames > 0; --frames)
        co_await next_frame();
}

TEST(scene_helpers, the_length_of_a_clip)
{
    const support::small_scene scene(R"(
        Animator { ParallelAnimation { property string name: "show"; PauseAnimation { duration: 1500 } } })");
    // The pause lasts 1500 milliseconds and the helper answers in seconds. An unknown clip name
    // gives -1.
    EXPECT_EQ(helpers::get_animation_clip_length(scene.root(), "show"), 1.5f);
    EXPECT_EQ(helpers::get_animation_clip_length(scene.root(), "hide"), -1);
}

TEST(scene_helpers, nested_layouts_settle_without_a_frame)
{
    const support::small_scene scene(R"(
        Column {
            Column { Item { objectName: "error"; width: 9; height: 30; visible: false } Item { width: 9; height: 5 } }
            Item { objectName: "button"; width: 9; height: 9 }
        })");
    scene["error"].set_active(true);
    // The inner column has to settle first: with the error shown it grows from 5 to 35, and only
    // then can the outer column place the button at 35.
    helpers::refreshlayout_groups_immediate_and_recursive(scene.root());
    EXPECT_EQ(scene["button"].position().y, 35);
}

TEST(scene_helpers, a_list_destroys_its_objects_even_when_some_are_gone)
{
    const support::small_scene scene(R"(Item { Item { objectName: "a" } Item { objectName: "b" } Item {} })");
    helpers::game_object_list list;
    for (const char* name : {"a", "a", "b"})
        list.add(scene[name]);
    // Object a is in the list twice and is destroyed before the list is cleared. Only the unnamed
    // third item, which was not added, may remain.
    scene["a"].destroy();
    list.delete_objects_and_clear();
    EXPECT_EQ(scene.root().children().size(), 1u);
}

TEST(scene_helpers, bounds_in_the_three_spaces)
{
    // The screen is 1080 by 1920 pixels and the world 540 by 960 units, so one unit is two pixels:
    // x 135 becomes 270 on the screen and 135 / 540 = 0.25 in the viewport.
    const support::small_scene scene("Item { x: 135; y: 480; width: 270; height: 240 }", {1080, 1920});
    EXPECT_EQ(helpers::rect_transform_screen_bound(scene.root()).get_rect(), (rect{270, 960, 540, 480}));
    EXPECT_EQ(helpers::rect_transform_viewport_bound(scene.root()).get_rect(), (rect{0.25, 0.5, 0.5, 0.25}));
    EXPECT_EQ(helpers::rect_transform_world_bound(scene.root()).get_rect(), (rect{135, 480, 270, 240}));
    EXPECT_EQ(helpers::screen_world_bounds().get_rect(), (rect{0, 0, 540, 960}));
}

TEST(scene_helpers, waiting_for_all_routines_of_a_host_ends_with_the_last_or_with_the_host)
{
    support::small_scene scene(R"(Item { property string component: "routine_host" })");
    int started = 0;
    const auto wait_for = [&](int first_frames, int second_frames) {
        std::vector<routine> bodies;
        bodies.push_back(count_frames(&started, first_frames));
        bodies.push_back(count_frames(&started, second_frames));
        return execute(coroutine_extensions::wait_all(*engine::ref<routine_host>(scene.root()), std::move(bodies)));
    };

    const coroutine brief = wait_for(1, 5);
    const coroutine endless = wait_for(1000, 1);
    // Two calls with two routines each: all four have begun before any frame runs.
    EXPECT_EQ(started, 4);
    // After three frames the five-frame routine still holds the wait back. Three more take it past
    // its end.
    scene.run_frames(3);
    EXPECT_TRUE(brief.is_running());
    scene.run_frames(3);
    EXPECT_FALSE(brief.is_running());

    // The second wait still has a routine with hundreds of frames to go, so only the inactive host
    // can end it.
    scene.root().set_active(false);
    scene.run_frames();
    EXPECT_FALSE(endless.is_running());
}

} // namespace
