/*
 * Pins the texts for durations and clock faces and the conversion between time points and Unix
 * seconds. The unit words come from a table that the first test loads before it formats anything.
 */
#include "common/helpers.h"
#include "common/localization/localization.h"
#include "support/resource_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(time_texts, durations)
{
    const support::resource_folder resources;
    resources.write("units.csv", "id,text\nSHORT_DAY,d\nSHORT_HOUR,h\nSHORT_MINUTE,m\nSHORT_SECOND,s\n"
                                 "MID_DAY,day\nMID_HOUR,hr\nMID_MINUTE,min\nMID_SECOND,sec\n");
    localization::load_language("units", "text");

    // Each case holds the seconds, the number of units asked for, and the text. Days come with
    // hours whatever the number: 90'061 with 1 gives 1d 1h. A zero unit may be dropped, as in 3600
    // with 2, but 3600 with 4 shows all three.
    const std::tuple<int, int, const char*> cases[] = {{90'061, 1, "1d 1h"},  {86'400, 3, "1d 0h"},  {3661, 1, "1h"},
                                                       {3661, 2, "1h 1m"},    {3661, 3, "1h 1m 1s"}, {3600, 2, "1h"},
                                                       {3600, 4, "1h 0m 0s"}, {125, 1, "2m 5s"},     {120, 3, "2m"},
                                                       {0, 2, "0s"},          {-90, 2, "-90s"}};
    for (const auto& [seconds, num_values, text] : cases) {
        EXPECT_EQ(helpers::seconds_to_formated_time(seconds, num_values, true), text);
        EXPECT_EQ(helpers::seconds_to_formated_time_OLD(seconds, num_values), text);
    }
    EXPECT_EQ(helpers::seconds_to_formated_time(3661, 3, false), "1 hr 1 min 1 sec");
    EXPECT_EQ(helpers::time_span_to_formated_time(49h, 2, false), "2 day 1 hr");
    // Part seconds are cut, not rounded, and a negative span counts as zero here, unlike the -90s
    // above.
    EXPECT_EQ(helpers::to_string_dhms(59.9s, 2, true), "59s");
    EXPECT_EQ(helpers::to_string_dhms(-5s, 2, true), "0s");
}

TEST(time_texts, clock_faces)
{
    // Hours run on past 24 instead of turning into days. The flag drops the hours only when they
    // are zero.
    EXPECT_EQ(helpers::timespan_to_hms_string(100h + 5min + 9s, true), "100:05:09");
    EXPECT_EQ(helpers::timespan_to_hms_string(65s, true), "01:05");
    EXPECT_EQ(helpers::timespan_to_hms_string(-65s, false), "00:00:00");
}

TEST(time_texts, unix_seconds_round_ties_to_even)
{
    EXPECT_EQ(helpers::to_long(helpers::unix_epoch + 1500ms), 2);
    EXPECT_EQ(helpers::to_long(helpers::unix_epoch + 2500ms), 2);
    // This is midnight on the first day of year 1, far before the epoch, and it must survive the
    // way there and back.
    EXPECT_EQ(helpers::to_long(helpers::to_datetime(-62'135'596'800)), -62'135'596'800);
    // So many seconds would overflow a finer clock unit. A wrapped result could land before the
    // epoch.
    EXPECT_GT(helpers::to_datetime(std::numeric_limits<std::int64_t>::max()), helpers::unix_epoch);
}

TEST(time_texts, milliseconds_count_from_local_midnight)
{
    // In POSIX notation the sign is reversed: EAST-3 is three hours ahead of UTC. 22:00:01.234 UTC
    // is thus 01:00:01.234 on the next local day, or 3'600'000 + 1'234 milliseconds after
    // midnight.
    setenv("TZ", "EAST-3", 1);
    tzset();
    engine::clock::make_virtual(helpers::unix_epoch + 22h + 1234ms);
    EXPECT_EQ(helpers::get_time_in_ms(), 3'601'234);
}

} // namespace
