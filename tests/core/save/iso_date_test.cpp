/*
 * Checks reading and writing of ISO dates: the zone is kept for writing, while comparison goes by
 * the moment in UTC.
 */
#include "core/save/iso_date.h"

#include <gtest/gtest.h>

using namespace mollarks;

TEST(iso_date, a_date_keeps_its_zone_and_counts_in_utc)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"0001-01-01T00:00:00+02:00", "0001-01-01T02:00:00+02:00"},
        {"1969-12-31T23:59:59.0000001Z", "1969-12-31T23:59:59.0000001Z"},
        {"2024-02-29T10:00:10.2500", "2024-02-29T10:00:10.25"},
        {"2024-03-01T01:30:00+03:00", "2024-03-01T01:30:00+03:00"},
        {"2024-12-31T23:00:00.123456789-01:30", "2024-12-31T23:00:00.1234567-01:30"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(iso_date::write(iso_date::read(text).value()), written);
    for (const char* text :
         {"1970-01-01T00:00:01Z", "1970-01-01T00:00:01", "1970-01-01T03:00:01+03:00", "1969-12-31T22:30:01-01:30"})
        EXPECT_EQ(iso_date::read(text).value(), engine::date_time(std::chrono::seconds(1))) << text;

    // 2023 has no 29 February, and a bare date or a trailing character is refused too.
    for (const char* text : {"", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01", "2024-01-01T00:00:00Zx",
                             "2024-01-01T00:00:00+99:99"})
        EXPECT_FALSE(iso_date::read(text)) << text;
}
