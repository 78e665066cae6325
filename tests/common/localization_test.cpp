/*
 * Checks table lookup, override tables and refresh events against two small CSV files that the
 * fixture writes into a temporary resource folder. Texts come from the table loaded last, so a
 * change of language or of override files shows only after set_language runs again.
 */
#include "common/localization/localization.h"

#include "engine/log.h"
#include "support/resource_folder.h"

#include <gmock/gmock.h>

namespace {

using localization::language_name;
using localization::localize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct string_tables : testing::Test {
    string_tables()
    {
        resources.write("localization/data.csv",
                        "id,english,russian\nCUT,Short\nYES,Yes,Да\nKING,King,Король\nMUTE,Quiet,\n");
        resources.write("reef.csv", "id,english,russian\nKING,Crab,Краб\nSEA,Sea,Море\n");
    }

    support::resource_folder resources;
};

TEST_F(string_tables, a_missing_key_is_empty_and_reported_once_after_a_load)
{
    EXPECT_EQ(localize("YES"), "");
    EXPECT_THAT(engine::log::take_problems(), IsEmpty());

    localization::set_language(language_name::russian);
    // The CUT row ends before the russian column and is reported once despite two lookups. MUTE
    // has the column but leaves it blank, so it yields an empty text without a report, as does the
    // empty key.
    for (const char* key : {"CUT", "CUT", "MUTE", ""})
        EXPECT_EQ(localize(key), "");
    EXPECT_EQ(localize("YES"), "Да");
    EXPECT_THAT(engine::log::take_problems(), ElementsAre(HasSubstr("CUT")));
}

TEST_F(string_tables, overrides_apply_from_the_next_load_and_leave_with_it)
{
    localization::set_language(language_name::english);
    // The unknown table ahead of reef must not stop reef from being applied at the next load.
    localization::set_external_files({"no_such_table", "reef"});
    EXPECT_EQ(localize("KING"), "King");

    localization::set_language(language_name::english);
    EXPECT_EQ(localize("KING"), "Crab");

    localization::set_external_files({});
    localization::set_language(language_name::english);
    EXPECT_EQ(localize("KING"), "King");
    EXPECT_FALSE(localization::has_key("SEA"));
}

TEST_F(string_tables, a_refresh_is_sent_on_request_once_the_table_is_ready)
{
    // Static storage lets the captureless listener reach the list and keeps it valid after the
    // test body ends.
    static std::vector<std::string> seen;
    localization::on_refresh().listen([] { seen.push_back(localize("YES")); });

    localization::set_language(language_name::russian);
    localization::set_language(language_name::english, true);
    // The value 7 names no language. The load still sends its refresh and ends in English, hence
    // the second Yes.
    localization::set_language(static_cast<language_name>(7), true);

    EXPECT_THAT(seen, ElementsAre("Yes", "Yes"));
    EXPECT_EQ(localization::language(), language_name::english);
}

} // namespace
