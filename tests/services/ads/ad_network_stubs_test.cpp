/*
 * Puts dormant ad stubs into a small scene, lets ten frames pass and checks which of them count
 * time and which copy of a singleton remains.
 */
#include "services/ads/dormant/rewarded_ads_stub_a.h"
#include "services/ads/dormant/rewarded_ads_stub_c.h"
#include "services/ads/dormant/video_ads_stub.h"

#include "engine/scenes.h"
#include "support/small_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace mollarks;

TEST(ad_network_stubs, only_a_network_in_use_counts_time_and_a_second_singleton_goes)
{
    support::small_scene scene(R"(Item {
        Item { objectName: "networks"; property string component: "rewarded_ads_stub_a rewarded_ads_stub_b video_ads_stub" }
        Item { objectName: "single"; property string component: "rewarded_ads_stub_c" }
        Item { objectName: "single"; property string component: "rewarded_ads_stub_c" }
    })");
    scene.run_frames(10);

    // The exact 0 shows that this stub never counts, while the video stub beside it on the same
    // node does.
    EXPECT_EQ(engine::ref<rewarded_ads_stub_a>(scene["networks"])->m_time_without_ads, 0);
    EXPECT_GT(engine::ref<video_ads_stub>(scene["networks"])->m_time_without_ads, 0);
    // Two nodes called "single" were loaded; the one left must be the one that instance refers to.
    EXPECT_EQ(engine::scenes::root().find_all("single"), std::vector<engine::node>{rewarded_ads_stub_c::instance});
}

} // namespace
